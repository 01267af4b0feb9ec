/*
 * Loads the built plugin with dlopen and uses it as a host would, through its exported functions
 * alone. Library holds the handle and turns factory names into services, RecordingHost notes what
 * the plugin registers, and processAndWrite takes an example from reading to the written
 * declaration. A service has to be destroyed before the Library it came from, because its code
 * lives in the loaded image; the tests therefore declare the Library first. Two tests go further
 * and check that the plugin really unloads and that eight threads can share one service.
 */
#include <cstdio>
#include <fstream>
#include <iterator>
#include <thread>

#include <dlfcn.h>
#include <gmock/gmock.h>

#include "sdk/plugin/entry_points.h"
#include "tests/sdk/support/fake_request.h"

namespace kalvo::plugin2::iface {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Texts = std::vector<std::string>;
using Properties = PluginPropertyMap::element_type;

// Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty string and
// no error.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class Library {
public:
    Library() {
        // The handle is already set here, since member initialisers run before the body. Throwing
        // ends the test with the loader's own reason.
        if (!handle_) {
            throw std::runtime_error(::dlerror());
        }
    }

    template <class Function>
    Function* function(const std::string& name) const {
        // A name that is not exported gives a null pointer, so callers must pass existing names.
        return reinterpret_cast<Function*>(::dlsym(handle_.get(), name.c_str()));
    }

    // Ownership crosses the library border as raw pointers: release() gives the context away to
    // the factory, and the returned service goes straight into a unique_ptr. The factory name is
    // only the tail, so "selectlistservice_euer" becomes
    // "kalvo_plugin_get_selectlistservice_euer".
    template <class Service>
    std::unique_ptr<Service> make(const std::string& factory, std::unique_ptr<IHostContext> context = nullptr) const {
        return std::unique_ptr<Service>(
            function<ServiceFactoryFunction<Service>>("kalvo_plugin_get_" + factory)(context.release()));
    }

private:
    // RTLD_NOW resolves the functions at once, so that a missing one fails here and not in the
    // middle of a test. RTLD_LOCAL keeps the plugin's symbols from serving libraries loaded later.
    std::unique_ptr<void, int (*)(void*)> handle_{::dlopen(PLUGIN_FILE, RTLD_NOW | RTLD_LOCAL), ::dlclose};
};

struct RecordingHost final : IPluginHost {
    Texts versions;
    Texts registrations;
    // Copies of the maps as they stood at registration, while the next member keeps the pointers
    // and so also shows what is added afterwards.
    std::vector<Properties> propertiesThen;
    std::vector<PluginPropertyMap> properties;

    void setVersionInfo(const std::string& product, const std::string& file, const std::string& api) override {
        versions = {product, file, api};
    }

    void registerServiceFactory(ServiceType type, const std::string& factory, const std::string& dataKind,
                                const PluginPropertyMap& map) override {
        registrations.push_back(std::to_string(static_cast<int>(type)) + ' ' + dataKind + ' ' + factory);
        propertiesThen.push_back(*map);
        properties.push_back(map);
    }
};

/// The result document for an example, then the written declaration. The only tele number that is allowed is ZZZ.
std::string processAndWrite(const IDurvanDataProcessingService& service, const std::string& example) {
    test::FakeRequest request;
    request.input = readFile(EXAMPLES_FOLDER "/" + example);
    test::FakeDefdaten defdaten;
    // The characters leave out Z. With a single tele number left to choose, repeated runs produce
    // the same one and their texts can be compared.
    for (const char character : std::string_view("123456789ABCDEFGHIJKLMNPQRSTUVWXY")) {
        defdaten.forbiddenTeleNummern.insert({character});
    }
    std::string result;
    std::string secondText;
    // EXPECT is used since ASSERT returns without a value and so cannot stand in a function that
    // returns a string.
    EXPECT_EQ(service.readZds(request), HostResultCode::Success);
    EXPECT_TRUE(isProcessingOk(service.process(request, defdaten, test::FakeFehlerTexts(), result, secondText)));
    EXPECT_EQ(service.writeNutzdaten(request), HostResultCode::Success);
    return result + request.output.value_or("");
}

