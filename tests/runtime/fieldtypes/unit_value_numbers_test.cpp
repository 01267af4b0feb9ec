/*
 * Checks the file numbers of property unit values, whose length, check digit and display form
 * depend on the state. One sample for each state is verified and converted in both directions, and
 * further tests fix the order of the rules and the handling of unreadable input. The two
 * conversions are not inverse: reading needs separators and a state code after @, while writing
 * returns digits only.
 */
#include <stdexcept>
#include <string>

#include <gmock/gmock.h>

#include "tests/runtime/fieldtypes/verdicts.h"
#include "tests/runtime/support/test_defdaten.h"

namespace durvanrules_39_0 {
namespace {

using testing::ThrowsMessage;

constexpr std::string_view type = "EinheitswertAktenzeichen";
const std::string invalidNumber = "Sie haben ein ungültiges Einheitswert-Aktenzeichen angegeben.";

struct Sample {
    std::string stored;
    std::string shown;
};

// The stored form starts with one or two digits for the state, which the shown form replaces by
// the code after @. Bavaria drops the 9 of 915965283806647314, Berlin the 11 of 111086185357.
const Sample samples[] = {
    {"286504343130571419", "65/043/4313/057/141/9@BW"},
    {"915965283806647314", "159/652/8380/664/731/4@BY"},
    {"111086185357", "10 861 85357@BE"},
    {"305611713797821446", "056-117-1379-782-144-6@BB"},
    {"245720083711", "5720083711@HB"},
    {"221652835232", "16.528.35232@HH"},
    {"262696608448831367", "26 966 0 84488 3136 7@HE"},
    {"408648704186242912", "08648704186242912@MV"},
    {"232326526302901043", "23 265 2630 290 104 3@NI"},
    {"52465871705710", "246/587-1-70571.0@NW"},
    {"271644714537682127", "716 447 1453 768 212 7@RP"},
    {"105568566535124213", "055 685 6653 512 421 3@SL"},
    {"323749762461859987", "237 497 6246 185 998 7@SN"},
    {"310651856603222317", "106 518 5660 322 231 7@ST"},
    {"217674285642", "76/742/85642@SH"},
    {"415521547464400926", "155 215 4746 440 092 6@TH"},
};

TEST(UnitValueNumbers, EveryStateHasItsLengthCheckDigitAndDisplayForm) {
    test::TestDefdaten defdaten;
    for (const auto& [stored, shown] : samples) {
        std::string slip = stored;
        // The last digit is the check digit, and this swap changes it in every case.
        slip.back() = slip.back() == '0' ? '1' : '0';
        expectVerdicts(type, {{stored, 0}, {slip, 1603}, {stored + '0', 1601}});

        // Offers only the state of this sample, taken from the two characters after @, because
        // reading accepts just the codes that the definition data list.
        defdaten.laenderkuerzel = {shown.substr(shown.size() - 2)};
        EXPECT_EQ(verifierOf(type).convertFromOberflaeche(shown, &defdaten), Conversion{stored}) << shown;
        std::string digits = shown;
        std::erase_if(digits, [](char c) { return c < '0' || c > '9'; });
        // Writing needs no definition data, hence the null pointer.
        EXPECT_EQ(verifierOf(type).convertToOberflaeche(stored, nullptr), Conversion{digits}) << stored;
    }
}

// Layout (1601) comes before the office (1602) and the office before the check digit (1603), so a
// 1603 shows that the earlier rules were passed. Two groups of near neighbours mark limits: as the
// eighth digit of 52465871705710 a 2 is refused but a 3 is not, and in the Berlin numbers 28 is no
// office while 27 and 29 are.
TEST(UnitValueNumbers, LayoutComesBeforeOfficeAndCheckDigit) {
    expectVerdicts(type, {{"", 1601},
                          {"x11086185357", 1601},
                          {"11108618535x", 1601},
                          {"121086185357", 1601},
                          {"210000085642", 1601},
                          {"210089985642", 1601},
                          {"210074284992", 1601},
                          {"210089885002", 1602},
                          {"52465872705710", 1601},
                          {"52465873705710", 1603},
                          {"935965283806647314", 1602},
                          {"112886185357", 1602},
                          {"112786185357", 1603},
                          {"112986185357", 1603}});
}

TEST(UnitValueNumbers, ConversionsRefuseWhatTheyCannotRead) {
    test::TestDefdaten defdaten;
    // Lists "by" on purpose: it passes the lookup and must still be refused as a state code.
    defdaten.laenderkuerzel = {"BY", "by"};
    const auto read = [&](const char* shown) { return verifierOf(type).convertFromOberflaeche(shown, &defdaten); };
    // Bavaria has a second grouping, three digits and then four, which works for 938/0664 but not
    // for 838/0664 in the next loop.
    EXPECT_EQ(read("159/652/938/0664/731/4@BY"), Conversion{"915965293806647314"});
    for (const char* shown : {"159/652/838/0664/731/4@BY", "159//652/8380/664/731/4@BY", "159,652/8380/664/731/4@BY"}) {
        EXPECT_EQ(read(shown), (Conversion{shown, invalidNumber}));
    }
    EXPECT_THAT([&] { read("1@by"); },
                ThrowsMessage<std::invalid_argument>("Das übergebene Bundeslandkürzel \"by\" ist nicht gültig"));
    // HB is a real state but is not listed by this definition data. A state that cannot be
    // determined throws, unlike a badly grouped number, which comes back with a message.
    EXPECT_THROW(read("5720083711@HB"), std::invalid_argument);
    EXPECT_THROW(read("5720083711"), std::invalid_argument);
    EXPECT_THROW(verifierOf(type).convertFromOberflaeche("5720083711@HB", nullptr), std::invalid_argument);
    EXPECT_EQ(verifierOf(type).convertToOberflaeche("1", nullptr),
              (Conversion{"1", "Konvertiere nur gültige Einheitswert-Aktenzeichen. " + invalidNumber}));
}

}  // namespace

}  // namespace durvanrules_39_0
