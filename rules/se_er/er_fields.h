#pragma once

#include <array>
#include <string_view>

#include "rules/frame/language/field.h"
#include "rules/shapes/columns.h"

/// The fields of the Anlage ER, a partner's supplementary balance (Ergänzungsrechnung).
namespace kalvo_77_2017::er {

/// The amounts of one item on one side of the balance, with one row for each asset.
struct Table {
    Field designation{};
    /// The amounts at the start of the period.
    Column opening{};
    /// Additions and disposals that leave the profit as it is.
    Column neutral{};
    /// Increases and decreases that change the profit.
    Column effective{};
};

/// An item of the balance: a class of assets, the reserves or the other corrections.
struct BalanceItem {
    /// What messages call the item.
    std::string_view name;
    /// Mehrbeträge.
    Table excess{};
    /// Minderbeträge.
    Table shortfall{};
};

inline constexpr BalanceItem land{
    .name = "Grund und Boden",
    .excess = {6607011, {6607012, 6607013}, {6607014, 6607015}, {6607016, 6607017}},
    .shortfall = {6607010, {6607020, 6607021}, {6607022, 6607023}, {6607024, 6607025}},
};
inline constexpr BalanceItem buildings{
    .name = "Gebäude",
    .excess = {6607031, {6607032, 6607033}, {6607034, 6607035}, {6607036, 6607037}},
    .shortfall = {6607030, {6607040, 6607041}, {6607042, 6607043}, {6607044, 6607045}},
};
inline constexpr BalanceItem otherLandRights{
    .name = "Andere (zum Beispiel grundstücksgleiche Rechte)",
    .excess = {6607051, {6607052, 6607053}, {6607054, 6607055}, {6607056, 6607057}},
    .shortfall = {6607050, {6607060, 6607061}, {6607062, 6607063}, {6607064, 6607065}},
};
inline constexpr BalanceItem intangibleAssets{
    .name = "Immaterielle Wirtschaftsgüter",
    .excess = {6607244, {6607245, 6607224}, {6607246, 6607225}, {6607247, 6607226}},
    .shortfall = {6607243, {6607249, 6607228}, {6607250, 6607229}, {6607254, 6607255}},
};
inline constexpr BalanceItem motorVehicles{
    .name = "Kraftfahrzeuge",
    .excess = {6607311, {6607312, 6607313}, {6607314, 6607315}, {6607316, 6607317}},
    .shortfall = {6607310, {6607322, 6607323}, {6607324, 6607325}, {6607326, 6607327}},
};
inline constexpr BalanceItem officeEquipment{
    .name = "Büroausstattung",
    .excess = {6607331, {6607332, 6607333}, {6607334, 6607335}, {6607336, 6607337}},
    .shortfall = {6607330, {6607342, 6607343}, {6607344, 6607345}, {6607346, 6607347}},
};
inline constexpr BalanceItem otherMovables{
    .name = "Andere bewegliche Wirtschaftsgüter",
    .excess = {6607351, {6607352, 6607353}, {6607354, 6607355}, {6607356, 6607357}},
    .shortfall = {6607350, {6607362, 6607363}, {6607364, 6607365}, {6607366, 6607367}},
};
inline constexpr BalanceItem collectiveItems{
    .name = "Sammelposten",
    .excess = {6607381, {6607612, 6607613}, {6607614, 6607615}, {6607384, 6607393}},
    .shortfall = {6607380, {6607622, 6607623}, {6607386, 6607395}, {6607626, 6607627}},
};
inline constexpr BalanceItem lowValueAssets{
    .name = "geringwertige Wirtschaftsgüter nach § 6 Absatz 2 EStG",
    .excess = {6607631, {}, {6607634, 6607635}, {6607636, 6607637}},
};
inline constexpr BalanceItem companyShares{
    .name = "Anteile an Unternehmen",
    .excess = {6607411, {6607412, 6607413}, {6607414, 6607415}, {6607416, 6607417}},
    .shortfall = {6607410, {6607420, 6607421}, {6607422, 6607423}, {6607424, 6607425}},
};
inline constexpr BalanceItem otherFinancialAssets{
    .name = "Andere Finanzanlagen",
    .excess = {6607431, {6607432, 6607433}, {6607434, 6607435}, {6607436, 6607437}},
    .shortfall = {6607430, {6607440, 6607441}, {6607442, 6607443}, {6607444, 6607445}},
};
inline constexpr BalanceItem currentAssets{
    .name = "Umlaufvermögen",
    .excess = {6607511, {6607512, 6607513}, {6607534, 6607535}, {6607514, 6607515}},
    .shortfall = {6607510, {6607516, 6607517}, {6607518, 6607519}, {6607520, 6607521}},
};
inline constexpr BalanceItem reserves{
    .name = "Rücklagen nach § 6c in Verbindung mit § 6b EStG, Richtlinie 6.6 EStR",
    .excess = {6607711, {6607712, 6607713}, {6607714, 6607715}, {6607716, 6607717}},
    .shortfall = {6607710, {6607720, 6607721}, {6607722, 6607723}, {6607724, 6607725}},
};
inline constexpr BalanceItem otherCorrections{
    .name = "Sonstige Korrekturen",
    .excess = {6607731, {6607732, 6607733}, {6607734, 6607735}, {6607736, 6607737}},
    .shortfall = {6607730, {6607740, 6607741}, {6607742, 6607743}, {6607744, 6607745}},
};

inline constexpr std::array balanceItems{&land,           &buildings,       &otherLandRights,      &intangibleAssets,
                                         &motorVehicles,  &officeEquipment, &otherMovables,        &collectiveItems,
                                         &lowValueAssets, &companyShares,   &otherFinancialAssets, &currentAssets,
                                         &reserves,       &otherCorrections};

/// The totals of the changes that affect the profit, over all items of a side.
inline constexpr Field excessTotal = 6600810;
inline constexpr Field shortfallTotal = 6600820;
inline constexpr Field profitEffect = 6600830;
/// The amounts under the Teileinkünfteverfahren or § 8b KStG, and the correction of the profit for them.
inline constexpr Field partialIncomeTotal = 6600861;
inline constexpr Field partialIncomeCorrection = 6600862;
inline constexpr Field taxableProfit = 6600889;

/// A column as it recurs in all tables of one side.
struct SideColumn {
    Table BalanceItem::*table;
    Column Table::*column;
    /// What messages call the column's amounts, in the dative.
    std::string_view name;