TEST(PluginLibrary, ExportsEightFunctionsAndNothingElse) {
    // The portable format of nm puts the symbol name first on its line, which is what the loop
    // relies on. The deleter pclose also waits for the program to end.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> nm(
        ::popen("'" NM_PROGRAM "' --dynamic --defined-only --portability '" PLUGIN_FILE "'", "r"), ::pclose);
    ASSERT_TRUE(nm);
    Texts symbols;
    // The width 255 leaves one byte for the terminator. The second part of the format skips the
    // rest of the line and is not counted, so a line that was read gives 1 and the end of the
    // output stops the loop.
    for (char name[256]; std::fscanf(nm.get(), "%255s%*[^\n]", name) == 1;) {
        symbols.emplace_back(name);
    }
    EXPECT_THAT(symbols, testing::UnorderedElementsAre("kalvo_plugin2_initialize", "kalvo_plugin_get_types",
                                                       "kalvo_plugin_get_dataprocessing_service_euer",
                                                       "kalvo_plugin_get_dataprocessing_service_euerduektx",
                                                       "kalvo_plugin_get_processinginformation_service_euer",
                                                       "kalvo_plugin_get_processinginformation_service_euerduektx",
                                                       "kalvo_plugin_get_schema_resolver_service_euer",
                                                       "kalvo_plugin_get_selectlistservice_euer"));
}

TEST(PluginLibrary, CarriesItsVersionMarkers) {
    // Searches the file without loading it. The numbers are the same product and file versions
    // that the plugin reports to its host.
    const std::string bytes = readFile(PLUGIN_FILE);
    EXPECT_NE(bytes.find("§KALVOVERSIONPROD=33, 3, 6, 0"), std::string::npos);
    EXPECT_NE(bytes.find("§KALVOVERSIONFILE=2021, 2, 21, 1"), std::string::npos);
}

TEST(PluginLibrary, RegistersItsServicesWithMapsThatOutliveIt) {
    RecordingHost host;
    // The 9 shows that the plugin appends to the host's list and does not replace it.
    std::list<int> types{9};
    {
        // The library is unloaded at the end of this block, so everything checked below must do
        // without the plugin's code and static data.
        const Library library;
        EXPECT_TRUE(library.function<InitializeFunction>(initializeFunctionName)(&host));
        library.function<GetTypesFunction>(getTypesFunctionName)(&types);
    }
    EXPECT_THAT(types, ElementsAre(9, 2));
    EXPECT_THAT(host.versions, ElementsAre("33, 3, 6, 0", "2021, 2, 21, 1", "33.0.0.0"));
    ASSERT_THAT(host.registrations,
                ElementsAre("1 EUER_2017 kalvo_plugin_get_selectlistservice_euer",
                            "4 EUER_2017 kalvo_plugin_get_processinginformation_service_euer",
                            "7 EUER_2017 kalvo_plugin_get_schema_resolver_service_euer",
                            "1 EUERDueKTX_2017 kalvo_plugin_get_selectlistservice_euer",
                            "4 EUERDueKTX_2017 kalvo_plugin_get_processinginformation_service_euerduektx",
                            "7 EUERDueKTX_2017 kalvo_plugin_get_schema_resolver_service_euer",
                            "2 EUERDueKTX_2017 kalvo_plugin_get_dataprocessing_service_euerduektx",
                            "2 EUER_2017 kalvo_plugin_get_dataprocessing_service_euer"));
    Properties euer{{"Datenart", "77"},
                    {"Label-Information", "3.6"},
                    {"Veranlagungszeitraum", "2017"},
                    {"ZUB Runtime-Version", "39_0"}};
    // Copied before the print template is added to euer, because the map of the take-over must not
    // have that entry.
    Properties takeOver = euer;
    takeOver["Datenart"] = "EUERDueKTX";
    // The template entry is not yet there at the first registration but is there at the last. The
    // first map shows it too by the end, so a host that copied the map at registration would miss
    // it.
    EXPECT_EQ(host.propertiesThen.front(), euer);
    euer["Druckvorlage-Information"] = "2017_77.xml*3.6";
    EXPECT_EQ(host.propertiesThen.back(), euer);
    EXPECT_EQ(*host.properties.front(), euer);
    EXPECT_EQ(*host.properties[6], takeOver);
}

