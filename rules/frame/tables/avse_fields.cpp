/*
 * Describes the fields of the form part AVSE as constant rows in two groups, each with its own
 * path: the person concerned, then the assets. The person's fields occur once, so they have no
 * `maxRows`, and the name and the tax office number are marked mandatory in their form through
 * `traits`; the tax office number also has no `sbKz`. The asset rows carry no traits and follow
 * the same layout as those of AVEUER. `avseFields` returns both groups together.
 */
#include "rules/frame/tables/field_rows.h"
#include "rules/frame/tables/fields.h"

namespace kalvo_77_2017::tables {
namespace {

// clang-format off
constexpr MetaFeldBeschreibung partner[] = {
    {.id = "6500001", .format = &text25, .sbKz = {"56", "010"}, .line = "4", .traits = &mandatoryInItsForm,
     .label = "Name des Beteiligten"},
    {.id = "6500002", .format = &taxNumber, .sbKz = {"56", "012"}, .line = "5", .label = "Steuernummer"},
    {.id = "6500003", .format = &taxOffice, .line = "5", .traits = &mandatoryInItsForm,
     .label = "Bundesfinanzamtsnummer"},
    {.id = "6500004", .format = &taxId, .sbKz = {"56", "014"}, .line = "5", .label = "Identifikationsnummer"},
};

constexpr MetaFeldBeschreibung assets[] = {
    // Land
    {.id = "6507011", .format = &text999, .maxRows = 99, .line = "6", .label = designation},
    {.id = "6507012", .format = &amount, .maxRows = 99, .line = "6", .label = cost},
    {.id = "6507013", .format = &amount, .sbKz = {"56", "100"}, .line = "6", .label = costTotal},
    {.id = "6507014", .format = &amount, .maxRows = 99, .line = "6", .label = openingValue},
    {.id = "6507015", .format = &amount, .sbKz = {"56", "101"}, .line = "6", .label = openingValueTotal},
    {.id = "6507016", .format = &signedAmount, .maxRows = 99, .line = "6", .label = additions},
    {.id = "6507017", .format = &signedAmount, .sbKz = {"56", "102"}, .line = "6", .label = additionsTotal},
    {.id = "6507020", .format = &amount, .maxRows = 99, .line = "6", .label = disposals},
    {.id = "6507021", .format = &amount, .sbKz = {"56", "105"}, .line = "6", .label = disposalsTotal},
    {.id = "6507022", .format = &amount, .maxRows = 99, .line = "6", .label = closingValue},
    {.id = "6507023", .format = &amount, .sbKz = {"56", "106"}, .line = "6", .label = closingValueTotal},

    // Buildings
    {.id = "6507031", .format = &text999, .maxRows = 99, .line = "7", .label = designation},
    {.id = "6507032", .format = &amount, .maxRows = 99, .line = "7", .label = cost},
    {.id = "6507033", .format = &amount, .sbKz = {"56", "110"}, .line = "7", .label = costTotal},
    {.id = "6507034", .format = &amount, .maxRows = 99, .line = "7", .label = openingValue},
    {.id = "6507035", .format = &amount, .sbKz = {"56", "111"}, .line = "7", .label = openingValueTotal},
    {.id = "6507036", .format = &signedAmount, .maxRows = 99, .line = "7", .label = additions},
    {.id = "6507037", .format = &signedAmount, .sbKz = {"56", "112"}, .line = "7", .label = additionsTotal},
    {.id = "6507038", .format = &amount, .maxRows = 99, .line = "7", .label = depreciationOrRelease},
    {.id = "6507039", .format = &amount, .sbKz = {"56", "114"}, .line = "7", .label = depreciationOrReleaseTotal},
    {.id = "6507040", .format = &amount, .maxRows = 99, .line = "7", .label = disposals},
    {.id = "6507041", .format = &amount, .sbKz = {"56", "115"}, .line = "7", .label = disposalsTotal},
    {.id = "6507042", .format = &amount, .maxRows = 99, .line = "7", .label = closingValue},
    {.id = "6507043", .format = &amount, .sbKz = {"56", "116"}, .line = "7", .label = closingValueTotal},

    // Other land rights
    {.id = "6507051", .format = &text999, .maxRows = 99, .line = "8", .label = designation},
    {.id = "6507052", .format = &amount, .maxRows = 99, .line = "8", .label = cost},
    {.id = "6507053", .format = &amount, .sbKz = {"56", "120"}, .line = "8", .label = costTotal},
    {.id = "6507054", .format = &amount, .maxRows = 99, .line = "8", .label = openingValue},
    {.id = "6507055", .format = &amount, .sbKz = {"56", "121"}, .line = "8", .label = openingValueTotal},
    {.id = "6507056", .format = &signedAmount, .maxRows = 99, .line = "8", .label = additions},
    {.id = "6507057", .format = &signedAmount, .sbKz = {"56", "122"}, .line = "8", .label = additionsTotal},
    {.id = "6507058", .format = &amount, .maxRows = 99, .line = "8", .label = depreciationOrRelease},
    {.id = "6507059", .format = &amount, .sbKz = {"56", "124"}, .line = "8", .label = depreciationOrReleaseTotal},
    {.id = "6507060", .format = &amount, .maxRows = 99, .line = "8", .label = disposals},
    {.id = "6507061", .format = &amount, .sbKz = {"56", "125"}, .line = "8", .label = disposalsTotal},
    {.id = "6507062", .format = &amount, .maxRows = 99, .line = "8", .label = closingValue},
    {.id = "6507063", .format = &amount, .sbKz = {"56", "126"}, .line = "8", .label = closingValueTotal},

    // Depreciation of all land and buildings
    {.id = "6507071", .format = &amount, .sbKz = {"56", "190"}, .line = "9",
     .label = "Summe AfA aller Grundstücke/grundstücksgleichen Rechte (Übertrag in Zeile 23 der Anlage SE)"},

    // Home office: land
    {.id = "6507111", .format = &text999, .maxRows = 99, .line = "10", .label = designation},
    {.id = "6507112", .format = &amount, .maxRows = 99, .line = "10", .label = cost},
    {.id = "6507113", .format = &amount, .sbKz = {"56", "200"}, .line = "10", .label = costTotal},
    {.id = "6507114", .format = &amount, .maxRows = 99, .line = "10", .label = openingValue},
    {.id = "6507115", .format = &amount, .sbKz = {"56", "201"}, .line = "10", .label = openingValueTotal},
    {.id = "6507116", .format = &signedAmount, .maxRows = 99, .line = "10", .label = additions},
    {.id = "6507117", .format = &signedAmount, .sbKz = {"56", "202"}, .line = "10", .label = additionsTotal},
    {.id = "6507120", .format = &amount, .maxRows = 99, .line = "10", .label = disposals},
    {.id = "6507121", .format = &amount, .sbKz = {"56", "205"}, .line = "10", .label = disposalsTotal},
    {.id = "6507122", .format = &amount, .maxRows = 99, .line = "10", .label = closingValue},
    {.id = "6507123", .format = &amount, .sbKz = {"56", "206"}, .line = "10", .label = closingValueTotal},

    // Home office: building
    {.id = "6507131", .format = &text999, .maxRows = 99, .line = "11", .label = designation},
    {.id = "6507132", .format = &amount, .maxRows = 99, .line = "11", .label = cost},
    {.id = "6507133", .format = &amount, .sbKz = {"56", "210"}, .line = "11", .label = costTotal},
    {.id = "6507134", .format = &amount, .maxRows = 99, .line = "11", .label = openingValue},
    {.id = "6507135", .format = &amount, .sbKz = {"56", "211"}, .line = "11", .label = openingValueTotal},
    {.id = "6507136", .format = &signedAmount, .maxRows = 99, .line = "11", .label = additions},
    {.id = "6507137", .format = &signedAmount, .sbKz = {"56", "212"}, .line = "11", .label = additionsTotal},
    {.id = "6507138", .format = &amount, .maxRows = 99, .line = "11", .label = depreciationOrRelease},
    {.id = "6507139", .format = &amount, .sbKz = {"56", "214"}, .line = "11",
     .label = "Summe AfA/Auflösungsbetrag (zu erfassen in Zeile 56 der Anlage SE)"},
    {.id = "6507140", .format = &amount, .maxRows = 99, .line = "11", .label = disposals},
    {.id = "6507141", .format = &amount, .sbKz = {"56", "215"}, .line = "11", .label = disposalsTotal},
    {.id = "6507142", .format = &amount, .maxRows = 99, .line = "11", .label = closingValue},
    {.id = "6507143", .format = &amount, .sbKz = {"56", "216"}, .line = "11", .label = closingValueTotal},

    // Motor vehicles
    {.id = "6507311", .format = &text999, .maxRows = 99, .line = "13", .label = designation},
    {.id = "6507326", .format = &date, .maxRows = 99, .line = "13", .label = acquisitionDate},
    {.id = "6507312", .format = &amount, .maxRows = 99, .line = "13", .label = cost},
    {.id = "6507313", .format = &amount, .sbKz = {"56", "400"}, .line = "13", .label = costTotal},
    {.id = "6507314", .format = &amount, .maxRows = 99, .line = "13", .label = openingValue},
    {.id = "6507315", .format = &amount, .sbKz = {"56", "401"}, .line = "13", .label = openingValueTotal},
    {.id = "6507316", .format = &signedAmount, .maxRows = 99, .line = "13", .label = additions},
    {.id = "6507317", .format = &signedAmount, .sbKz = {"56", "402"}, .line = "13", .label = additionsTotal},
    {.id = "6507318", .format = &amount, .maxRows = 99, .line = "13", .label = specialDepreciation},
    {.id = "6507319", .format = &amount, .sbKz = {"56", "403"}, .line = "13", .label = specialDepreciationTotal},
    {.id = "6507320", .format = &amount, .maxRows = 99, .line = "13", .label = depreciationOrRelease},
    {.id = "6507321", .format = &amount, .sbKz = {"56", "404"}, .line = "13", .label = depreciationOrReleaseTotal},
    {.id = "6507322", .format = &amount, .maxRows = 99, .line = "13", .label = disposals},
    {.id = "6507323", .format = &amount, .sbKz = {"56", "405"}, .line = "13", .label = disposalsTotal},
    {.id = "6507324", .format = &amount, .maxRows = 99, .line = "13", .label = closingValue},
    {.id = "6507325", .format = &amount, .sbKz = {"56", "406"}, .line = "13", .label = closingValueTotal},

    // Office equipment
    {.id = "6507331", .format = &text999, .maxRows = 99, .line = "14", .label = designation},
    {.id = "6507346", .format = &date, .maxRows = 99, .line = "14", .label = acquisitionDate},
    {.id = "6507332", .format = &amount, .maxRows = 99, .line = "14", .label = cost},
    {.id = "6507333", .format = &amount, .sbKz = {"56", "410"}, .line = "14", .label = costTotal},
    {.id = "6507334", .format = &amount, .maxRows = 99, .line = "14", .label = openingValue},
    {.id = "6507335", .format = &amount, .sbKz = {"56", "411"}, .line = "14", .label = openingValueTotal},
    {.id = "6507336", .format = &signedAmount, .maxRows = 99, .line = "14", .label = additions},
    {.id = "6507337", .format = &signedAmount, .sbKz = {"56", "412"}, .line = "14", .label = additionsTotal},
    {.id = "6507338", .format = &amount, .maxRows = 99, .line = "14", .label = specialDepreciation},
    {.id = "6507339", .format = &amount, .sbKz = {"56", "413"}, .line = "14", .label = specialDepreciationTotal},
    {.id = "6507340", .format = &amount, .maxRows = 99, .line = "14", .label = depreciationOrRelease},
    {.id = "6507341", .format = &amount, .sbKz = {"56", "414"}, .line = "14", .label = depreciationOrReleaseTotal},
    {.id = "6507342", .format = &amount, .maxRows = 99, .line = "14", .label = disposals},
    {.id = "6507343", .format = &amount, .sbKz = {"56", "415"}, .line = "14", .label = disposalsTotal},
    {.id = "6507344", .format = &amount, .maxRows = 99, .line = "14", .label = closingValue},
    {.id = "6507345", .format = &amount, .sbKz = {"56", "416"}, .line = "14", .label = closingValueTotal},

    // Other movable assets
    {.id = "6507351", .format = &text999, .maxRows = 99, .line = "15", .label = designation},
    {.id = "6507366", .format = &date, .maxRows = 99, .line = "15", .label = acquisitionDate},
    {.id = "6507352", .format = &amount, .maxRows = 99, .line = "15", .label = cost},
    {.id = "6507353", .format = &amount, .sbKz = {"56", "420"}, .line = "15", .label = costTotal},
    {.id = "6507354", .format = &amount, .maxRows = 99, .line = "15", .label = openingValue},
    {.id = "6507355", .format = &amount, .sbKz = {"56", "421"}, .line = "15", .label = openingValueTotal},
    {.id = "6507356", .format = &signedAmount, .maxRows = 99, .line = "15", .label = additions},
    {.id = "6507357", .format = &signedAmount, .sbKz = {"56", "422"}, .line = "15", .label = additionsTotal},
    {.id = "6507358", .format = &amount, .maxRows = 99, .line = "15", .label = specialDepreciation},
    {.id = "6507359", .format = &amount, .sbKz = {"56", "423"}, .line = "15", .label = specialDepreciationTotal},
    {.id = "6507360", .format = &signedAmount, .maxRows = 99, .line = "15", .label = depreciationOrRelease},
    {.id = "6507361", .format = &signedAmount, .sbKz = {"56", "424"}, .line = "15",
     .label = depreciationOrReleaseTotal},
    {.id = "6507362", .format = &amount, .maxRows = 99, .line = "15", .label = disposals},
    {.id = "6507363", .format = &amount, .sbKz = {"56", "425"}, .line = "15", .label = disposalsTotal},
    {.id = "6507364", .format = &amount, .maxRows = 99, .line = "15", .label = closingValue},
    {.id = "6507365", .format = &amount, .sbKz = {"56", "426"}, .line = "15", .label = closingValueTotal},

    // Depreciation of all movable assets
    {.id = "6507371", .format = &amount, .sbKz = {"56", "480"}, .line = "16",
     .label = "Summe Sonderabschreibung nach § 7g Absatz 5 und 6 EStG aller beweglichen Wirtschaftsgüter (Übertrag "
              "in Zeile 31 der Anlage SE)"},
    {.id = "6507372", .format = &signedAmount, .sbKz = {"56", "490"}, .line = "16",
     .label = "Summe AfA/Auflösungsbetrag aller beweglichen Wirtschaftsgüter (Übertrag in Zeile 25 der Anlage SE)"},

    // Collective item of 2017
    {.id = "6507381", .format = &text999, .maxRows = 99, .line = "21", .label = designation},
    {.id = "6507384", .format = &amount, .maxRows = 99, .line = "21", .label = additions},
    {.id = "6507385", .format = &amount, .maxRows = 99, .line = "21", .label = depreciationOrRelease},
    {.id = "6507386", .format = &amount, .maxRows = 99, .line = "21", .label = closingValue},
    {.id = "6507393", .format = &amount, .sbKz = {"56", "432"}, .line = "21", .label = additionsTotal},
    {.id = "6507394", .format = &amount, .sbKz = {"56", "434"}, .line = "21", .label = depreciationOrReleaseTotal},
    {.id = "6507395", .format = &amount, .sbKz = {"56", "436"}, .line = "21", .label = closingValueTotal},

    // Shares in companies
    {.id = "6507411", .format = &text999, .maxRows = 99, .line = "27", .label = designation},
    {.id = "6507412", .format = &amount, .maxRows = 99, .line = "27", .label = cost},
    {.id = "6507413", .format = &amount, .sbKz = {"56", "500"}, .line = "27", .label = costTotal},
    {.id = "6507414", .format = &amount, .maxRows = 99, .line = "27", .label = openingValue},
    {.id = "6507415", .format = &amount, .sbKz = {"56", "501"}, .line = "27", .label = openingValueTotal},
    {.id = "6507416", .format = &signedAmount, .maxRows = 99, .line = "27", .label = additions},
    {.id = "6507417", .format = &signedAmount, .sbKz = {"56", "502"}, .line = "27", .label = additionsTotal},
    {.id = "6507420", .format = &amount, .maxRows = 99, .line = "27", .label = disposals},
    {.id = "6507421", .format = &amount, .sbKz = {"56", "505"}, .line = "27", .label = disposalsTotal},
    {.id = "6507422", .format = &amount, .maxRows = 99, .line = "27", .label = closingValue},
    {.id = "6507423", .format = &amount, .sbKz = {"56", "506"}, .line = "27", .label = closingValueTotal},

    // Other financial assets
    {.id = "6507431", .format = &text999, .maxRows = 99, .line = "28", .label = designation},
    {.id = "6507432", .format = &amount, .maxRows = 99, .line = "28", .label = cost},
    {.id = "6507433", .format = &amount, .sbKz = {"56", "510"}, .line = "28", .label = costTotal},
    {.id = "6507434", .format = &amount, .maxRows = 99, .line = "28", .label = openingValue},
    {.id = "6507435", .format = &amount, .sbKz = {"56", "511"}, .line = "28", .label = openingValueTotal},
    {.id = "6507436", .format = &signedAmount, .maxRows = 99, .line = "28", .label = additions},
    {.id = "6507437", .format = &signedAmount, .sbKz = {"56", "512"}, .line = "28", .label = additionsTotal},
    {.id = "6507440", .format = &amount, .maxRows = 99, .line = "28", .label = disposals},
    {.id = "6507441", .format = &amount, .sbKz = {"56", "515"}, .line = "28", .label = disposalsTotal},
    {.id = "6507442", .format = &amount, .maxRows = 99, .line = "28", .label = closingValue},
    {.id = "6507443", .format = &amount, .sbKz = {"56", "516"}, .line = "28", .label = closingValueTotal},

    // Current assets
    {.id = "6507511", .format = &text999, .maxRows = 99, .line = "29", .label = designation},
    {.id = "6507512", .format = &amount, .maxRows = 99, .line = "29", .label = cost},
    {.id = "6507513", .format = &amount, .sbKz = {"56", "600"}, .line = "29", .label = costTotal},
    {.id = "6507514", .format = &signedAmount, .maxRows = 99, .line = "29", .label = additions},
    {.id = "6507515", .format = &signedAmount, .sbKz = {"56", "602"}, .line = "29", .label = additionsTotal},
    {.id = "6507516", .format = &amount, .maxRows = 99, .line = "29", .label = disposals},
    {.id = "6507517", .format = &amount, .sbKz = {"56", "605"}, .line = "29",
     .label = "Summe Abgänge (zu erfassen in Zeile 20 der Anlage SE)"},
    {.id = "6507518", .format = &amount, .maxRows = 99, .line = "29", .label = closingValue},
    {.id = "6507519", .format = &amount, .sbKz = {"56", "606"}, .line = "29", .label = closingValueTotal},

    // Collective item of 2016
    {.id = "6517391", .format = &amount, .sbKz = {"56", "440"}, .line = "22", .label = cost},
    {.id = "6517392", .format = &amount, .sbKz = {"56", "441"}, .line = "22", .label = openingValue},
    {.id = "6517393", .format = &amount, .sbKz = {"56", "444"}, .line = "22", .label = release},
    {.id = "6517394", .format = &amount, .sbKz = {"56", "446"}, .line = "22", .label = closingValue},

    // Release of all collective items
    {.id = "6517399", .format = &amount, .sbKz = {"56", "499"}, .line = "26",
     .label = "Gesamtsumme AfA/Auflösungsbeträge (Übertrag in Zeile 34 der Anlage SE)"},

    // Intangible assets: totals
    {.id = "6507224", .format = &amount, .sbKz = {"56", "320"}, .line = "12", .label = costTotal},
    {.id = "6507225", .format = &amount, .sbKz = {"56", "321"}, .line = "12", .label = openingValueTotal},
    {.id = "6507226", .format = &signedAmount, .sbKz = {"56", "322"}, .line = "12", .label = additionsTotal},
    {.id = "6507227", .format = &amount, .sbKz = {"56", "324"}, .line = "12",
     .label = "Summe AfA/Auflösungsbetrag (Übertrag in Zeile 24 der Anlage SE)"},
    {.id = "6507228", .format = &amount, .sbKz = {"56", "325"}, .line = "12", .label = disposalsTotal},
    {.id = "6507229", .format = &amount, .sbKz = {"56", "326"}, .line = "12", .label = closingValueTotal},

    // Collective items of 2015, 2014 and 2013
    {.id = "6517395", .format = &amount, .sbKz = {"56", "450"}, .line = "23", .label = cost},
    {.id = "6517396", .format = &amount, .sbKz = {"56", "451"}, .line = "23", .label = openingValue},
    {.id = "6517397", .format = &amount, .sbKz = {"56", "454"}, .line = "23", .label = release},
    {.id = "6517398", .format = &amount, .sbKz = {"56", "456"}, .line = "23", .label = closingValue},
    {.id = "6517400", .format = &amount, .sbKz = {"56", "460"}, .line = "24", .label = cost},
    {.id = "6517401", .format = &amount, .sbKz = {"56", "461"}, .line = "24", .label = openingValue},
    {.id = "6517402", .format = &amount, .sbKz = {"56", "464"}, .line = "24", .label = release},
    {.id = "6517403", .format = &amount, .sbKz = {"56", "466"}, .line = "24", .label = closingValue},
    {.id = "6517404", .format = &amount, .sbKz = {"56", "470"}, .line = "25", .label = cost},
    {.id = "6517405", .format = &amount, .sbKz = {"56", "471"}, .line = "25", .label = openingValue},
    {.id = "6517406", .format = &amount, .sbKz = {"56", "474"}, .line = "25", .label = release},

    // Intangible assets: rows
    {.id = "6507244", .format = &text999, .maxRows = 99, .line = "12", .label = designation},
    {.id = "6507245", .format = &amount, .maxRows = 99, .line = "12", .label = cost},
    {.id = "6507246", .format = &amount, .maxRows = 99, .line = "12", .label = openingValue},
    {.id = "6507247", .format = &signedAmount, .maxRows = 99, .line = "12", .label = additions},
    {.id = "6507248", .format = &amount, .maxRows = 99, .line = "12", .label = depreciationOrRelease},
    {.id = "6507249", .format = &amount, .maxRows = 99, .line = "12", .label = disposals},
    {.id = "6507250", .format = &amount, .maxRows = 99, .line = "12", .label = closingValue},
};
// clang-format on

constexpr FieldTable groups[] = {
    {"/AVSE/AVSE_Beteiligter", partner},
    {"/AVSE/AnlAVSE851", assets},
};

}  // namespace

// Returns the two groups in the order of `groups`: first the path of the person concerned with its
// 4 rows, then the path of the assets. The path stands only here, so a row takes its place in the
// form from the array that holds it, and moving a row between the arrays changes its path. A
// further group needs an array of its own and an entry in `groups`; the span then covers it
// without a change to this function. The data has static storage, so callers may keep the span.
std::span<const FieldTable> avseFields() {
    return groups;
}

}  // namespace kalvo_77_2017::tables