    constexpr const Column& of(const BalanceItem& item) const { return item.*table.*column; }
};

/// One of the two sides of the balance.
struct Side {
    Table BalanceItem::*table;
    /// What messages call the side.
    std::string_view name;
    SideColumn opening;
    SideColumn neutral;
    SideColumn effective;
};

inline constexpr Side excess{
    .table = &BalanceItem::excess,
    .name = "Mehrbeträge",
    .opening = {&BalanceItem::excess, &Table::opening, "Mehrbeträgen zu Beginn des Gewinnermittlungszeitraums"},
    .neutral = {&BalanceItem::excess, &Table::neutral, "gewinnneutralen Zu- und Abgängen bei Mehrbeträgen"},
    .effective = {&BalanceItem::excess, &Table::effective,
                  "gewinnwirksamen Erhöhungen und Minderungen der Mehrbeträge"},
};

inline constexpr Side shortfall{
    .table = &BalanceItem::shortfall,
    .name = "Minderbeträge",
    .opening = {&BalanceItem::shortfall, &Table::opening, "Minderbeträgen zu Beginn des Gewinnermittlungszeitraums"},
    .neutral = {&BalanceItem::shortfall, &Table::neutral, "gewinnneutralen Zu- und Abgängen bei Minderbeträgen"},
    .effective = {&BalanceItem::shortfall, &Table::effective,
                  "gewinnwirksamen Erhöhungen und Minderungen der Minderbeträge"},
};

}  // namespace kalvo_77_2017::er
