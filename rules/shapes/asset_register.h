/*
 * Describes the asset tables of two annexes as compile-time data. `assetRegister` builds both from
 * one list of field ids, shifted by an offset, so a changed id or column affects `aveuer` and
 * `avse` alike. A column that a table lacks stays a default-constructed `Field`, a gap that tests
 * false, and code that gathers fields has to drop it or choose another. `AssetClass` holds row
 * fields and column totals side by side, while `BookValue` holds one set of single fields on which
 * the closing value can be checked.
 */
#pragma once

#include "rules/frame/language/field.h"
#include "rules/shapes/columns.h"

namespace kalvo_77_2017 {

/// A table of the asset register, with one row for each asset of a class. No class has every column.
struct AssetClass {
    // Belongs to a row, like the first field of each `Column`. A row that fills another of its
    // fields but not this one is reported by `designationMissing`.
    Field designation{};
    // Set for motor vehicles, office equipment and other movables, and a gap elsewhere. A date
    // alone is enough to make the designation of its row necessary.
    Field acquisitionDate{};
    /// Anschaffungs-/Herstellungskosten/Einlagewert.
    Column cost{};
    /// Buchwert zu Beginn des Gewinnermittlungszeitraums.
    Column openingValue{};
    // Raises the closing value. Each class table in `assetRegister` has this column.
    Column additions{};
    /// Sonderabschreibung nach § 7g Absatz 5 und 6 EStG.
    Column specialDepreciation{};
    /// AfA, or the Auflösungsbetrag of a collective item.
    Column depreciation{};
    // Lowers the closing value. The totals of this column, without that of the current assets,
    // also make up the residual book values that are carried to the statement.
    Column disposals{};
    /// Buchwert am Ende des Gewinnermittlungszeitraums.
    Column closingValue{};
};

/// The fields that lead from one opening book value to its closing book value, with gaps for those the form lacks.
struct BookValue {
    // Holds the cost where the table has no opening value, as `bookValue` in assets.cpp arranges
    // for current assets.
    Field openingValue{};
    // A gap for the collective items of 2013 to 2016, which can therefore only fall in value.
    Field additions{};
    // Subtracted in addition to `depreciation`, not contained in it.
    Field specialDepreciation{};
    // For a collective item this is the amount released in the year.
    Field depreciation{};
    // A gap for all collective items, including the table of 2017.
    Field disposals{};
    // The result that the other five fields have to explain. It is never counted among the inputs.
    Field closingValue{};
};

/// The fields of an asset register, in the order of the form. The single fields are the totals that are carried over
/// to the Anlage EÜR, or to the partner's Anlage SE.
struct AssetRegister {
    // Has no depreciation columns, so its closing value is opening value plus additions less
    // disposals.
    AssetClass land;
    // Unlike land it has a depreciation column, though none for special depreciation.
    AssetClass buildings;
    AssetClass otherLandRights;
    // One field of the form, separate from the depreciation totals of the tables above. Carry-over
    // rules compare the statement with this field and do not add up the tables again.
    Field immovablesDepreciation;

    // The home office has its own pair of tables, split like `land` and `buildings`: the land
    // without depreciation, the building with it. Their disposals count towards the residual book
    // values too.
    AssetClass homeOfficeLand;
    AssetClass homeOfficeBuilding;

    // No single field follows for its depreciation. The total of its own depreciation column is
    // what the statement takes over.
    AssetClass intangibleAssets;

    // This table and the next two have the same columns, and are the ones with an acquisition date
    // and special depreciation.
    AssetClass motorVehicles;
    AssetClass officeEquipment;
    AssetClass otherMovables;
    // Carried to the statement separately from `movablesDepreciation`, so that the two kinds of
    // depreciation are entered and checked apart.
    Field movablesSpecialDepreciation;
    Field movablesDepreciation;

    /// The Sammelposten nach § 6 Absatz 2a EStG. Only the current year's is a table. Each is released over five years,
    /// so that the oldest has no closing value.
    AssetClass collectiveItem2017;
    // With no additions or disposals, the closing value is the opening value less the release: 400
    // less 100 leaves 300.
    BookValue collectiveItem2016;
    BookValue collectiveItem2015;
    BookValue collectiveItem2014;
    // Has an opening value and a release but no closing value, so there is no result field to
    // compare.
    BookValue collectiveItem2013;
    // The amount that the statement takes over for the collective items. It is read as entered,
    // not added up from the five items.
    Field collectiveItemsReleased;

    // Like the other financial assets, it has cost, opening value, additions, disposals and
    // closing value, but no depreciation.
    AssetClass companyShares;
    AssetClass otherFinancialAssets;

