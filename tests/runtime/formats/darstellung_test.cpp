/*
 * Tests how display options are stored, when they are refused and how long a displayed date may
 * become. Options first go into a plain key and value store, which accepts contradictions;
 * building the internal form for a decimal separator and a year is where the date options are
 * judged together. The last test covers the names of the conversion kinds in both directions.
 */
#include "runtime/core/api/exceptions.h"
#include "runtime/core/formats/konvertierung.h"
#include "tests/runtime/formats/test_field.h"

namespace durvanrules_39_0 {
namespace {

TEST(Darstellung, KeepsTheLastValueOfAKeyAndIgnoresQualifiedOnes) {
    DarstellungsInformation darstellung = toDarstellung({{"WertWahr", "a"}, {"WertWahr", "b"}});
    darstellung.setWert("WertFalsch", "Feld", "c");
    EXPECT_EQ(darstellung.getWert("WertWahr"), "b");
    // A key without a general value reads as the text "null", not as an empty text; the value set
    // for "Feld" does not show through here.
    EXPECT_EQ(darstellung.getWert("WertFalsch"), "null");
    EXPECT_THROW(darstellung.setWert("", "a"), std::runtime_error);
}

TEST(Darstellung, RefusesOptionsThatAreInvalidOrContradictEachOther) {
    // The text "null" counts as not set, so a date separator, range separator or order left out
    // alone is refused. Optional zeros need a separator: without one, "111" could be 1 and 11 or
    // 11 and 1.
    const std::pair<Options, std::string> cases[] = {
        {dateOptions(".", "-", "tmj"), "Ungueltige Reihenfolge 'tmj'"},
        {dateOptions(".", "-", "TTJ"), "Ungueltige Reihenfolge 'TTJ'"},
        {dateOptions(" ", "-", "TMJ", "J"), "Schluessel 'DatumNullenOptional' hat unzulaessigen Wert 'J'"},
        {dateOptions(" ", "-", "TMJ"), "Datumstrenner darf nicht das Leerzeichen sein"},
        {dateOptions("..", "-", "TMJ"), "Datumstrenner darf nur ein Zeichen umfassen ('..')"},
        {dateOptions(".", "", "TMJ"), "DatumsBereichtrenner darf nur ein Zeichen umfassen"},
        {dateOptions("null", "-", "TMJ"), "Wenn fuer einen der Schluessel"},
        {dateOptions(".", "null", "TMJ"), "Wenn fuer einen der Schluessel"},
        {dateOptions(".", "-", "null"), "Wenn fuer einen der Schluessel"},
        {dateOptions("", "-", "TMJ", "j"), "DatumNullenOptional gewaehlt"},
        {dateOptions(".", ".", "TMJ"), "DatumTrenner und DatumBereichTrenner muessen verschieden sein."},
        {{{"DezimalTrenner", ";"}}, "Ungueltiger Dezimaltrenner ';'"},
    };
    for (const auto& c : cases) {
        EXPECT_THAT([&] { DarstellungsInformationIntern(',', toDarstellung(c.first), 2017); },
                    testing::ThrowsMessage<UngueltigeDarstellungsInformationException>(testing::StartsWith(c.second)));
    }
}

TEST(Darstellung, KnowsHowLongADisplayedDateMayBe) {
    const DatumDarstellung plain({}, 2017);
    EXPECT_EQ(plain.getMinDarstellungsLaenge("d.M.yyyy"), 8);
    EXPECT_EQ(plain.getMaxDarstellungsLaenge("d.M.yyyy"), 10);
    // Two dates of 6 characters and a separator of 3 make 15.
    EXPECT_EQ(plain.getMaxDarstellungsLaengeBereich("dd.MM.", " - "), 15);

    const DatumDarstellung relaxed(toDarstellung(dateOptions(".", "-", "TMJ", "j")), 2017);
    // The shortest form drops zeros and the closing point, 3 + 1 + 3 = 7; the longest keeps both,
    // 6 + 1 + 6 = 13. The "-" of the options replaces the " - " passed in.
    EXPECT_EQ(relaxed.getMinDarstellungsLaengeBereich("dd.MM.", " - "), std::ssize(std::string("1.1-2.1")));
    EXPECT_EQ(relaxed.getMaxDarstellungsLaengeBereich("dd.MM.", " - "), std::ssize(std::string("01.01.-02.01.")));
}

TEST(Konvertierungsart, ReadsAndWritesItsNames) {
    EXPECT_EQ(stringToKonvertierungsart(""), Konvertierungsart::NONE);
    EXPECT_EQ(stringToKonvertierungsart("runden"), Konvertierungsart::RUNDEN);
    EXPECT_EQ(stringToKonvertierungsart("Runden_und_Vorzeichen_Wechsel"),
              Konvertierungsart::RUNDEN_UND_VORZEICHEN_WECHSEL);
    EXPECT_EQ(konvertierungsartToString(Konvertierungsart::FOLGE_JAHR), "FOLGE_JAHR");
    EXPECT_THROW(stringToKonvertierungsart("RUND"), std::runtime_error);
    // A number without a name throws, as an incomplete name does.
    EXPECT_THROW(konvertierungsartToString(Konvertierungsart{12}), std::runtime_error);
}

}  // namespace
}  // namespace durvanrules_39_0
