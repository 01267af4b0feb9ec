/*
 * Declares the fields of the /ER form part as constant tables, one per group, and hands them out
 * keyed by group path. Nothing is calculated here: the rows only state a field's id, format, form
 * line, label and limits. Most groups follow one pattern, a designation and three amounts that may
 * repeat, with each amount followed by its single total. Repeating fields have maxRows and no
 * sbKz, while a field with sbKz never repeats. The excess tables come first, then their shortfall
 * counterparts, and a final list ties each table to its path.
 */
#include "rules/frame/tables/field_rows.h"
#include "rules/frame/tables/fields.h"

namespace kalvo_77_2017::tables {
namespace {

// clang-format off
constexpr MetaFeldBeschreibung partner[] = {
    {.id = "6600001", .format = &text25, .sbKz = {"55", "010"}, .line = "4", .traits = &mandatoryInItsForm,
     .label = "Name des Beteiligten"},
    {.id = "6600002", .format = &taxNumber, .sbKz = {"55", "012"}, .line = "5", .label = "Steuernummer"},
    {.id = "6600003", .format = &taxOffice, .line = "5", .traits = &mandatoryInItsForm,
     .label = "Bundesfinanzamtsnummer"},
    {.id = "6600004", .format = &taxId, .sbKz = {"55", "014"}, .line = "5", .label = "Identifikationsnummer"},
};

// This table shows the usual seven-row layout. Ids 6607012, 6607014 and 6607016 repeat up to 99
// times, and the ids that follow them, 6607013, 6607015 and 6607017, are their totals. The totals
// take consecutive sbKz numbers: 100 for the opening value, 101 for the neutral change, 102 for
// the excess change. All rows of a table share one form line, here 6.
constexpr MetaFeldBeschreibung excessLand[] = {
    {.id = "6607011", .format = &text999, .maxRows = 99, .line = "6", .label = designation},
    {.id = "6607012", .format = &amount, .maxRows = 99, .line = "6", .label = excessOpening},
    {.id = "6607013", .format = &amount, .sbKz = {"55", "100"}, .line = "6", .label = excessOpeningTotal},
    {.id = "6607014", .format = &signedAmount, .maxRows = 99, .line = "6", .label = neutralChange},
    {.id = "6607015", .format = &signedAmount, .sbKz = {"55", "101"}, .line = "6", .label = neutralChangeTotal},
    {.id = "6607016", .format = &signedAmount, .maxRows = 99, .line = "6", .label = excessChange},
    {.id = "6607017", .format = &signedAmount, .sbKz = {"55", "102"}, .line = "6", .label = excessChangeTotal},
};

constexpr MetaFeldBeschreibung excessBuildings[] = {
    {.id = "6607031", .format = &text999, .maxRows = 99, .line = "7", .label = designation},
    {.id = "6607032", .format = &amount, .maxRows = 99, .line = "7", .label = excessOpening},
    {.id = "6607033", .format = &amount, .sbKz = {"55", "110"}, .line = "7", .label = excessOpeningTotal},
    {.id = "6607034", .format = &signedAmount, .maxRows = 99, .line = "7", .label = neutralChange},
    {.id = "6607035", .format = &signedAmount, .sbKz = {"55", "111"}, .line = "7", .label = neutralChangeTotal},
    {.id = "6607036", .format = &signedAmount, .maxRows = 99, .line = "7", .label = excessChange},
    {.id = "6607037", .format = &signedAmount, .sbKz = {"55", "112"}, .line = "7", .label = excessChangeTotal},
};

constexpr MetaFeldBeschreibung excessOtherLandRights[] = {
    {.id = "6607051", .format = &text999, .maxRows = 99, .line = "8", .label = designation},
    {.id = "6607052", .format = &amount, .maxRows = 99, .line = "8", .label = excessOpening},
    {.id = "6607053", .format = &amount, .sbKz = {"55", "120"}, .line = "8", .label = excessOpeningTotal},
    {.id = "6607054", .format = &signedAmount, .maxRows = 99, .line = "8", .label = neutralChange},
    {.id = "6607055", .format = &signedAmount, .sbKz = {"55", "121"}, .line = "8", .label = neutralChangeTotal},
    {.id = "6607056", .format = &signedAmount, .maxRows = 99, .line = "8", .label = excessChange},
    {.id = "6607057", .format = &signedAmount, .sbKz = {"55", "122"}, .line = "8", .label = excessChangeTotal},
};

// The ids do not ascend here: detail fields are 6607244 to 6607247, while their totals are 6607224
// to 6607226. Rows are ordered by role, so sorting them by id would separate each amount from its
// total. An id cannot be worked out from its neighbour either. The sbKz numbers still run in
// order, 320 to 322.
constexpr MetaFeldBeschreibung excessIntangibles[] = {
    {.id = "6607244", .format = &text999, .maxRows = 99, .line = "9", .label = designation},
    {.id = "6607245", .format = &amount, .maxRows = 99, .line = "9", .label = excessOpening},
    {.id = "6607224", .format = &amount, .sbKz = {"55", "320"}, .line = "9", .label = excessOpeningTotal},
    {.id = "6607246", .format = &signedAmount, .maxRows = 99, .line = "9", .label = neutralChange},
    {.id = "6607225", .format = &signedAmount, .sbKz = {"55", "321"}, .line = "9", .label = neutralChangeTotal},
    {.id = "6607247", .format = &signedAmount, .maxRows = 99, .line = "9", .label = excessChange},
    {.id = "6607226", .format = &signedAmount, .sbKz = {"55", "322"}, .line = "9", .label = excessChangeTotal},
};

constexpr MetaFeldBeschreibung excessVehicles[] = {
    {.id = "6607311", .format = &text999, .maxRows = 99, .line = "10", .label = designation},
    {.id = "6607312", .format = &amount, .maxRows = 99, .line = "10", .label = excessOpening},
    {.id = "6607313", .format = &amount, .sbKz = {"55", "400"}, .line = "10", .label = excessOpeningTotal},
    {.id = "6607314", .format = &signedAmount, .maxRows = 99, .line = "10", .label = neutralChange},
    {.id = "6607315", .format = &signedAmount, .sbKz = {"55", "401"}, .line = "10", .label = neutralChangeTotal},
    {.id = "6607316", .format = &signedAmount, .maxRows = 99, .line = "10", .label = excessChange},
    {.id = "6607317", .format = &signedAmount, .sbKz = {"55", "402"}, .line = "10", .label = excessChangeTotal},
};

constexpr MetaFeldBeschreibung excessOfficeEquipment[] = {
    {.id = "6607331", .format = &text999, .maxRows = 99, .line = "11", .label = designation},
    {.id = "6607332", .format = &amount, .maxRows = 99, .line = "11", .label = excessOpening},
    {.id = "6607333", .format = &amount, .sbKz = {"55", "410"}, .line = "11", .label = excessOpeningTotal},
    {.id = "6607334", .format = &signedAmount, .maxRows = 99, .line = "11", .label = neutralChange},
    {.id = "6607335", .format = &signedAmount, .sbKz = {"55", "411"}, .line = "11", .label = neutralChangeTotal},
    {.id = "6607336", .format = &signedAmount, .maxRows = 99, .line = "11", .label = excessChange},
    {.id = "6607337", .format = &signedAmount, .sbKz = {"55", "412"}, .line = "11", .label = excessChangeTotal},
};

constexpr MetaFeldBeschreibung excessOtherMovables[] = {
    {.id = "6607351", .format = &text999, .maxRows = 99, .line = "12", .label = designation},
    {.id = "6607352", .format = &amount, .maxRows = 99, .line = "12", .label = excessOpening},
    {.id = "6607353", .format = &amount, .sbKz = {"55", "420"}, .line = "12", .label = excessOpeningTotal},
    {.id = "6607354", .format = &signedAmount, .maxRows = 99, .line = "12", .label = neutralChange},
    {.id = "6607355", .format = &signedAmount, .sbKz = {"55", "421"}, .line = "12", .label = neutralChangeTotal},
    {.id = "6607356", .format = &signedAmount, .maxRows = 99, .line = "12", .label = excessChange},
    {.id = "6607357", .format = &signedAmount, .sbKz = {"55", "422"}, .line = "12", .label = excessChangeTotal},
};

// The ids come from two ranges: the designation and the excess change with its total use 6607381,
// 6607384 and 6607393, the rest 6607612 to 6607615. The role of a field therefore has to be read
// from its label, not from its last digit: elsewhere an excess change may end in 6, here it ends
// in 4. The sbKz numbers keep the usual order, 430 to 432.
constexpr MetaFeldBeschreibung excessCollectiveItem[] = {
    {.id = "6607381", .format = &text999, .maxRows = 99, .line = "13", .label = designation},
    {.id = "6607612", .format = &amount, .maxRows = 99, .line = "13", .label = excessOpening},
    {.id = "6607613", .format = &amount, .sbKz = {"55", "430"}, .line = "13", .label = excessOpeningTotal},
    {.id = "6607614", .format = &signedAmount, .maxRows = 99, .line = "13", .label = neutralChange},
    {.id = "6607615", .format = &signedAmount, .sbKz = {"55", "431"}, .line = "13", .label = neutralChangeTotal},
    {.id = "6607384", .format = &signedAmount, .maxRows = 99, .line = "13", .label = excessChange},
    {.id = "6607393", .format = &signedAmount, .sbKz = {"55", "432"}, .line = "13", .label = excessChangeTotal},
};

// The one asset group without an opening value, so it has five rows instead of seven and its
// totals start at 481 rather than at a number ending in 0. It also differs in format: the neutral
// change uses nonZeroAmount and the excess change signedNonZeroAmount, where the other groups use
// signedAmount for both. There is no shortfall counterpart, neither here nor in containers.cpp.
// Code that walks the groups must not assume an equal number of rows or a matching pair.
constexpr MetaFeldBeschreibung excessLowValueAssets[] = {
    {.id = "6607631", .format = &text999, .maxRows = 99, .line = "14", .label = designation},
    {.id = "6607634", .format = &nonZeroAmount, .maxRows = 99, .line = "14", .label = neutralChange},
    {.id = "6607635", .format = &nonZeroAmount, .sbKz = {"55", "481"}, .line = "14", .label = neutralChangeTotal},
    {.id = "6607636", .format = &signedNonZeroAmount, .maxRows = 99, .line = "14", .label = excessChange},
    {.id = "6607637", .format = &signedNonZeroAmount, .sbKz = {"55", "482"}, .line = "14", .label = excessChangeTotal},
};

constexpr MetaFeldBeschreibung excessShares[] = {
    {.id = "6607411", .format = &text999, .maxRows = 99, .line = "15", .label = designation},
    {.id = "6607412", .format = &amount, .maxRows = 99, .line = "15", .label = excessOpening},
    {.id = "6607413", .format = &amount, .sbKz = {"55", "500"}, .line = "15", .label = excessOpeningTotal},
    {.id = "6607414", .format = &signedAmount, .maxRows = 99, .line = "15", .label = neutralChange},
    {.id = "6607415", .format = &signedAmount, .sbKz = {"55", "501"}, .line = "15", .label = neutralChangeTotal},
    {.id = "6607416", .format = &signedAmount, .maxRows = 99, .line = "15", .label = excessChange},
    {.id = "6607417", .format = &signedAmount, .sbKz = {"55", "502"}, .line = "15", .label = excessChangeTotal},
};

constexpr MetaFeldBeschreibung excessOtherFinancialAssets[] = {
    {.id = "6607431", .format = &text999, .maxRows = 99, .line = "16", .label = designation},
    {.id = "6607432", .format = &amount, .maxRows = 99, .line = "16", .label = excessOpening},
    {.id = "6607433", .format = &amount, .sbKz = {"55", "510"}, .line = "16", .label = excessOpeningTotal},
    {.id = "6607434", .format = &signedAmount, .maxRows = 99, .line = "16", .label = neutralChange},
    {.id = "6607435", .format = &signedAmount, .sbKz = {"55", "511"}, .line = "16", .label = neutralChangeTotal},
    {.id = "6607436", .format = &signedAmount, .maxRows = 99, .line = "16", .label = excessChange},
    {.id = "6607437", .format = &signedAmount, .sbKz = {"55", "512"}, .line = "16", .label = excessChangeTotal},
};

constexpr MetaFeldBeschreibung excessCurrentAssets[] = {
    {.id = "6607511", .format = &text999, .maxRows = 99, .line = "17", .label = designation},
    {.id = "6607512", .format = &amount, .maxRows = 99, .line = "17", .label = excessOpening},
    {.id = "6607513", .format = &amount, .sbKz = {"55", "600"}, .line = "17", .label = excessOpeningTotal},
    {.id = "6607534", .format = &signedAmount, .maxRows = 99, .line = "17", .label = neutralChange},
    {.id = "6607535", .format = &signedAmount, .sbKz = {"55", "601"}, .line = "17", .label = neutralChangeTotal},
    {.id = "6607514", .format = &signedAmount, .maxRows = 99, .line = "17", .label = excessChange},
    {.id = "6607515", .format = &signedAmount, .sbKz = {"55", "602"}, .line = "17", .label = excessChangeTotal},
};

constexpr MetaFeldBeschreibung excessReserves[] = {
    {.id = "6607711", .format = &text999, .maxRows = 99, .line = "18", .label = designation},
    {.id = "6607712", .format = &amount, .maxRows = 99, .line = "18", .label = excessOpening},
    {.id = "6607713", .format = &amount, .sbKz = {"55", "700"}, .line = "18", .label = excessOpeningTotal},
    {.id = "6607714", .format = &signedAmount, .maxRows = 99, .line = "18", .label = neutralChange},
    {.id = "6607715", .format = &signedAmount, .sbKz = {"55", "701"}, .line = "18", .label = neutralChangeTotal},
    {.id = "6607716", .format = &signedAmount, .maxRows = 99, .line = "18", .label = excessChange},
    {.id = "6607717", .format = &signedAmount, .sbKz = {"55", "702"}, .line = "18", .label = excessChangeTotal},
};

constexpr MetaFeldBeschreibung excessOtherCorrections[] = {
    {.id = "6607731", .format = &text999, .maxRows = 99, .line = "19", .label = designation},
    {.id = "6607732", .format = &amount, .maxRows = 99, .line = "19", .label = excessOpening},
    {.id = "6607733", .format = &amount, .sbKz = {"55", "710"}, .line = "19", .label = excessOpeningTotal},
    {.id = "6607734", .format = &signedAmount, .maxRows = 99, .line = "19", .label = neutralChange},
    {.id = "6607735", .format = &signedAmount, .sbKz = {"55", "711"}, .line = "19", .label = neutralChangeTotal},
    {.id = "6607736", .format = &signedAmount, .maxRows = 99, .line = "19", .label = excessChange},
    {.id = "6607737", .format = &signedAmount, .sbKz = {"55", "712"}, .line = "19", .label = excessChangeTotal},
};

// A single field that does not repeat: the overall sum of the excess changes affecting profit, as
// the label says. Openings and neutral changes have no such overall field. The last three digits
// of the id equal the sbKz number, 810, a match that the group totals above do not show.
constexpr MetaFeldBeschreibung excessTotal[] = {
    {.id = "6600810", .format = &signedAmount, .sbKz = {"55", "810"}, .line = "20",
     .label = "Gesamtsumme gewinnwirksame Erhöhung und Minderung der Mehrbeträge"},
};

// First of the shortfall tables. The roles and their order are those of excessLand, with shortfall
// labels in place of the excess ones. Each sbKz number is five higher than its excess counterpart:
// 100, 101 and 102 become 105, 106 and 107. The designation is 6607010, one below the excess
// designation, while the amounts start at 6607020, so the ids of both sides interleave.
constexpr MetaFeldBeschreibung shortfallLand[] = {
    {.id = "6607010", .format = &text999, .maxRows = 99, .line = "21", .label = designation},
    {.id = "6607020", .format = &amount, .maxRows = 99, .line = "21", .label = shortfallOpening},
    {.id = "6607021", .format = &amount, .sbKz = {"55", "105"}, .line = "21", .label = shortfallOpeningTotal},
    {.id = "6607022", .format = &signedAmount, .maxRows = 99, .line = "21", .label = neutralChange},
    {.id = "6607023", .format = &signedAmount, .sbKz = {"55", "106"}, .line = "21", .label = neutralChangeTotal},
    {.id = "6607024", .format = &signedAmount, .maxRows = 99, .line = "21", .label = shortfallChange},
    {.id = "6607025", .format = &signedAmount, .sbKz = {"55", "107"}, .line = "21", .label = shortfallChangeTotal},
};

constexpr MetaFeldBeschreibung shortfallBuildings[] = {
    {.id = "6607030", .format = &text999, .maxRows = 99, .line = "22", .label = designation},
    {.id = "6607040", .format = &amount, .maxRows = 99, .line = "22", .label = shortfallOpening},
    {.id = "6607041", .format = &amount, .sbKz = {"55", "115"}, .line = "22", .label = shortfallOpeningTotal},
    {.id = "6607042", .format = &signedAmount, .maxRows = 99, .line = "22", .label = neutralChange},
    {.id = "6607043", .format = &signedAmount, .sbKz = {"55", "116"}, .line = "22", .label = neutralChangeTotal},
    {.id = "6607044", .format = &signedAmount, .maxRows = 99, .line = "22", .label = shortfallChange},
    {.id = "6607045", .format = &signedAmount, .sbKz = {"55", "117"}, .line = "22", .label = shortfallChangeTotal},
};

constexpr MetaFeldBeschreibung shortfallOtherLandRights[] = {
    {.id = "6607050", .format = &text999, .maxRows = 99, .line = "23", .label = designation},
    {.id = "6607060", .format = &amount, .maxRows = 99, .line = "23", .label = shortfallOpening},
    {.id = "6607061", .format = &amount, .sbKz = {"55", "125"}, .line = "23", .label = shortfallOpeningTotal},
    {.id = "6607062", .format = &signedAmount, .maxRows = 99, .line = "23", .label = neutralChange},
    {.id = "6607063", .format = &signedAmount, .sbKz = {"55", "126"}, .line = "23", .label = neutralChangeTotal},
    {.id = "6607064", .format = &signedAmount, .maxRows = 99, .line = "23", .label = shortfallChange},
    {.id = "6607065", .format = &signedAmount, .sbKz = {"55", "127"}, .line = "23", .label = shortfallChangeTotal},
};

// As on the excess side, the ids are out of sequence: the opening value 6607249 is totalled in
// 6607228 and the neutral change 6607250 in 6607229, but the shortfall change 6607254 in the
// adjacent 6607255. Copy the ids one by one rather than deriving them. The totals take 325 to 327.
constexpr MetaFeldBeschreibung shortfallIntangibles[] = {
    {.id = "6607243", .format = &text999, .maxRows = 99, .line = "24", .label = designation},
    {.id = "6607249", .format = &amount, .maxRows = 99, .line = "24", .label = shortfallOpening},
    {.id = "6607228", .format = &amount, .sbKz = {"55", "325"}, .line = "24", .label = shortfallOpeningTotal},
    {.id = "6607250", .format = &signedAmount, .maxRows = 99, .line = "24", .label = neutralChange},
    {.id = "6607229", .format = &signedAmount, .sbKz = {"55", "326"}, .line = "24", .label = neutralChangeTotal},
    {.id = "6607254", .format = &signedAmount, .maxRows = 99, .line = "24", .label = shortfallChange},
    {.id = "6607255", .format = &signedAmount, .sbKz = {"55", "327"}, .line = "24", .label = shortfallChangeTotal},
};

constexpr MetaFeldBeschreibung shortfallVehicles[] = {
    {.id = "6607310", .format = &text999, .maxRows = 99, .line = "25", .label = designation},
    {.id = "6607322", .format = &amount, .maxRows = 99, .line = "25", .label = shortfallOpening},
    {.id = "6607323", .format = &amount, .sbKz = {"55", "405"}, .line = "25", .label = shortfallOpeningTotal},
    {.id = "6607324", .format = &signedAmount, .maxRows = 99, .line = "25", .label = neutralChange},
    {.id = "6607325", .format = &signedAmount, .sbKz = {"55", "406"}, .line = "25", .label = neutralChangeTotal},
    {.id = "6607326", .format = &signedAmount, .maxRows = 99, .line = "25", .label = shortfallChange},
    {.id = "6607327", .format = &signedAmount, .sbKz = {"55", "407"}, .line = "25", .label = shortfallChangeTotal},
};

constexpr MetaFeldBeschreibung shortfallOfficeEquipment[] = {
    {.id = "6607330", .format = &text999, .maxRows = 99, .line = "26", .label = designation},
    {.id = "6607342", .format = &amount, .maxRows = 99, .line = "26", .label = shortfallOpening},
    {.id = "6607343", .format = &amount, .sbKz = {"55", "415"}, .line = "26", .label = shortfallOpeningTotal},
    {.id = "6607344", .format = &signedAmount, .maxRows = 99, .line = "26", .label = neutralChange},
    {.id = "6607345", .format = &signedAmount, .sbKz = {"55", "416"}, .line = "26", .label = neutralChangeTotal},
    {.id = "6607346", .format = &signedAmount, .maxRows = 99, .line = "26", .label = shortfallChange},
    {.id = "6607347", .format = &signedAmount, .sbKz = {"55", "417"}, .line = "26", .label = shortfallChangeTotal},
};

constexpr MetaFeldBeschreibung shortfallOtherMovables[] = {
    {.id = "6607350", .format = &text999, .maxRows = 99, .line = "27", .label = designation},
    {.id = "6607362", .format = &amount, .maxRows = 99, .line = "27", .label = shortfallOpening},
    {.id = "6607363", .format = &amount, .sbKz = {"55", "425"}, .line = "27", .label = shortfallOpeningTotal},
    {.id = "6607364", .format = &signedAmount, .maxRows = 99, .line = "27", .label = neutralChange},
    {.id = "6607365", .format = &signedAmount, .sbKz = {"55", "426"}, .line = "27", .label = neutralChangeTotal},
    {.id = "6607366", .format = &signedAmount, .maxRows = 99, .line = "27", .label = shortfallChange},
    {.id = "6607367", .format = &signedAmount, .sbKz = {"55", "427"}, .line = "27", .label = shortfallChangeTotal},
};

// Here the neutral change holds the odd ids, 6607386 and its total 6607395, between 6607623 and
// 6607626. On the excess side it is the excess change that leaves the 66076xx range, so the two
// tables cannot be converted into each other by a fixed id offset. The sbKz offset of five does
// hold: 430 to 432 become 435 to 437.
constexpr MetaFeldBeschreibung shortfallCollectiveItem[] = {
    {.id = "6607380", .format = &text999, .maxRows = 99, .line = "28", .label = designation},
    {.id = "6607622", .format = &amount, .maxRows = 99, .line = "28", .label = shortfallOpening},
    {.id = "6607623", .format = &amount, .sbKz = {"55", "435"}, .line = "28", .label = shortfallOpeningTotal},
    {.id = "6607386", .format = &signedAmount, .maxRows = 99, .line = "28", .label = neutralChange},
    {.id = "6607395", .format = &signedAmount, .sbKz = {"55", "436"}, .line = "28", .label = neutralChangeTotal},
    {.id = "6607626", .format = &signedAmount, .maxRows = 99, .line = "28", .label = shortfallChange},
    {.id = "6607627", .format = &signedAmount, .sbKz = {"55", "437"}, .line = "28", .label = shortfallChangeTotal},
};

// Follows the collective item directly, as low-value assets have no shortfall group. The form
// lines stay consecutive, 28 and then 29, but the sbKz numbers go from 437 to 505.
constexpr MetaFeldBeschreibung shortfallShares[] = {
    {.id = "6607410", .format = &text999, .maxRows = 99, .line = "29", .label = designation},
    {.id = "6607420", .format = &amount, .maxRows = 99, .line = "29", .label = shortfallOpening},
    {.id = "6607421", .format = &amount, .sbKz = {"55", "505"}, .line = "29", .label = shortfallOpeningTotal},
    {.id = "6607422", .format = &signedAmount, .maxRows = 99, .line = "29", .label = neutralChange},
    {.id = "6607423", .format = &signedAmount, .sbKz = {"55", "506"}, .line = "29", .label = neutralChangeTotal},
    {.id = "6607424", .format = &signedAmount, .maxRows = 99, .line = "29", .label = shortfallChange},
    {.id = "6607425", .format = &signedAmount, .sbKz = {"55", "507"}, .line = "29", .label = shortfallChangeTotal},
};

constexpr MetaFeldBeschreibung shortfallOtherFinancialAssets[] = {
    {.id = "6607430", .format = &text999, .maxRows = 99, .line = "30", .label = designation},
    {.id = "6607440", .format = &amount, .maxRows = 99, .line = "30", .label = shortfallOpening},
    {.id = "6607441", .format = &amount, .sbKz = {"55", "515"}, .line = "30", .label = shortfallOpeningTotal},
    {.id = "6607442", .format = &signedAmount, .maxRows = 99, .line = "30", .label = neutralChange},
    {.id = "6607443", .format = &signedAmount, .sbKz = {"55", "516"}, .line = "30", .label = neutralChangeTotal},
    {.id = "6607444", .format = &signedAmount, .maxRows = 99, .line = "30", .label = shortfallChange},
    {.id = "6607445", .format = &signedAmount, .sbKz = {"55", "517"}, .line = "30", .label = shortfallChangeTotal},
};

constexpr MetaFeldBeschreibung shortfallCurrentAssets[] = {
    {.id = "6607510", .format = &text999, .maxRows = 99, .line = "31", .label = designation},
    {.id = "6607516", .format = &amount, .maxRows = 99, .line = "31", .label = shortfallOpening},
    {.id = "6607517", .format = &amount, .sbKz = {"55", "605"}, .line = "31", .label = shortfallOpeningTotal},
    {.id = "6607518", .format = &signedAmount, .maxRows = 99, .line = "31", .label = neutralChange},
    {.id = "6607519", .format = &signedAmount, .sbKz = {"55", "606"}, .line = "31", .label = neutralChangeTotal},
    {.id = "6607520", .format = &signedAmount, .maxRows = 99, .line = "31", .label = shortfallChange},
    {.id = "6607521", .format = &signedAmount, .sbKz = {"55", "607"}, .line = "31", .label = shortfallChangeTotal},
};

constexpr MetaFeldBeschreibung shortfallReserves[] = {
    {.id = "6607710", .format = &text999, .maxRows = 99, .line = "32", .label = designation},
    {.id = "6607720", .format = &amount, .maxRows = 99, .line = "32", .label = shortfallOpening},
    {.id = "6607721", .format = &amount, .sbKz = {"55", "705"}, .line = "32", .label = shortfallOpeningTotal},
    {.id = "6607722", .format = &signedAmount, .maxRows = 99, .line = "32", .label = neutralChange},
    {.id = "6607723", .format = &signedAmount, .sbKz = {"55", "706"}, .line = "32", .label = neutralChangeTotal},
    {.id = "6607724", .format = &signedAmount, .maxRows = 99, .line = "32", .label = shortfallChange},
    {.id = "6607725", .format = &signedAmount, .sbKz = {"55", "707"}, .line = "32", .label = shortfallChangeTotal},
};

constexpr MetaFeldBeschreibung shortfallOtherCorrections[] = {
    {.id = "6607730", .format = &text999, .maxRows = 99, .line = "33", .label = designation},
    {.id = "6607740", .format = &amount, .maxRows = 99, .line = "33", .label = shortfallOpening},
    {.id = "6607741", .format = &amount, .sbKz = {"55", "715"}, .line = "33", .label = shortfallOpeningTotal},
    {.id = "6607742", .format = &signedAmount, .maxRows = 99, .line = "33", .label = neutralChange},
    {.id = "6607743", .format = &signedAmount, .sbKz = {"55", "716"}, .line = "33", .label = neutralChangeTotal},
    {.id = "6607744", .format = &signedAmount, .maxRows = 99, .line = "33", .label = shortfallChange},
    {.id = "6607745", .format = &signedAmount, .sbKz = {"55", "717"}, .line = "33", .label = shortfallChangeTotal},
};

constexpr MetaFeldBeschreibung shortfallTotalAndResult[] = {
    {.id = "6600820", .format = &signedAmount, .sbKz = {"55", "820"}, .line = "34",
     .label = "Gesamtsumme der gewinnwirksamen Erhöhungen beziehungsweise Minderungen der Minderbeträge"},
    {.id = "6600830", .format = &signedAmount, .sbKz = {"55", "830"}, .line = "37",
     .label = "Gewinnauswirkung aller Erhöhungen und Minderungen der Mehr- und Minderbeträge"},
    {.id = "6600861", .format = &signedAmount, .sbKz = {"55", "861"}, .line = "38", .label = partialIncomeTotal},
    {.id = "6600862", .format = &signedAmount, .sbKz = {"55", "862"}, .line = "38", .label = partialIncomeCorrection},
    {.id = "6600889", .format = &signedAmount, .sbKz = {"55", "889"}, .line = "39",
     .label = "Steuerpflichtiger Gewinn/Verlust der Ergänzungsrechnung"},
};
// clang-format on

constexpr FieldTable groups[] = {
    {"/ER/ER_Beteiligter", partner},
    {"/ER/Mehrbetraege/Grund_und_Boden", excessLand},
    {"/ER/Mehrbetraege/Gebaeude", excessBuildings},
    {"/ER/Mehrbetraege/Andere", excessOtherLandRights},
    {"/ER/Mehrbetraege/Immaterielle_WG", excessIntangibles},
    {"/ER/Mehrbetraege/Kraftfahrzeuge", excessVehicles},
    {"/ER/Mehrbetraege/Bueroausstattung", excessOfficeEquipment},
    {"/ER/Mehrbetraege/Andere_bewegliche_WG", excessOtherMovables},
    {"/ER/Mehrbetraege/Sammelposten", excessCollectiveItem},
    {"/ER/Mehrbetraege/Geringwertige_WG", excessLowValueAssets},
    {"/ER/Mehrbetraege/Anteile_an_Unternehmen", excessShares},
    {"/ER/Mehrbetraege/Andere_Finanzanlagen", excessOtherFinancialAssets},
    {"/ER/Mehrbetraege/Umlaufvermoegen", excessCurrentAssets},
    {"/ER/Mehrbetraege/Ruecklagen", excessReserves},
    {"/ER/Mehrbetraege/Sonstige_Korrekturen", excessOtherCorrections},
    {"/ER/Mehrbetraege/Gesamtsumme", excessTotal},
    {"/ER/Minderbetraege/Grund_und_Boden", shortfallLand},
    {"/ER/Minderbetraege/Gebaeude", shortfallBuildings},
    {"/ER/Minderbetraege/Andere", shortfallOtherLandRights},
    {"/ER/Minderbetraege/Immaterielle_WG", shortfallIntangibles},
    {"/ER/Minderbetraege/Kraftfahrzeuge", shortfallVehicles},
    {"/ER/Minderbetraege/Bueroausstattung", shortfallOfficeEquipment},
    {"/ER/Minderbetraege/Andere_bewegliche_WG", shortfallOtherMovables},
    {"/ER/Minderbetraege/Sammelposten", shortfallCollectiveItem},
    {"/ER/Minderbetraege/Anteile_an_Unternehmen", shortfallShares},
    {"/ER/Minderbetraege/Andere_Finanzanlagen", shortfallOtherFinancialAssets},
    {"/ER/Minderbetraege/Umlaufvermoegen", shortfallCurrentAssets},
    {"/ER/Minderbetraege/Ruecklagen", shortfallReserves},
    {"/ER/Minderbetraege/Sonstige_Korrekturen", shortfallOtherCorrections},
    {"/ER/Minderbetraege/Summenfelder", shortfallTotalAndResult},
};

}  // namespace

// Gives access to the field tables of /ER, in the same order as the groups in containers.cpp. Each
// path used here has a row of the same spelling there, so rename both together. The nodes /ER,
// /ER/Mehrbetraege and /ER/Minderbetraege have no entry because they hold no fields of their own.
// A new field array has no effect until it is also added to the list of groups.
std::span<const FieldTable> erFields() {
    // The array lives in static storage, so callers may keep the span; its length follows the
    // number of entries.
    return groups;
}

}  // namespace kalvo_77_2017::tables
