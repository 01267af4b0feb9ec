/*
 * Feeds the loaded plugin with broken, oversized and out-of-range declarations and with missing or
 * failing host services, and checks that each request ends with a definite answer. Most tests edit
 * one small valid example, so that a single change explains the result. The answers fall into
 * groups: text that cannot be read as a declaration, readable text with errors, and internal
 * failures caused by the host. Several tests also run an accepted value next to a rejected one to
 * mark the limit between them.
 */
#include <gmock/gmock.h>

#include "host/services/files.h"
#include "tests/end_to_end/support/documents.h"
#include "tests/end_to_end/support/loaded_plugin.h"
#include "tests/host/support/scratch_folder.h"

namespace kalvo::host {
namespace {

using enum HostResultCode;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class HostileInput : public testing::Test, public LoadedPlugin {
protected:
    const std::string small = example("small.xml");
};

std::string repeated(const std::string& text, int times) {
    std::string result;
    while (times-- > 0) {
        result += text;
    }
    return result;
}

TEST_F(HostileInput, WhatIsNoXmlIsUnreadable) {
    // In order: empty, cut in half, a binary file, zero bytes, an unknown encoding, a Latin-1 byte
    // inside UTF-8, and 100,000 tags that are never closed.
    for (const std::string& text : {std::string(), small.substr(0, small.size() / 2), readWholeFile(KALVO_PLUGIN),
                                    std::string(100, '\0'), edited(small, "UTF-8", "no-such-encoding"),
                                    edited(small, "München", "M\xFCnchen"), repeated("<a>", 100'000)}) {
        EXPECT_EQ(check(text).code, DeclarationUnreadable);
        EXPECT_THAT(takeLog(), HasSubstr("error: XML Reader: "));
    }
}

TEST_F(HostileInput, EntitiesAreNeitherFetchedNorExpanded) {
    const ScratchFolder folder;
    replaceFile(folder / "secret", "top secret");
    const std::string usingEntity = edited(small, "Beispielweg", "&e;");
    // One entity points to a file and one holds its text directly. Both make the declaration
    // unreadable, and the content of the file must not reach the log either.
    for (const std::string& entity : {"SYSTEM \"" + folder / "secret" + "\"", std::string("\"text\"")}) {
        // Replacing the start of the root element puts the DOCTYPE directly in front of it.
        const std::string doctype = "<!DOCTYPE Durvan [<!ENTITY e " + entity + ">]><Durvan";
        EXPECT_EQ(check(edited(usingEntity, "<Durvan", doctype)).code, DeclarationUnreadable);
    }
    EXPECT_THAT(takeLog(), Not(HasSubstr("top secret")));
}

TEST_F(HostileInput, OtherEncodingsGiveTheSameDeclaration) {
    const auto toLatin = [](const std::string& text) {
        // The literal is split after \xDC because a hex escape takes in every hex digit that
        // follows, and "be" would count as two more.
        return edited(edited(text, "München", "M\xFCnchen"), "Übersetzungsbüro",
                      "\xDC"
                      "bersetzungsb\xFCro");
    };
    // FF FE is the byte order mark for low byte first. Each Latin-1 byte equals its code point, so
    // a zero after it makes the UTF-16 unit: ü becomes FC 00.
    std::string utf16 = "\xFF\xFE";
    for (const char c : toLatin(edited(small, "UTF-8", "UTF-16"))) {
        utf16 += {c, '\0'};
    }
    for (const std::string& text : {toLatin(edited(small, "UTF-8", "ISO-8859-15")), utf16, "\xEF\xBB\xBF" + small}) {
        Request request(text);
        ASSERT_EQ(check(request).code, Success);
        ASSERT_EQ(plugin().dataProcessing("EUER")->writeNutzdaten(request), Success);
        // Whatever encoding came in, the written form has the same UTF-8 text.
        EXPECT_THAT(request.outputXml(), HasSubstr("Übersetzungsbüro"));
    }
}

TEST_F(HostileInput, AbsurdNestingIsUnreadable) {
    const auto nested = [](int depth) { return repeated("<a>", depth) + repeated("</a>", depth); };
    EXPECT_EQ(check(withFields(small, nested(900))).code, Success);
    EXPECT_EQ(check(withFields(small, nested(100'000))).code, DeclarationUnreadable);

    Request request(small);
    // Nested text handed over as the third argument leads to an exception instead of a result
    // code.
    EXPECT_THROW(check(request, Form::Zds, nested(100'000)), std::runtime_error);
}

TEST_F(HostileInput, OverlongValuesAndForeignCharactersAreFormalErrors) {
    // Besides 100,000 digits, the table tries 922337203685477580,8. Without the comma that is 2 to
    // the power of 63, one more than a signed 64-bit number holds.
    const std::string digits(100'000, '9');
    const std::pair<const char*, std::string> cases[] = {
        {"6001601", digits + ",00"}, {"6001601", "922337203685477580,8"},
        {"6000022", digits},         {"6000026", digits},
        {"6000303", digits},         {"6000302", digits},
        {"6000502", digits},         {"6000022", "\U0001F600"},
    };
    for (const auto& [id, value] : cases) {
        const Answer answer = check(withFields(small, field(id, value)));
        EXPECT_EQ(answer.code, ErrorsFound) << id;
        // The formal check must be the only rule that reports, and it must report just once.
        EXPECT_THAT(textsOf("RegelName", answer.document), ElementsAre("formalePruefung")) << id;
    }
}

TEST_F(HostileInput, NumbersAtAndBeyondThe32BitLimitsAreErrors) {
    for (const char* row : {"2147483647", "-2147483648", "0", "-1", "-2", "-4", "-5", "-6"}) {
        EXPECT_EQ(check(withFields(small, field("6006705", "x", row))).code, ErrorsFound) << row;
    }
    // These do not fit into 32 bits. Cut down to 32 bits, 4294967297 would turn into 1 and pass
    // for an ordinary row, so it has to be refused while reading.
    for (const char* row : {"2147483648", "4294967297", "-2147483649"}) {
        EXPECT_EQ(check(withFields(small, field("6006705", "x", row))).code, DeclarationUnreadable) << row;
    }
    const std::string fields = field("6500001", "Name") + field("6500003", "9181");
    // 99999 is the highest partner number tried that passes, and 100000 is already an error.
    // Unlike rows, partner numbers beyond 32 bits are reported as errors and do not make the
    // declaration unreadable.
    EXPECT_EQ(check(withFields(small, partner("99999", fields))).code, Success);
    for (const char* number : {"100000", "2147483647", "2147483648", "4294967297", "-2147483648", "-2", "0"}) {
        EXPECT_EQ(check(withFields(small, partner(number, fields))).code, ErrorsFound) << number;
    }
}

TEST_F(HostileInput, TwentyThousandPartnersAreTooMany) {
    std::string partners;
    // The numbers run from 1 to 20,000 and stay below 99999, so it is their quantity that is
    // reported.
    for (int number = 1; number <= 20'000; ++number) {
        partners += partner(std::to_string(number), field("6507011", "Acker", "99"));
    }
    EXPECT_THAT(findingsOf(check(withFields(small, partners)).document), Contains("600003"));
}

TEST_F(HostileInput, AHostWithoutServicesStillGetsItsAnswer) {
    plugin2::iface::setHostFactories({});
    EXPECT_EQ(check(small).code, Success);
    EXPECT_EQ(check(example("mistakes.xml")).code, ErrorsFound);
    // Checking works without any host service, but asking for a PDF does not.
    EXPECT_EQ(check(small, {.pdfFileName = "a.pdf"}).code, InternalFailure);
}

TEST_F(HostileInput, AServiceThatThrowsEndsOnlyItsRequest) {
    using namespace plugin2::iface;
    // This copy is taken before anything is replaced, and it is used to restore the services after
    // each round.
    const HostFactories sound = getHostFactories();
    // The template parameters are deduced from the function pointer, so one lambda fits factories
    // with different signatures. The inner lambda captures nothing, which is what lets it become a
    // plain function pointer.
    const auto fail = []<typename Result, typename... Arguments>(Result (*&factory)(Arguments...)) {
        factory = [](Arguments...) -> Result { throw std::runtime_error("the service is broken"); };
    };
    std::vector<HostFactories> broken(4, sound);
    fail(broken[0].settings);
    fail(broken[1].fileSystem);
    fail(broken[2].progress);
    fail(broken[3].logger);

    const ScratchFolder folder;
    for (const HostFactories& factories : broken) {
        setHostFactories(factories);
        // Comparing the pointers tells which copy has the broken logger. Losing the log leaves the
        // result of the check intact, while the other three end the request with InternalFailure.
        const bool losesOnlyTheLog = factories.logger != sound.logger;
        EXPECT_EQ(check(example("mistakes.xml"), {.pdfFileName = folder / "a.pdf"}).code,
                  losesOnlyTheLog ? ErrorsFound : InternalFailure);
        setHostFactories(sound);
        // With the services restored, the next request must succeed, so the failed one has left
        // nothing behind that disturbs it.
        EXPECT_EQ(check(small).code, Success);
    }
}

}  // namespace
}  // namespace kalvo::host
