/*
 * Tests fields whose type is predefined by name and whose value goes to the verifier of that name.
 * The format turns a verifier's refusal into an error key belonging to the type. Some types need
 * definition data, which a test sets on the field before the check. Lengths, source data and the
 * conversion of tax numbers change what happens around the verifier.
 */
#include "tests/runtime/formats/test_field.h"
#include "tests/runtime/support/test_defdaten.h"

namespace durvanrules_39_0 {
namespace {

TEST(Vordefiniert, ReportsTheVerifiersVerdictUnderTheKeyOfItsType) {
    const test::TestDefdaten defdaten;
    const std::pair<std::string_view, std::string_view> keys[] = {
        {"IDNr", "ungueltigeIDNummer"},
        {"Steuernummer", "ungueltigeSteuernummer"},
        {"Bundesfinanzamtsnummer", "ungueltigeBundesfinanzamtsnummer"},
        {"Laenderkuerzel", "ungueltigesLaenderkuerzel"},
        {"Bundessteuernummer", "ungueltigeBundessteuernummer"},
        {"EinheitswertAktenzeichen", "ungueltigesEinheitswertAktenzeichen"},
        {"UStIdNr", "ungueltigeUStIDNr"},
        {"deutscheUStIdNr", "ungueltigeDeutscheUStIDNr"},
        {"EMail", "ungueltigeEmail"},
        {"IBAN", "ungueltigeIBAN"},
        {"BIC", "ungueltigeBIC"},
        {"DATUM_MMJJ", "ungueltigesDatumMMJJ"},
        {"DATUM_TTMMJJ", "ungueltigesDatumTTMMJJ"},
        {"Verfahrenskennung", "ungueltigeVerfahrenskennung"},
        {"Registrierungsnummer", "ungueltigeRegistrierungsnummer"},
        {"FAMKASchluessel", "ungueltigerFAMKASchluessel"},
        {"FAMKASchluesselNurNumerischerTeil", "ungueltigerFAMKASchluesselNurNumerischerTeil"},
    };
    for (const auto& [typ, key] : keys) {
        TestField field(VordefiniertFormat{.typ = typ});
        // The pointer is not owned; the definition data must live as long as the field is checked.
        field.defdaten = &defdaten;
        field.expectKeys({{"?", key}});
    }
    EXPECT_THROW(TestField(VordefiniertFormat{.typ = "Hausnummer"}).check("1"), std::runtime_error);
}

TEST(Vordefiniert, ATestIdNumberHasAVerdictOfItsOwn) {
    // The maximum of 3 has no effect on this type: a number of 11 digits still passes.
    const TestField field(VordefiniertFormat{.maxLaenge = 3, .typ = "IDNr"});
    field.expectKeys({{"86095742719", ""}});
    const Outcome outcome = field.check("02476291358");
    EXPECT_EQ(outcome.verdict, PruefErgebnis::TestIdNummer);
    EXPECT_EQ(outcome.key, "testIDNummer");
    EXPECT_EQ(outcome.text, "Feld '$F$' ist eine Test-Identifikationsnummer und nur für den Testbetrieb zugelassen.");
}

TEST(Vordefiniert, AnEMailAddressMustAlsoKeepToItsLengths) {
    // Both limits are inclusive. "abcdef" exceeds 5 as well, but the verifier's error is the one
    // reported.
    TestField(VordefiniertFormat{.minLaenge = 4, .maxLaenge = 5, .typ = "EMail"})
        .expectKeys(
            {{"a@b", "stringZuKurz"}, {"a@b.c", ""}, {"a@b.cd", "stringZuLang"}, {"abcdef", "ungueltigeEmail"}});
}

TEST(Vordefiniert, SourceDataSkipOnlyTheTypesThatNeedDefinitionData) {
    // No definition data is set here, so the two types with an empty key pass unverified while the
    // third is still judged.
    for (const auto& [typ, key] : {std::pair("Steuernummer", ""), std::pair("EinheitswertAktenzeichen", ""),
                                   std::pair("IDNr", "ungueltigeIDNummer")}) {
        TestField field(VordefiniertFormat{.typ = typ});
        field.quelldatenart = true;
        field.expectKeys({{"?", key}});
    }
}

TEST(Vordefiniert, ConvertsATaxNumberBeforeVerifyingIt) {
    const test::TestDefdaten defdaten;
    TestField field(VordefiniertFormat{.typ = "Steuernummer"}, {{"KonvertiereSteuernummer", "j"}});
    field.defdaten = &defdaten;
    // The part after "@" moves to the front, 181 loses its first digit and a 0 is inserted: 91,
    // 81, 0, 815, 08155.
    field.expectDisplayedAs("9181081508155", "181/815/08155@91");
    field.expectKeys({{"181/815/08156@91", "ungueltigeSteuernummer"}});
    // A text with "@" that cannot be converted is an ordinary field error, whereas one without it
    // makes the check throw.
    EXPECT_EQ(field.check("9181081508155@91").text, "Feld '$F$': Sie haben eine ungültige Steuernummer angegeben.");
    EXPECT_THROW(field.check("9181081508155"), std::runtime_error);
}

}  // namespace
}  // namespace durvanrules_39_0
