/*
 * Tests the reading and writing of date texts by pattern. A text and its pattern travel together
 * as one value; parsing yields a Boost time, and formatting turns it back into text, which most
 * tests use to compare results. Parts that are missing or unknown are completed towards the start
 * or the end of the period.
 */
#include "runtime/core/formats/datums_text.h"

#include <gmock/gmock.h>

#include "runtime/core/formats/teilbekanntes_datum.h"

namespace durvanrules_39_0 {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr const char* iso = "yyyy-MM-dd'T'HH:mm:ss";

std::string isoText(const boost::posix_time::ptime& zeitpunkt) {
    return formatiereDatum(zeitpunkt, iso);
}

TEST(DatumsText, ReadsAndWritesDateAndTime) {
    // One letter stands for each run of the pattern; the quoted T counts as a separator.
    EXPECT_EQ(getTeilBuchstaben(iso), "yMdHms");
    EXPECT_EQ(getTrennzeichen(iso), "--T::");
    EXPECT_EQ(formatiereDatum(parseDatum({"2016-02-29T23:04:59", iso}), "d.M.yyyy ss mm HH"), "29.02.2016 59 04 23");
    EXPECT_EQ(isoText(parseDatum({"5.3.2017T07", "d.M.yyyy'T'HH"})), "2017-03-05T07:00:00");
    // Parts absent from the pattern default to 1970, January and midnight.
    EXPECT_EQ(isoText(parseDatum({"31", "dd"})), "1970-01-31T00:00:00");
}

TEST(DatumsText, TellsAWrongShapeFromImpossibleNumbers) {
    // Minute 60 already counts as a wrong shape, whereas hour 24 below has the right shape and
    // fails as an impossible number.
    for (const char* text : {"2016-02-29 23:04:59", "2016-02-29T23:60:00", "2016-02-29"}) {
        EXPECT_THAT([&] { parseDatum({text, iso}); }, ThrowsMessage<std::runtime_error>(HasSubstr("datumPartsList")));
        EXPECT_THROW(parseDatumOhnePruefung({text, iso}), std::out_of_range);
    }
    for (const char* text : {"2017-02-29T23:04:59", "2016-02-29T24:00:00"}) {
        EXPECT_THAT([&] { parseDatum({text, iso}); }, ThrowsMessage<std::runtime_error>(HasSubstr("sind ungueltig")));
    }
}

TEST(DatumsText, CompletesWhatIsMissingOrUnknown) {
    using enum DatumsErgaenzung;
    EXPECT_EQ(isoText(parseMitJahr("24.12", "dd.MM", 2017)), "2017-12-24T00:00:00");
    EXPECT_EQ(isoText(parseMitErgaenzung("2016", "yyyy", Anfang, 2017)), "2016-01-01T00:00:00");
    EXPECT_EQ(isoText(parseMitErgaenzung("2016", "yyyy", Ende, 2017)), "2016-12-31T00:00:00");
    // The end of February depends on the given year, here a leap year.
    EXPECT_EQ(isoText(parseMitErgaenzung("02.", "MM.", Ende, 2016)), "2016-02-29T00:00:00");
    // A pure time ignores both the year and the completion.
    EXPECT_EQ(isoText(parseMitErgaenzung("10:30", "HH:mm", Ende, 2016)), "1970-01-01T10:30:00");

    for (const auto& [given, completed] :
         {std::pair("00.02.2016", "29.02.2016"), std::pair("00.00.2016", "31.12.2016")}) {
        DatumsText datum{given, "dd.MM.yyyy"};
        // The text is completed in place, so the caller's own value changes.
        ergaenzeTeilbekanntesDatum(datum, Ende);
        EXPECT_EQ(datum.wert, completed);
    }
}

TEST(DatumsText, CombinesADayWithATime) {
    const auto day = parseDatum({"2017-05-01T01:01:01", iso});
    EXPECT_EQ(isoText(kombiniere(day, zeit(23, 59, 58))), "2017-05-01T23:59:58");
    // An impossible time or a missing day spoils the result without throwing.
    EXPECT_TRUE(kombiniere(day, zeit(24, 0, 0)).is_not_a_date_time());
    EXPECT_TRUE(kombiniere({}, day).is_not_a_date_time());
}

}  // namespace
}  // namespace durvanrules_39_0
