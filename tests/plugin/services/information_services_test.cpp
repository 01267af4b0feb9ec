/*
 * Exercises the services that answer questions about the plugin: its properties, processing info,
 * schema lookup and select lists. The services are built directly on the fixture's fake validator,
 * or with a null pointer, and what the fake host offers is changed between calls. Most answers
 * come back through out parameters, so several tests fill these with a marker first to show that a
 * refusal leaves them alone. The schema test inflates the delivered bytes with zlib to prove that
 * the announced sizes are exact.
 */
#include <zlib.h>

#include "plugin/declaration/data_version.h"
#include "plugin/services/plugin_properties.h"
#include "plugin/services/processing_info_service.h"
#include "plugin/services/schema_resolver_service.h"
#include "plugin/services/select_list_service.h"
#include "sdk/plugin/setting_keys.h"
#include "tests/plugin/support/request_case.h"

namespace kalvo::zub2 {
namespace {

using enum HostResultCode;
using testing::HasSubstr;

using Services = test::RequestTest;

TEST_F(Services, DescribeTheRuleSetByItsTextValues) {
    using Properties = std::map<std::string, std::string>;
    using namespace std::string_literals;
    // The empty Version and the number under Datenart give no property, and without VZbasiert the
    // AppVersion gives none either. The s suffix stores each text as std::string, not as a pointer
    // to characters.
    validator.values = {{"Version", ""s}, {"Datenart", 77}, {"VZ", "2017"s}, {"AppVersion", "4"s}};
    Properties expected{{"ZUB Runtime-Version", "39_0"}};
    EXPECT_EQ(*buildPluginProperties(validator), expected);

    // Once VZbasiert is present and false, the "4" of AppVersion is handed out under the name
    // Version.
    validator.values["VZbasiert"] = false;
    validator.values["BranchUrsprung"] = "main"s;
    expected.insert({{"Version", "4"}, {"Branch-Information", "main"}});
    EXPECT_EQ(*buildPluginProperties(validator), expected);
}

TEST_F(Services, KeepTheFirstValueOfAProperty) {
    ProcessingInfoService service(nullptr);
    std::string value = "untouched";
    EXPECT_FALSE(service.getProperty("key", value));
    EXPECT_EQ(value, "untouched");
    service.setProperty("key", "first");
    // The second write is dropped without any sign. The same holds for isBetaVersion, which still
    // reads "false" after "true" was set, so its value must be taken beforehand.
    service.setProperty("key", "second");
    service.setProperty("isBetaVersion", "true");
    EXPECT_TRUE(service.getProperty("key", value) && value == "first");
    EXPECT_TRUE(service.getProperty("isBetaVersion", value) && value == "false");
}

TEST_F(Services, NameASchemaForDataVersion11Only) {
    const euer::SchemaResolverService service(nullptr);
    std::string location = "untouched";
    EXPECT_FALSE(service.getSchemaLocation(location));
    EXPECT_STREQ(getSchemaNamespace(nullptr), "Nicht unterstuetzt");
    host.intSettings[iface::settings::dataVersion] = 11;
    // The version is now 11 but the settings service throws. The exception must end as a plain
    // false, with the location unchanged.
    host.throwing = {iface::HostServiceId::Settings};
    EXPECT_FALSE(service.getSchemaLocation(location));
    EXPECT_EQ(location, "untouched");
    host.throwing.clear();
    EXPECT_TRUE(service.getSchemaLocation(location));
    EXPECT_EQ(location, "./durvan11_zds_000002_extern.xsd");
}

TEST_F(Services, HandOutTheSchemasWithTheirRealSizes) {
    const euer::SchemaResolverService service(nullptr);
    const void* data = nullptr;
    unsigned inflatedSize = 0;
    unsigned compressedSize = 0;
    for (const auto& [name, type] : {std::pair("durvan11_zds_000002_extern.xsd", "name=\"DatenTeilCType\""),
                                     std::pair("zds_000002_11.xsd", "name=\"UsbCType\"")}) {
        ASSERT_TRUE(service.resolveSchema(name, data, inflatedSize, compressedSize));
        std::string schema(inflatedSize, '\0');
        // uncompress2 reads both lengths as limits and writes back the bytes produced and
        // consumed. Too small an inflated size would fail with Z_BUF_ERROR, and bytes after the
        // end of the stream would leave read below compressedSize.
        uLongf written = inflatedSize;
        uLong read = compressedSize;
        ASSERT_EQ(
            uncompress2(reinterpret_cast<Bytef*>(schema.data()), &written, static_cast<const Bytef*>(data), &read),
            Z_OK);
        EXPECT_TRUE(written == inflatedSize && read == compressedSize);
        EXPECT_THAT(schema, HasSubstr(type));
        EXPECT_THAT(schema, HasSubstr(std::string("targetNamespace=\"") + getSchemaNamespace(11) + '"'));
    }
    // Names are compared with regard to case. Unlike getSchemaLocation, a refused lookup
    // overwrites its out parameter and sets the inflated size to 0.
    EXPECT_FALSE(service.resolveSchema("ZDS_000002_11.xsd", data, inflatedSize, compressedSize));
    EXPECT_EQ(inflatedSize, 0U);
}

TEST_F(Services, ListTheOpenEnumerationsByName) {
    std::string out;
    // An empty name asks for all open enumerations. A field without values still gets its entry,
    // an empty value stays as an empty element, and "&" is escaped.
    EXPECT_EQ(SelectListService(validator, nullptr).getSelectList("", out), Success);
    EXPECT_EQ(test::withoutLayout(out),
              R"(<?xml version="1.0" encoding="UTF-8"?>)"
              R"(<KalvoGetAuswahlListen xmlns="http://kalvo.example/KalvoXML/1.0/KalvoGetAuswahlListen">)"
              "<AuswahlListe><Feldkennung>brand</Feldkennung></AuswahlListe>"
              "<AuswahlListe><Feldkennung>town</Feldkennung><ListenElement>Ulm</ListenElement><ListenElement/>"
              "<ListenElement>Bonn &amp; Beuel</ListenElement></AuswahlListe></KalvoGetAuswahlListen>");

    test::FakeValidator withPaths;
    // With this variant of the form the fields are listed by their whole path instead of the short
    // name.
    withPaths.meta = test::makeSmallForm(false);
    SelectListService(withPaths, nullptr).getSelectList("", out);
    EXPECT_THAT(out, HasSubstr("<Feldkennung>/EUER/Main/town</Feldkennung>"));
}

TEST_F(Services, ListOneFieldIfItIsAnOpenEnumeration) {
    const SelectListService service(validator, nullptr);
    std::string out;
    // Both names get the same code and leave the output empty, but only "nope" causes a debug
    // line.
    EXPECT_EQ(service.getSelectList("colour", out), NoSelectList);
    EXPECT_EQ(service.getSelectList("nope", out), NoSelectList);
    EXPECT_EQ(out, "");
    EXPECT_EQ(host.logged(iface::LogLevel::Debug), test::Texts{"Keine Informationen zu Feld nope gefunden."});
    EXPECT_EQ(service.getSelectList("town", out), Success);
    EXPECT_THAT(out, testing::AllOf(HasSubstr("Ulm"), testing::Not(HasSubstr("brand"))));
}

}  // namespace
}  // namespace kalvo::zub2
