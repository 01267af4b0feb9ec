/*
 * Asks the loaded library for its services and holds their answers against fixed values, then
 * tests the schemas it carries by use. For that, the schemas are inflated into a scratch folder
 * and Xerces validates the example declarations against them, with isValid as the judge.
 */
#include <filesystem>

#include <gmock/gmock.h>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/sax/HandlerBase.hpp>

#include "host/services/files.h"
#include "host/services/schemas.h"
#include "tests/end_to_end/support/documents.h"
#include "tests/end_to_end/support/loaded_plugin.h"
#include "tests/host/support/scratch_folder.h"

namespace kalvo::host {
namespace {

using namespace plugin2::iface;
using testing::ElementsAre;

class Services : public testing::Test, public LoadedPlugin {};

TEST_F(Services, BothDataKindsHaveAllFourAndOnlyOneIsPrinted) {
    EXPECT_THAT(plugin().types(), ElementsAre(2));
    EXPECT_EQ(plugin().versions().product, "33, 3, 6, 0");
    // Four services for each of the two data kinds.
    EXPECT_EQ(plugin().registrations().size(), 8U);

    for (const auto& [dataKind, printing] : {std::pair{"EUER", "true"}, std::pair{"EUERDueKTX", "false"}}) {
        std::string text;
        EXPECT_TRUE(plugin().processingInfo(dataKind)->getProperty(properties::allowPrinting, text));
        EXPECT_EQ(text, printing);
        // The assignment empties text and passes that same string on, so the printing answer from
        // above does not linger in it.
        EXPECT_EQ(plugin().selectLists(dataKind)->getSelectList("", text = ""), HostResultCode::NoSelectList);
        EXPECT_EQ(plugin().schemaResolver(dataKind)->getSchemaNumber(), "000002");
        EXPECT_NE(plugin().dataProcessing(dataKind)->getServiceContext(), nullptr);
    }
}

bool isValid(const std::string& document, const std::string& schemaFile) {
    // HandlerBase ignores validation errors, which the parser still counts, but throws on fatal
    // ones. A document that is not well formed therefore ends in an exception, not in false.
    xercesc::HandlerBase quiet;
    xercesc::XercesDOMParser parser;
    parser.setErrorHandler(&quiet);
    parser.setDoNamespaces(true);
    parser.setDoSchema(true);
    parser.setValidationSchemaFullChecking(true);
    // Validates even if no grammar fits the document, so a wrong namespace counts as an error
    // instead of passing unchecked.
    parser.setValidationScheme(xercesc::XercesDOMParser::Val_Always);
    // The list consists of namespace and file separated by a blank, so the path itself must not
    // contain one.
    parser.setExternalSchemaLocation(("http://kalvo.example/durvanxml/schema/v11 " + schemaFile).c_str());
    parser.parse(xercesc::MemBufInputSource(reinterpret_cast<const XMLByte*>(document.data()), document.size(), "/"));
    return parser.getErrorCount() == 0;
}

TEST_F(Services, TheZdsExamplesValidateAgainstTheInflatedSchemas) {
    // The main schema expects the host's base schemas three folders up.
    const ScratchFolder root;
    // Without options, copy creates the target and takes the files directly in the folder, but not
    // its subfolders.
    std::filesystem::copy(KALVO_BASE_SCHEMAS, root / "DurvanBasisSchema");
    std::filesystem::create_directories(root / "a/b/c");

    const auto resolver = plugin().schemaResolver("EUER");
    std::string location;
    ASSERT_TRUE(resolver->getSchemaLocation(location));
    for (const std::string& name : {location, std::string("zds_000002_11.xsd")}) {
        replaceFile(root / ("a/b/c/" + name), inflateSchema(*resolver, name).value());
    }

    const std::string schema = root / ("a/b/c/" + location);
    // The mistakes in mistakes.xml break rules, not the schema, so it has to validate as well.
    for (const char* name : {"small.xml", "full.xml", "mistakes.xml"}) {
        EXPECT_TRUE(isValid(example(name), schema)) << name;
    }
    // Row 100 is beyond what the schema admits. This counter-check shows that the validation above
    // can fail at all.
    EXPECT_FALSE(isValid(withFields(example("small.xml"), field("6006706", "1,00", "100")), schema));
}

}  // namespace
}  // namespace kalvo::host