    // Has a cost column but no opening value, so the cost takes that place in the calculation. Its
    // disposals must stay out of the residual book values, which concern fixed assets.
    AssetClass currentAssets;
};

/// The register whose field ids are those of the Anlage AVEÜR plus `idOffset`.
constexpr AssetRegister assetRegister(int idOffset) {
    // The offset is added here and nowhere else. Id 6007011 stays as it is for `aveuer` and
    // becomes 6507011 for `avse`, so the ids below must be written without the offset.
    const auto field = [idOffset](int id) { return Field(id + idOffset); };
    // Takes the id of the row field first and that of the total second. Both go through `field`,
    // so they are shifted once. Swapping them would still compile, but would treat the total as a
    // row.
    const auto column = [field](int rows, int total) { return Column{field(rows), field(total)}; };
    // Designated initializers must follow the order in which the members are declared, so moving a
    // member means moving its entry here. A column left out becomes a gap without any error. Ids
    // can't be derived from their neighbours: most totals follow their row field directly, but the
    // cost of intangible assets pairs 6007245 with 6007224, and the additions of the 2017
    // collective item pair 6007384 with 6007393.
    return {
        .land = {.designation = field(6007011),
                 .cost = column(6007012, 6007013),
                 .openingValue = column(6007014, 6007015),
                 .additions = column(6007016, 6007017),
                 .disposals = column(6007020, 6007021),
                 .closingValue = column(6007022, 6007023)},
        .buildings = {.designation = field(6007031),
                      .cost = column(6007032, 6007033),
                      .openingValue = column(6007034, 6007035),
                      .additions = column(6007036, 6007037),
                      .depreciation = column(6007038, 6007039),
                      .disposals = column(6007040, 6007041),
                      .closingValue = column(6007042, 6007043)},
        .otherLandRights = {.designation = field(6007051),
                            .cost = column(6007052, 6007053),
                            .openingValue = column(6007054, 6007055),
                            .additions = column(6007056, 6007057),
                            .depreciation = column(6007058, 6007059),
                            .disposals = column(6007060, 6007061),
                            .closingValue = column(6007062, 6007063)},
        .immovablesDepreciation = field(6007071),
        .homeOfficeLand = {.designation = field(6007111),
                           .cost = column(6007112, 6007113),
                           .openingValue = column(6007114, 6007115),
                           .additions = column(6007116, 6007117),
                           .disposals = column(6007120, 6007121),
                           .closingValue = column(6007122, 6007123)},
        .homeOfficeBuilding = {.designation = field(6007131),
                               .cost = column(6007132, 6007133),
                               .openingValue = column(6007134, 6007135),
                               .additions = column(6007136, 6007137),
                               .depreciation = column(6007138, 6007139),
                               .disposals = column(6007140, 6007141),
                               .closingValue = column(6007142, 6007143)},
        .intangibleAssets = {.designation = field(6007244),
                             .cost = column(6007245, 6007224),
                             .openingValue = column(6007246, 6007225),
                             .additions = column(6007247, 6007226),
                             .depreciation = column(6007248, 6007227),
                             .disposals = column(6007249, 6007228),
                             .closingValue = column(6007250, 6007229)},
        .motorVehicles = {.designation = field(6007311),
                          .acquisitionDate = field(6007326),
                          .cost = column(6007312, 6007313),
                          .openingValue = column(6007314, 6007315),
                          .additions = column(6007316, 6007317),
                          .specialDepreciation = column(6007318, 6007319),
                          .depreciation = column(6007320, 6007321),
                          .disposals = column(6007322, 6007323),
                          .closingValue = column(6007324, 6007325)},
        .officeEquipment = {.designation = field(6007331),
                            .acquisitionDate = field(6007346),
                            .cost = column(6007332, 6007333),
                            .openingValue = column(6007334, 6007335),
                            .additions = column(6007336, 6007337),
                            .specialDepreciation = column(6007338, 6007339),
                            .depreciation = column(6007340, 6007341),
                            .disposals = column(6007342, 6007343),
                            .closingValue = column(6007344, 6007345)},
        .otherMovables = {.designation = field(6007351),
                          .acquisitionDate = field(6007366),
                          .cost = column(6007352, 6007353),
                          .openingValue = column(6007354, 6007355),
                          .additions = column(6007356, 6007357),
                          .specialDepreciation = column(6007358, 6007359),
                          .depreciation = column(6007360, 6007361),
                          .disposals = column(6007362, 6007363),
                          .closingValue = column(6007364, 6007365)},
        .movablesSpecialDepreciation = field(6007371),
        .movablesDepreciation = field(6007372),
        .collectiveItem2017 = {.designation = field(6007381),
                               .additions = column(6007384, 6007393),
                               .depreciation = column(6007385, 6007394),
                               .closingValue = column(6007386, 6007395)},
        .collectiveItem2016 = {.openingValue = field(6017392),
                               .depreciation = field(6017393),
                               .closingValue = field(6017394)},
        .collectiveItem2015 = {.openingValue = field(6017396),
                               .depreciation = field(6017397),
                               .closingValue = field(6017398)},
        .collectiveItem2014 = {.openingValue = field(6017401),
                               .depreciation = field(6017402),
                               .closingValue = field(6017403)},
        .collectiveItem2013 = {.openingValue = field(6017405), .depreciation = field(6017406)},
        .collectiveItemsReleased = field(6017399),
        .companyShares = {.designation = field(6007411),
                          .cost = column(6007412, 6007413),
                          .openingValue = column(6007414, 6007415),
                          .additions = column(6007416, 6007417),
                          .disposals = column(6007420, 6007421),
                          .closingValue = column(6007422, 6007423)},
        .otherFinancialAssets = {.designation = field(6007431),
                                 .cost = column(6007432, 6007433),
                                 .openingValue = column(6007434, 6007435),
                                 .additions = column(6007436, 6007437),
                                 .disposals = column(6007440, 6007441),
                                 .closingValue = column(6007442, 6007443)},
        .currentAssets = {.designation = field(6007511),
                          .cost = column(6007512, 6007513),
                          .additions = column(6007514, 6007515),
                          .disposals = column(6007516, 6007517),
                          .closingValue = column(6007518, 6007519)},
    };
}

/// The Anlage AVEÜR: the assets of the business.
inline constexpr AssetRegister aveuer = assetRegister(0);
/// The Anlage AVSE: the special business assets of one partner.
inline constexpr AssetRegister avse = assetRegister(500000);

}  // namespace kalvo_77_2017
