/*
 * Describes the asset fields of the form part AVEUER as constant rows under a single path. Each
 * row is either a repeated field with `maxRows` 99 and no `sbKz`, or a field with an `sbKz` and no
 * `maxRows`, such as a total. Rows for designation, cost and the like come from shared label
 * constants; a label is written out where the text is special, mostly because it names the line of
 * Anlage EÜR that takes the amount. The rows are grouped by kind of asset and are not sorted by
 * id: 6007326 stands between 6007311 and 6007312, and 6007224 follows 6017399.
 */
#include "rules/frame/tables/field_rows.h"
#include "rules/frame/tables/fields.h"

namespace kalvo_77_2017::tables {
namespace {

// clang-format off
constexpr MetaFeldBeschreibung assets[] = {
    // Land
    {.id = "6007011", .format = &text999, .maxRows = 99, .line = "3", .label = designation},
    {.id = "6007012", .format = &amount, .maxRows = 99, .line = "3", .label = cost},
    {.id = "6007013", .format = &amount, .sbKz = {"40", "100"}, .line = "3", .label = costTotal},
    {.id = "6007014", .format = &amount, .maxRows = 99, .line = "3", .label = openingValue},
    {.id = "6007015", .format = &amount, .sbKz = {"40", "101"}, .line = "3", .label = openingValueTotal},
    {.id = "6007016", .format = &signedAmount, .maxRows = 99, .line = "3", .label = additions},
    {.id = "6007017", .format = &signedAmount, .sbKz = {"40", "102"}, .line = "3", .label = additionsTotal},
    {.id = "6007020", .format = &amount, .maxRows = 99, .line = "3", .label = disposals},
    {.id = "6007021", .format = &amount, .sbKz = {"40", "105"}, .line = "3", .label = disposalsTotal},
    {.id = "6007022", .format = &amount, .maxRows = 99, .line = "3", .label = closingValue},
    {.id = "6007023", .format = &amount, .sbKz = {"40", "106"}, .line = "3", .label = closingValueTotal},

    // Buildings
    {.id = "6007031", .format = &text999, .maxRows = 99, .line = "4", .label = designation},
    {.id = "6007032", .format = &amount, .maxRows = 99, .line = "4", .label = cost},
    {.id = "6007033", .format = &amount, .sbKz = {"40", "110"}, .line = "4", .label = costTotal},
    {.id = "6007034", .format = &amount, .maxRows = 99, .line = "4", .label = openingValue},
    {.id = "6007035", .format = &amount, .sbKz = {"40", "111"}, .line = "4", .label = openingValueTotal},
    {.id = "6007036", .format = &signedAmount, .maxRows = 99, .line = "4", .label = additions},
    {.id = "6007037", .format = &signedAmount, .sbKz = {"40", "112"}, .line = "4", .label = additionsTotal},
    {.id = "6007038", .format = &amount, .maxRows = 99, .line = "4", .label = depreciation},
    {.id = "6007039", .format = &amount, .sbKz = {"40", "114"}, .line = "4", .label = depreciationTotal},
    {.id = "6007040", .format = &amount, .maxRows = 99, .line = "4", .label = disposals},
    {.id = "6007041", .format = &amount, .sbKz = {"40", "115"}, .line = "4", .label = disposalsTotal},
    {.id = "6007042", .format = &amount, .maxRows = 99, .line = "4", .label = closingValue},
    {.id = "6007043", .format = &amount, .sbKz = {"40", "116"}, .line = "4", .label = closingValueTotal},

    // Other land rights
    {.id = "6007051", .format = &text999, .maxRows = 99, .line = "5", .label = designation},
    {.id = "6007052", .format = &amount, .maxRows = 99, .line = "5", .label = cost},
    {.id = "6007053", .format = &amount, .sbKz = {"40", "120"}, .line = "5", .label = costTotal},
    {.id = "6007054", .format = &amount, .maxRows = 99, .line = "5", .label = openingValue},
    {.id = "6007055", .format = &amount, .sbKz = {"40", "121"}, .line = "5", .label = openingValueTotal},
    {.id = "6007056", .format = &signedAmount, .maxRows = 99, .line = "5", .label = additions},
    {.id = "6007057", .format = &signedAmount, .sbKz = {"40", "122"}, .line = "5", .label = additionsTotal},
    {.id = "6007058", .format = &amount, .maxRows = 99, .line = "5", .label = depreciation},
    {.id = "6007059", .format = &amount, .sbKz = {"40", "124"}, .line = "5", .label = depreciationTotal},
    {.id = "6007060", .format = &amount, .maxRows = 99, .line = "5", .label = disposals},
    {.id = "6007061", .format = &amount, .sbKz = {"40", "125"}, .line = "5", .label = disposalsTotal},
    {.id = "6007062", .format = &amount, .maxRows = 99, .line = "5", .label = closingValue},
    {.id = "6007063", .format = &amount, .sbKz = {"40", "126"}, .line = "5", .label = closingValueTotal},

    // Depreciation of all land and buildings
    {.id = "6007071", .format = &amount, .sbKz = {"40", "190"}, .line = "6",
     .label = "Summe AfA aller Grundstücke/grundstücksgleichen Rechte (Übertrag in Zeile 28 der Anlage EÜR)"},

    // Home office: land
    {.id = "6007111", .format = &text999, .maxRows = 99, .line = "7", .label = designation},
    {.id = "6007112", .format = &amount, .maxRows = 99, .line = "7", .label = cost},
    {.id = "6007113", .format = &amount, .sbKz = {"40", "200"}, .line = "7", .label = costTotal},
    {.id = "6007114", .format = &amount, .maxRows = 99, .line = "7", .label = openingValue},
    {.id = "6007115", .format = &amount, .sbKz = {"40", "201"}, .line = "7", .label = openingValueTotal},
    {.id = "6007116", .format = &signedAmount, .maxRows = 99, .line = "7", .label = additions},
    {.id = "6007117", .format = &signedAmount, .sbKz = {"40", "202"}, .line = "7", .label = additionsTotal},
    {.id = "6007120", .format = &amount, .maxRows = 99, .line = "7", .label = disposals},
    {.id = "6007121", .format = &amount, .sbKz = {"40", "205"}, .line = "7", .label = disposalsTotal},
    {.id = "6007122", .format = &amount, .maxRows = 99, .line = "7", .label = closingValue},
    {.id = "6007123", .format = &amount, .sbKz = {"40", "206"}, .line = "7", .label = closingValueTotal},

    // Home office: building
    {.id = "6007131", .format = &text999, .maxRows = 99, .line = "8", .label = designation},
    {.id = "6007132", .format = &amount, .maxRows = 99, .line = "8", .label = cost},
    {.id = "6007133", .format = &amount, .sbKz = {"40", "210"}, .line = "8", .label = costTotal},
    {.id = "6007134", .format = &amount, .maxRows = 99, .line = "8", .label = openingValue},
    {.id = "6007135", .format = &amount, .sbKz = {"40", "211"}, .line = "8", .label = openingValueTotal},
    {.id = "6007136", .format = &signedAmount, .maxRows = 99, .line = "8", .label = additions},
    {.id = "6007137", .format = &signedAmount, .sbKz = {"40", "212"}, .line = "8", .label = additionsTotal},
    {.id = "6007138", .format = &amount, .maxRows = 99, .line = "8", .label = depreciation},
    {.id = "6007139", .format = &amount, .sbKz = {"40", "214"}, .line = "8",
     .label = "Summe AfA (zu erfassen in Zeile 56 der Anlage EÜR)"},
    {.id = "6007140", .format = &amount, .maxRows = 99, .line = "8", .label = disposals},
    {.id = "6007141", .format = &amount, .sbKz = {"40", "215"}, .line = "8", .label = disposalsTotal},
    {.id = "6007142", .format = &amount, .maxRows = 99, .line = "8", .label = closingValue},
    {.id = "6007143", .format = &amount, .sbKz = {"40", "216"}, .line = "8", .label = closingValueTotal},

    // Motor vehicles
    {.id = "6007311", .format = &text999, .maxRows = 99, .line = "10", .label = designation},
    {.id = "6007326", .format = &date, .maxRows = 99, .line = "10", .label = acquisitionDate},
    {.id = "6007312", .format = &amount, .maxRows = 99, .line = "10", .label = cost},
    {.id = "6007313", .format = &amount, .sbKz = {"40", "400"}, .line = "10", .label = costTotal},
    {.id = "6007314", .format = &amount, .maxRows = 99, .line = "10", .label = openingValue},
    {.id = "6007315", .format = &amount, .sbKz = {"40", "401"}, .line = "10", .label = openingValueTotal},
    {.id = "6007316", .format = &signedAmount, .maxRows = 99, .line = "10", .label = additions},
    {.id = "6007317", .format = &signedAmount, .sbKz = {"40", "402"}, .line = "10", .label = additionsTotal},
    {.id = "6007318", .format = &amount, .maxRows = 99, .line = "10", .label = specialDepreciation},
    {.id = "6007319", .format = &amount, .sbKz = {"40", "403"}, .line = "10", .label = specialDepreciationTotal},
    {.id = "6007320", .format = &amount, .maxRows = 99, .line = "10", .label = depreciation},
    {.id = "6007321", .format = &amount, .sbKz = {"40", "404"}, .line = "10", .label = depreciationTotal},
    {.id = "6007322", .format = &amount, .maxRows = 99, .line = "10", .label = disposals},
    {.id = "6007323", .format = &amount, .sbKz = {"40", "405"}, .line = "10", .label = disposalsTotal},
    {.id = "6007324", .format = &amount, .maxRows = 99, .line = "10", .label = closingValue},
    {.id = "6007325", .format = &amount, .sbKz = {"40", "406"}, .line = "10", .label = closingValueTotal},

    // Office equipment
    {.id = "6007331", .format = &text999, .maxRows = 99, .line = "11", .label = designation},
    {.id = "6007346", .format = &date, .maxRows = 99, .line = "11", .label = acquisitionDate},
    {.id = "6007332", .format = &amount, .maxRows = 99, .line = "11", .label = cost},
    {.id = "6007333", .format = &amount, .sbKz = {"40", "410"}, .line = "11", .label = costTotal},
    {.id = "6007334", .format = &amount, .maxRows = 99, .line = "11", .label = openingValue},
    {.id = "6007335", .format = &amount, .sbKz = {"40", "411"}, .line = "11", .label = openingValueTotal},
    {.id = "6007336", .format = &signedAmount, .maxRows = 99, .line = "11", .label = additions},
    {.id = "6007337", .format = &signedAmount, .sbKz = {"40", "412"}, .line = "11", .label = additionsTotal},
    {.id = "6007338", .format = &amount, .maxRows = 99, .line = "11", .label = specialDepreciation},
    {.id = "6007339", .format = &amount, .sbKz = {"40", "413"}, .line = "11", .label = specialDepreciationTotal},
    {.id = "6007340", .format = &amount, .maxRows = 99, .line = "11", .label = depreciation},
    {.id = "6007341", .format = &amount, .sbKz = {"40", "414"}, .line = "11", .label = depreciationTotal},
    {.id = "6007342", .format = &amount, .maxRows = 99, .line = "11", .label = disposals},
    {.id = "6007343", .format = &amount, .sbKz = {"40", "415"}, .line = "11", .label = disposalsTotal},
    {.id = "6007344", .format = &amount, .maxRows = 99, .line = "11", .label = closingValue},
    {.id = "6007345", .format = &amount, .sbKz = {"40", "416"}, .line = "11", .label = closingValueTotal},

    // Other movable assets
    {.id = "6007351", .format = &text999, .maxRows = 99, .line = "12", .label = designation},
    {.id = "6007366", .format = &date, .maxRows = 99, .line = "12", .label = acquisitionDate},
    {.id = "6007352", .format = &amount, .maxRows = 99, .line = "12", .label = cost},
    {.id = "6007353", .format = &amount, .sbKz = {"40", "420"}, .line = "12", .label = costTotal},
    {.id = "6007354", .format = &amount, .maxRows = 99, .line = "12", .label = openingValue},
    {.id = "6007355", .format = &amount, .sbKz = {"40", "421"}, .line = "12", .label = openingValueTotal},
    {.id = "6007356", .format = &signedAmount, .maxRows = 99, .line = "12", .label = additions},
    {.id = "6007357", .format = &signedAmount, .sbKz = {"40", "422"}, .line = "12", .label = additionsTotal},
    {.id = "6007358", .format = &amount, .maxRows = 99, .line = "12", .label = specialDepreciation},
    {.id = "6007359", .format = &amount, .sbKz = {"40", "423"}, .line = "12", .label = specialDepreciationTotal},
    {.id = "6007360", .format = &signedAmount, .maxRows = 99, .line = "12", .label = depreciation},
    {.id = "6007361", .format = &signedAmount, .sbKz = {"40", "424"}, .line = "12", .label = depreciationTotal},
    {.id = "6007362", .format = &amount, .maxRows = 99, .line = "12", .label = disposals},
    {.id = "6007363", .format = &amount, .sbKz = {"40", "425"}, .line = "12", .label = disposalsTotal},
    {.id = "6007364", .format = &amount, .maxRows = 99, .line = "12", .label = closingValue},
    {.id = "6007365", .format = &amount, .sbKz = {"40", "426"}, .line = "12", .label = closingValueTotal},

    // Depreciation of all movable assets
    {.id = "6007371", .format = &amount, .sbKz = {"40", "480"}, .line = "13",
     .label = "Summe Sonderabschreibung nach § 7g Absatz 5 und 6 EStG aller beweglichen Wirtschaftsgüter (Übertrag "
              "in Zeile 31 der Anlage EÜR)"},
    {.id = "6007372", .format = &signedAmount, .sbKz = {"40", "490"}, .line = "13",
     .label = "Summe AfA aller beweglichen Wirtschaftsgüter (Übertrag in Zeile 30 der Anlage EÜR)"},

    // Collective item of 2017
    {.id = "6007381", .format = &text999, .maxRows = 99, .line = "14", .label = designation},
    {.id = "6007384", .format = &amount, .maxRows = 99, .line = "14", .label = additions},
    {.id = "6007385", .format = &amount, .maxRows = 99, .line = "14", .label = release},
    {.id = "6007386", .format = &amount, .maxRows = 99, .line = "14", .label = closingValue},
    {.id = "6007393", .format = &amount, .sbKz = {"40", "432"}, .line = "14", .label = additionsTotal},
    {.id = "6007394", .format = &amount, .sbKz = {"40", "434"}, .line = "14", .label = "Summe Auflösungsbetrag"},
    {.id = "6007395", .format = &amount, .sbKz = {"40", "436"}, .line = "14", .label = closingValueTotal},

    // Shares in companies
    {.id = "6007411", .format = &text999, .maxRows = 99, .line = "20", .label = designation},
    {.id = "6007412", .format = &amount, .maxRows = 99, .line = "20", .label = cost},
    {.id = "6007413", .format = &amount, .sbKz = {"40", "500"}, .line = "20", .label = costTotal},
    {.id = "6007414", .format = &amount, .maxRows = 99, .line = "20", .label = openingValue},
    {.id = "6007415", .format = &amount, .sbKz = {"40", "501"}, .line = "20", .label = openingValueTotal},
    {.id = "6007416", .format = &signedAmount, .maxRows = 99, .line = "20", .label = additions},
    {.id = "6007417", .format = &signedAmount, .sbKz = {"40", "502"}, .line = "20", .label = additionsTotal},
    {.id = "6007420", .format = &amount, .maxRows = 99, .line = "20", .label = disposals},
    {.id = "6007421", .format = &amount, .sbKz = {"40", "505"}, .line = "20", .label = disposalsTotal},
    {.id = "6007422", .format = &amount, .maxRows = 99, .line = "20", .label = closingValue},
    {.id = "6007423", .format = &amount, .sbKz = {"40", "506"}, .line = "20", .label = closingValueTotal},

    // Other financial assets
    {.id = "6007431", .format = &text999, .maxRows = 99, .line = "21", .label = designation},
    {.id = "6007432", .format = &amount, .maxRows = 99, .line = "21", .label = cost},
    {.id = "6007433", .format = &amount, .sbKz = {"40", "510"}, .line = "21", .label = costTotal},
    {.id = "6007434", .format = &amount, .maxRows = 99, .line = "21", .label = openingValue},
    {.id = "6007435", .format = &amount, .sbKz = {"40", "511"}, .line = "21", .label = openingValueTotal},
    {.id = "6007436", .format = &signedAmount, .maxRows = 99, .line = "21", .label = additions},
    {.id = "6007437", .format = &signedAmount, .sbKz = {"40", "512"}, .line = "21", .label = additionsTotal},
    {.id = "6007440", .format = &amount, .maxRows = 99, .line = "21", .label = disposals},
    {.id = "6007441", .format = &amount, .sbKz = {"40", "515"}, .line = "21", .label = disposalsTotal},
    {.id = "6007442", .format = &amount, .maxRows = 99, .line = "21", .label = closingValue},
    {.id = "6007443", .format = &amount, .sbKz = {"40", "516"}, .line = "21", .label = closingValueTotal},

    // Current assets
    {.id = "6007511", .format = &text999, .maxRows = 99, .line = "22", .label = designation},
    {.id = "6007512", .format = &amount, .maxRows = 99, .line = "22", .label = cost},
    {.id = "6007513", .format = &amount, .sbKz = {"40", "600"}, .line = "22", .label = costTotal},
    {.id = "6007514", .format = &signedAmount, .maxRows = 99, .line = "22", .label = additions},
    {.id = "6007515", .format = &signedAmount, .sbKz = {"40", "602"}, .line = "22", .label = additionsTotal},
    {.id = "6007516", .format = &amount, .maxRows = 99, .line = "22", .label = disposals},
    {.id = "6007517", .format = &amount, .sbKz = {"40", "605"}, .line = "22",
     .label = "Summe Abgänge (zu erfassen in Zeile 25 der Anlage EÜR)"},
    {.id = "6007518", .format = &amount, .maxRows = 99, .line = "22", .label = closingValue},
    {.id = "6007519", .format = &amount, .sbKz = {"40", "606"}, .line = "22", .label = closingValueTotal},

    // Collective item of 2016
    {.id = "6017391", .format = &amount, .sbKz = {"40", "440"}, .line = "15", .label = cost},
    {.id = "6017392", .format = &amount, .sbKz = {"40", "441"}, .line = "15", .label = openingValue},
    {.id = "6017393", .format = &amount, .sbKz = {"40", "444"}, .line = "15", .label = release},
    {.id = "6017394", .format = &amount, .sbKz = {"40", "446"}, .line = "15", .label = closingValue},

    // Release of all collective items
    {.id = "6017399", .format = &amount, .sbKz = {"40", "499"}, .line = "19",
     .label = "Gesamtsumme Auflösungsbeträge (Übertrag in Zeile 34 der Anlage EÜR)"},

    // Intangible assets: totals
    {.id = "6007224", .format = &amount, .sbKz = {"40", "320"}, .line = "9", .label = costTotal},
    {.id = "6007225", .format = &amount, .sbKz = {"40", "321"}, .line = "9", .label = openingValueTotal},
    {.id = "6007226", .format = &signedAmount, .sbKz = {"40", "322"}, .line = "9", .label = additionsTotal},
    {.id = "6007227", .format = &amount, .sbKz = {"40", "324"}, .line = "9",
     .label = "Summe AfA (Übertrag in Zeile 29 der Anlage EÜR)"},
    {.id = "6007228", .format = &amount, .sbKz = {"40", "325"}, .line = "9", .label = disposalsTotal},
    {.id = "6007229", .format = &amount, .sbKz = {"40", "326"}, .line = "9", .label = closingValueTotal},

    // Collective items of 2015, 2014 and 2013
    {.id = "6017395", .format = &amount, .sbKz = {"40", "450"}, .line = "16", .label = cost},
    {.id = "6017396", .format = &amount, .sbKz = {"40", "451"}, .line = "16", .label = openingValue},
    {.id = "6017397", .format = &amount, .sbKz = {"40", "454"}, .line = "16", .label = release},
    {.id = "6017398", .format = &amount, .sbKz = {"40", "456"}, .line = "16", .label = closingValue},
    {.id = "6017400", .format = &amount, .sbKz = {"40", "460"}, .line = "17", .label = cost},
    {.id = "6017401", .format = &amount, .sbKz = {"40", "461"}, .line = "17", .label = openingValue},
    {.id = "6017402", .format = &amount, .sbKz = {"40", "464"}, .line = "17", .label = release},
    {.id = "6017403", .format = &amount, .sbKz = {"40", "466"}, .line = "17", .label = closingValue},
    {.id = "6017404", .format = &amount, .sbKz = {"40", "470"}, .line = "18", .label = cost},
    {.id = "6017405", .format = &amount, .sbKz = {"40", "471"}, .line = "18", .label = openingValue},
    {.id = "6017406", .format = &amount, .sbKz = {"40", "474"}, .line = "18", .label = release},

    // Intangible assets: rows
    {.id = "6007244", .format = &text999, .maxRows = 99, .line = "9", .label = designation},
    {.id = "6007245", .format = &amount, .maxRows = 99, .line = "9", .label = cost},
    {.id = "6007246", .format = &amount, .maxRows = 99, .line = "9", .label = openingValue},
    {.id = "6007247", .format = &signedAmount, .maxRows = 99, .line = "9", .label = additions},
    {.id = "6007248", .format = &amount, .maxRows = 99, .line = "9", .label = depreciation},
    {.id = "6007249", .format = &amount, .maxRows = 99, .line = "9", .label = disposals},
    {.id = "6007250", .format = &amount, .maxRows = 99, .line = "9", .label = closingValue},
};
// clang-format on

constexpr FieldTable groups[] = {
    {"/AVEUER/AnlEÜRAnlV811", assets},
};

}  // namespace

std::span<const FieldTable> aveuerFields() {
    return groups;
}

}  // namespace kalvo_77_2017::tables
