/*
 * Evaluates print conditions against prepared format states and compares the verdicts as strings.
 * The position of a character in an expected string is the position of its condition in one of the
 * two lists below, so reordering a list invalidates the tables. The table tests build a new
 * PrintCase for each row, set the variables or the field that the row names, and evaluate the
 * whole list at once. The last two tests cover what happens without a data item, and without
 * service and variables altogether.
 */
#include "comp/kalvozub2/print/expressions/field_conditions.h"
#include "comp/kalvozub2/print/expressions/transmission_conditions.h"
#include "sdk/print/print_exception.h"
#include "sdk/print/variable_names.h"
#include "tests/comp/print/print_case.h"

namespace kalvo::test {
namespace {

// One character for each condition: "+" holds, "-" does not, "!" throws.
template <typename... Conditions>
std::string verdicts(const FormatState& state) {
    // Only IllegalStateException becomes "!". Another exception leaves the lambda and fails the
    // test.
    const auto verdict = [&](const Basic_Bedingung& condition) {
        try {
            return condition.evaluate(state) ? '+' : '-';
        } catch (const IllegalStateException&) {
            return '!';
        }
    };
    // A braced list is evaluated from left to right, so the characters, and the errors logged on
    // the way, follow the order of the template arguments.
    return {verdict(Conditions())...};
}

constexpr auto transmissionVerdicts =
    verdicts<Bedingung_fuerFABestimmt, Bedingung_nichtFuerFABestimmt, Bedingung_mitSendAuthVersendet>;

constexpr auto fieldVerdicts =
    verdicts<Bedingung_hatKennzahl_istSachbereichswechsel, Bedingung_hatKennzahl_keinSachbereichswechsel,
             Bedingung_hatMZI_1, Bedingung_hatMZI_1_istSachbereichswechsel, Bedingung_hatUSB,
             Bedingung_hatUSB_hatKennzahl, Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel>;

// An empty table cell leaves the variable undefined, which is a different case from a variable
// that holds an empty text.
void setUnlessEmpty(FormatStateVariables& variables, std::string_view name, const std::string& value) {
    if (!value.empty()) {
        variables.setStringVariable(name, value);
    }
}

TEST(Conditions, DecideWhomThePrintoutIsFor) {
    // The third condition needs both signature and date: in mode 2, "nein" with "1.1." gives
    // "+--", "ja" alone "-+-", and "ja" with "1.1." gives "-++".
    const struct {
        std::string operatingMode;
        int printMode;
        std::string isSigned, sentOn, documentType, expected;
        std::size_t errors;
    } cases[] = {
        {"client", 2, "nein", "1.1.", "", "+--", 0},
        {"client", 2, "ja", "", "", "-+-", 0},
        {"client", 2, "ja", "1.1.", "", "-++", 0},
        {"client", 1, "nein", "", "", "-+-", 0},
        {"client", 3, "nein", "", "KEeU", "-+-", 0},
        {"client", 1, "nein", "", "FZD", "---", 0},
        {"server", 2, "nein", "", "", "---", 0},
        {"server", 1, "ja", "", "", "---", 0},
        {"", 1, "ja", "", "", "++-", 2},
        {"unbekannt", 2, "nein", "", "", "+--", 2},
        {"client", 0, "ja", "", "", "-+-", 1},
        {"client", 2, "", "", "", "---", 2},
        {"", 0, "", "", "", "+--", 4},
    };
    for (const auto& given : cases) {
        PrintCase print;
        setUnlessEmpty(*print.globals, "export.kalvoprint.betriebsmodus", given.operatingMode);
        setUnlessEmpty(*print.globals, "export.steuerfall.istSigniert", given.isSigned);
        setUnlessEmpty(*print.globals, "export.meta.datenuebermittlung.datum", given.sentOn);
        setUnlessEmpty(*print.globals, "export.dokument.typ", given.documentType);
        // Mode 0 stands for a variable that is not set. On its own this costs one error, as in the
        // row with "client", 0 and "ja".
        if (given.printMode != 0) {
            print.globals->setIntVariable(getKALVOPRINT2_CONTEXT_PRINT_MODE(), given.printMode);
        }
        EXPECT_EQ(transmissionVerdicts(print.state), given.expected) << "case " << &given - cases;
        EXPECT_EQ(print.host.errors().size(), given.errors) << "case " << &given - cases;
    }
}

TEST(Conditions, DescribeTheCurrentField) {
    // The previous value is compared as text: "05" counts as a change from "5", while "5" does
    // not. An empty sachbereich is no change either, even after "4".
    const struct {
        std::string sachbereich, kennzahl;
        std::optional<int> mzi;
        bool inSubArea;
        std::string lastSachbereich, documentType, expected;
    } cases[] = {
        {"5", "100", 1, true, "", "", "+-+++++"},    {"5", "100", 1, true, "05", "", "+-+++++"},
        {"5", "100", 1, true, "5", "", "-++-++-"},   {"5", "100", 2, true, "4", "", "+---++-"},
        {"5", "", 1, true, "4", "", "--+++-+"},      {"", "", 1, true, "4", "", "--+-+--"},
        {"5", "100", 1, false, "4", "", "+-++---"},  {"5", "100", {}, false, "5", "", "-+-----"},
        {"5", "100", 1, true, "", "FZD", "+-++---"}, {"5", "100", 1, true, "", "FZDoMStB", "+-++---"},
    };
    for (const auto& given : cases) {
        PrintCase print;
        print.service->setCurrentField(makeObject<DataItemDataField>(
            DataField::Content{.sachbereich = given.sachbereich, .kennzahl = given.kennzahl, .mzi = given.mzi},
            given.inSubArea, nullptr));
        setUnlessEmpty(*print.globals, getContext_KEY_LETZTER_SB(), given.lastSachbereich);
        setUnlessEmpty(*print.globals, "export.dokument.typ", given.documentType);
        EXPECT_EQ(fieldVerdicts(print.state), given.expected) << "case " << &given - cases;
    }
}

TEST(Conditions, OnlyThoseOnSubAreasInsistOnADataItem) {
    PrintCase print;
    EXPECT_EQ(fieldVerdicts(print.state), "----!!!");
    // A plain DataField has no data item, so the last three conditions still throw although a
    // field is now current.
    print.service->setCurrentField(makeObject<DataField>(DataField::Content{.kennzahl = "1", .mzi = 1}));
    EXPECT_EQ(fieldVerdicts(print.state), "-++-!!!");
    // With this document type the fifth condition answers "-" instead of throwing; the last two
    // still insist on the item.
    print.globals->setStringVariable("export.dokument.typ", "KEeU");
    EXPECT_EQ(fieldVerdicts(print.state), "-++--!!");
}

TEST(Conditions, NoneHoldsWithoutTheServiceOrTheVariables) {
    // The host is handed to nothing and yet collects the errors, so it has to exist before the
    // first evaluation.
    const FakeHost host;
    EXPECT_EQ(fieldVerdicts(FormatState()), "-------");
    EXPECT_EQ(transmissionVerdicts(FormatState()), "---");
    // Each condition logs one error, seven from the field list and then three from the other,
    // which is why front and back differ.
    EXPECT_EQ(host.errors().size(), 10U);
    EXPECT_THAT(host.errors().front(), testing::StartsWith("Kann Service DataSetServiceKalvoData zum Zugriff"));
    EXPECT_THAT(host.errors().back(), testing::StartsWith("Kann auf den Variablenspeciher mit Gueltigkeitsbereich 1 "));
}

}  // namespace
}  // namespace kalvo::test