TEST(PluginLibrary, TellsTheDataKindsApart) {
    const Library library;
    const auto describe = [&](const std::string& factory) {
        const auto service = library.make<IProcessingInfoService>("processinginformation_service_" + factory);
        std::string text;
        for (const char* key : {"verfahren", "datenArt", "allowNonAuthenticatedTransmission",
                                "allowAuthenticatedTransmission", "allowPrinting", "allowFirstPagePrinting",
                                "forcePrintForSendNoSig", "transformNutzdaten", "allowTransportSchluessel"}) {
            // A property that the service does not answer shows up as ? and cannot repeat the
            // value of the key before it.
            std::string value = "?";
            service->getProperty(key, value);
            text += ' ' + value;
        }
        return text;
    };
    // The values follow the order of the keys. Apart from the two names, the kinds differ in
    // allowPrinting and forcePrintForSendNoSig, the fifth and seventh.
    EXPECT_EQ(describe("euer"), " DurvanErklaerung EUER false true true false true true false");
    EXPECT_EQ(describe("euerduektx"), " DurvanDatenuebernahmeKTX EUERDueKTX false true false false false true false");
}

TEST(PluginLibrary, LetsAServiceOwnItsContext) {
    struct Context final : IHostContext {
        std::shared_ptr<int> token = std::make_shared<int>();
    };
    auto context = std::make_unique<Context>();
    const IHostContext* address = context.get();
    // The weak pointer watches the context without keeping it alive. It expires once the service
    // has destroyed the context, and both it and the address must be taken before the move.
    const std::weak_ptr<int> token = context->token;
    const Library library;
    auto service = library.make<ISelectListService>("selectlistservice_euer", std::move(context));
    EXPECT_EQ(service->getServiceContext(), address);
    EXPECT_FALSE(token.expired());
    service.reset();
    EXPECT_TRUE(token.expired());
}

TEST(PluginLibrary, CanBeUsedUnloadedAndUsedAgain) {
    for (int round = 0; round < 2; ++round) {
        {
            const Library library;
            const auto service = library.make<IDurvanDataProcessingService>("dataprocessing_service_euer");
            EXPECT_THAT(processAndWrite(*service, "small.xml"), HasSubstr("<Erfolg/>"));
        }
        // RTLD_NOLOAD loads nothing and answers null unless the library is still in memory.
        // Without this check the second round might just reuse the first image and its static
        // state.
        ASSERT_EQ(::dlopen(PLUGIN_FILE, RTLD_NOW | RTLD_NOLOAD), nullptr);
    }
}

TEST(PluginLibrary, GivesEightThreadsTheAnswersOfOne) {
    const Library library;
    const auto service = library.make<IDurvanDataProcessingService>("dataprocessing_service_euer");
    const auto work = [&] {
        return processAndWrite(*service, "mistakes.xml") + processAndWrite(*service, "small.xml");
    };
    // The strings exist before the threads start, and a thread writes just its own one, so no lock
    // is needed. The request and its data are local to processAndWrite, which leaves the service
    // as the shared object.
    Texts answers(8);
    {
        // They start first, so that they also race to build what is built on first use.
        std::vector<std::jthread> threads;
        for (std::string& answer : answers) {
            threads.emplace_back([&] { answer = work(); });
        }
    }
    // The jthreads have joined at the end of the block above. The answer to compare with is
    // computed afterwards, by this thread alone.
    EXPECT_THAT(answers, testing::Each(work()));
}

}  // namespace
}  // namespace kalvo::plugin2::iface
