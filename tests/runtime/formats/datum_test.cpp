/*
 * Tests dates and date ranges, from the check of a typed value through conversion to ordering and
 * the point in time handed to rules. Each TestField pairs a pattern with display options; a value
 * is checked in its displayed form, while sorting and points in time use the internal form. The
 * assessment year 2017 stands in where a pattern has no year, which decides whether 29.02. exists.
 * Partly known dates write unknown parts as zeros, and the format says how many parts may be
 * unknown.
 */
#include "runtime/core/api/meta_feld.h"
#include "runtime/core/formats/formal_error.h"
#include "runtime/core/formats/format_datum.h"
#include "tests/runtime/formats/test_field.h"

namespace durvanrules_39_0 {
namespace {

// The second member, true here, makes dates before 1900 fail with "datumFalsch"; with false,
// 31.12.1899 passes.
constexpr DatumFormat fullDate{"dd.MM.yyyy", true};
constexpr DatumFormat dayAndMonth{"dd.MM."};
constexpr DatumFormat partlyKnown{"dd.MM.yyyy", true, TeilBekanntArt::JahrOptional};
constexpr std::string_view malformed = "datumFormatFalsch";

TEST(Datum, MustFitItsPatternAndTheCalendar) {
    const TestField field(fullDate);
    // 1900 is no leap year, since a century must be divisible by 400, but 2000 is. The keys change
    // at 1400, the first year a Boost Gregorian date can hold: earlier dates count as malformed,
    // later ones up to 1899 as real dates that are too early.
    field.expectKeys({
        {"31.12.2017", ""},
        {"29.02.2000", ""},
        {"01.01.1900", ""},
        {"29.02.1900", malformed},
        {"31.04.2017", malformed},
        {"00.01.2017", malformed},
        {"01.13.2017", malformed},
        {"1.1.2017", malformed},
        {"+1.01.2017", malformed},
        {"31/12/2017", malformed},
        {"31.12.17", malformed},
        {"31.12.20177", malformed},
        {"31.12.1399", malformed},
        {"01.01.1400", "datumFalsch"},
        {"31.12.1899", "datumFalsch"},
    });
    EXPECT_EQ(field.check("").text, "Das Datum im Feld '$F$' ist nicht gültig. (Erforderliches Format: TT.MM.JJJJ).");
    EXPECT_EQ(field.get(IMetaFeld::KEY_Format), "TT.MM.JJJJ");
    EXPECT_EQ(field.get(IMetaFeld::KEY_MaxLaenge), 10);
    EXPECT_EQ(field.get(IMetaFeld::KEY_TeilBekanntArt), "Bekannt");
    TestField(DatumFormat{"dd.MM.yyyy", false}).expectKeys({{"31.12.1899", ""}});
}

TEST(Datum, WithoutAYearLiesInTheAssessmentYear) {
    // 2017 has no 29.02., and the closing point belongs to the pattern, so it may not be left out.
    TestField(dayAndMonth).expectKeys({{"24.12.", ""}, {"29.02.", malformed}, {"24.12", malformed}});

    // With day before month, the closing point may be typed or left out, but the output drops it
    // and the way back restores it. With the month first, "12.24." is refused.
    const TestField displayed(dayAndMonth, dateOptions(".", "-", "TMJ"));
    displayed.expectKeys({{"24.12.", ""}});
    displayed.expectDisplayedAs("24.12.", "24.12");
    TestField(dayAndMonth, dateOptions(".", "-", "JMT")).expectKeys({{"12.24", ""}, {"12.24.", malformed}});
}

TEST(Datum, FollowsTheDisplayOptions) {
    TestField(fullDate, dateOptions("/", "~", "JMT")).expectDisplayedAs("24.12.2017", "2017/12/24");
    // Without a separator the parts simply follow each other: month 05, year 2017, day 00.
    TestField(partlyKnown, dateOptions("", "~", "MJT")).expectDisplayedAs("00.05.2017", "05201700");
    TestField(partlyKnown, dateOptions("/", "~", "JMT")).expectDisplayedAs("00.00.0000", "0000/00/00");
    // A pattern for a time of day is untouched by the date options.
    TestField(DatumFormat{"HH:mm"}, dateOptions("/", "~", "JMT")).expectDisplayedAs("09:05", "09:05");

    const TestField relaxed(fullDate, dateOptions("/", "~", "JMT", "j"));
    // Both separators must be the chosen one. "201705103" has digits in their places: 2017, 0, 5,
    // 1, 03.
    relaxed.expectKeys({{"2017/5/3", ""}, {"2017/5.3", malformed}, {"201705103", malformed}});
    relaxed.expectDisplayedAs("03.05.2017", "2017/05/03");
    // Tested on its own because the output pads with zeros: "2017/5/3" is read, but "2017/05/03"
    // is written.
    EXPECT_EQ(relaxed.toInternal("2017/5/3"), "03.05.2017");
    EXPECT_THAT(relaxed.check("x").text, testing::EndsWith("Format: JJJJ/MM/TT)."));
}

TEST(Datum, MayHaveZerosOnlyWhereItsFormatAllowsThem) {
    // The numbers of the texts with an optional day, month and year.
    const std::pair<std::string_view, std::array<int, 3>> cases[] = {
        {"00.05.2017", {0, 0, 0}},    {"00.00.2017", {53, 0, 0}},   {"00.00.0000", {53, 55, 0}},
        {"05.00.2017", {53, 56, 56}}, {"05.05.0000", {55, 55, 58}}, {"05.00.0000", {53, 56, 58}},
        {"00.05.0000", {55, 55, 58}}, {"0.05.2017", {60, 60, 60}},  {"0.00.2017", {60, 61, 61}},
        {"0.0.2017", {60, 60, 61}},   {"05.0.2017", {54, 57, 57}},  {"00.0.2017", {54, 59, 59}},
        {"00.0.0000", {54, 59, 62}},  {"00.13.2017", {51, 51, 51}}, {"45.00.2017", {51, 51, 51}},
        {"00.00", {51, 51, 51}},
    };
    for (const auto& [value, texts] : cases) {
        // The art serves as the enum's number and, less one, as the index of the expected text.
        // For "00.00.0000" the texts are 53, 55 and 0, where 0 yields the empty text of a valid
        // date, so just art 3 accepts it.
        for (int art = 1; art <= 3; ++art) {
            const TestField field(DatumFormat{"d.M.yyyy", true, TeilBekanntArt{art}});
            EXPECT_EQ(field.check(value).text, formalErrorText(FormalText{texts[art - 1]}, false,
                                                               {{"<fieldName>", "F"}, {"<dateFormat>", "TT.MM.JJJJ"}}))
                << value << " " << art;
        }
    }
    // A known day with an unknown month is a wrong date, but a day of 45 already fails the format,
    // whatever the month.
    TestField(partlyKnown).expectKeys({{"05.00.2017", "datumFalsch"}, {"45.00.2017", malformed}});
}

TEST(Datum, SortsAPartlyKnownDateAfterAllThatItMayStandFor) {
    // An unknown part sorts behind the known ones it could cover: 00.02.2017 follows 28.02.2017,
    // 00.00.2017 follows 00.12.2017, and a wholly unknown date comes last.
    TestField(partlyKnown)
        .expectAscending({"02.01.2017", "01.02.2017", "28.02.2017", "00.02.2017", "31.12.2017", "00.12.2017",
                          "00.00.2017", "01.01.2018", "00.00.0000"});
    TestField(dayAndMonth).expectAscending({"28.02.", "29.02.", "01.03."});
    TestField(DatumFormat{"HH:mm"}).expectAscending({"09:59", "10:00"});
}

TEST(Datum, GivesRulesTheStartOfItsPeriod) {
    const auto day = [](int year, int month, int dayOfMonth) {
        return boost::posix_time::ptime(boost::gregorian::date(year, month, dayOfMonth));
    };
    // The second argument supplies a missing year, and unknown or missing days and months become
    // 1. Text that gives no date yields not_a_date_time instead of an exception.
    EXPECT_EQ(FormatDefinitionDatum(dayAndMonth).getZeitpunkt("24.12.", 2016), day(2016, 12, 24));
    EXPECT_EQ(FormatDefinitionDatum(partlyKnown).getZeitpunkt("00.00.2015", 2016), day(2015, 1, 1));
    EXPECT_EQ(FormatDefinitionDatum({"MM.yyyy"}).getZeitpunkt("05.2015", 2016), day(2015, 5, 1));
    EXPECT_TRUE(FormatDefinitionDatum(fullDate).getZeitpunkt("31.02.2017", 2016).is_not_a_date_time());
    EXPECT_TRUE(FormatDefinitionDatum(partlyKnown).getZeitpunkt("00", 2016).is_not_a_date_time());
}

TEST(DatumBereich, IsTwoDatesInOrder) {
    const TestField field(DatumBereichFormat{"dd.MM.yyyy", true, "-"});
    // Equal dates form a valid range. A missing separator has its own key, while a missing or
    // third date is a format error.
    field.expectKeys({
        {"01.01.2017-01.01.2017", ""},
        {"01.01.2017", "datumBereichTrennerFehlt"},
        {"01.01.2017-", "datumBereichFormatFalsch"},
        {"01.01.2017-02.01.2017-03.01.2017", "datumBereichFormatFalsch"},
        {"02.01.2017-01.01.2017", "datumBereichNichtGueltig"},
        {"31.12.1899-01.01.2017", "datumBereichDatumFalsch"},
    });
    EXPECT_THAT(field.check("x").text, testing::EndsWith("Format: TT.MM.JJJJ-TT.MM.JJJJ)."));
    EXPECT_EQ(field.get(IMetaFeld::KEY_Format), "TT.MM.JJJJ-TT.MM.JJJJ");
    EXPECT_EQ(field.get(IMetaFeld::KEY_MinLaenge), 21);
    EXPECT_EQ(field.get(IMetaFeld::KEY_TeilBekanntArt), std::nullopt);
    // The start decides first: the range from 2016 sorts ahead although it ends later.
    field.expectAscending({"31.12.2016-31.12.2018", "01.01.2017-02.01.2017"});
}

TEST(DatumBereich, WithoutYearsMayCrossTheTurnOfTheYear) {
    const auto range = [](JahresModus modus) { return TestField(DatumBereichFormat{"dd.MM.", false, "-", modus}); };
    range(JahresModus::GleichesJahr).expectKeys({{"01.12.-31.01.", "datumBereichNichtGueltig"}});
    // Of 2016, 2017 and 2018, only the first is a leap year.
    range(JahresModus::AnfangImVorjahr)
        .expectKeys({{"29.02.-31.01.", ""}, {"29.02.-01.03.", "datumBereichFormatFalsch"}});
    // Here the start stays in 2017, so 29.02. is refused even though the range crosses the year.
    range(JahresModus::EndeImFolgejahr)
        .expectKeys({{"01.12.-31.01.", ""},
                     {"29.02.-31.01.", "datumBereichFormatFalsch"},
                     {"31.02.-01.03.", "datumBereichFormatFalsch"},
                     {"x-y", "datumBereichFormatFalsch"}});
}

TEST(DatumBereich, FollowsTheDisplayOptions) {
    TestField(DatumBereichFormat{"dd.MM.", false, "-", JahresModus::AnfangImVorjahr}, dateOptions("/", "~", "JMT"))
        .expectDisplayedAs("29.02.-31.01.", "02/29~01/31");
    // The internal form has no separators at all, so "01023112" has to be divided by the pattern's
    // length into 0102 and 3112.
    TestField(DatumBereichFormat{"ddMM", false, ""}, dateOptions(".", "-", "TMJ"))
        .expectDisplayedAs("01023112", "01.02-31.12");
}

}  // namespace
}  // namespace durvanrules_39_0
