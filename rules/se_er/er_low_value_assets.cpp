/*
 * Checks that low-value assets in the Anlage ER are written off with negative amounts that cancel
 * the additions in total. Each condition describes the faulty state, in which the message applies.
 */
#include "rules/frame/rule_language.h"
#include "rules/se_er/er_fields.h"

namespace kalvo_77_2017 {
namespace {

// Low-value assets are written off in the year in which they are added.
constexpr Column additions = er::lowValueAssets.excess.neutral;
constexpr Column writeOffs = er::lowValueAssets.excess.effective;

// Zero counts as a fault too, while an empty field does not, because allFilled must hold as well.
Condition isNotNegative(Field amount) {
    return allFilled(amount) && number(amount) >= 0_n;
}

}  // namespace

// The last rule of this group negates the additions: 500 added requires -500 written off, and -400
// would be reported.
RULE(
    ER_669090, isNotNegative(writeOffs.rows),
    "Bei den geringwertigen Wirtschaftsgütern nach § 6 Absatz 2 EStG müssen Eintragungen zu Einzelbeträgen der gewinnwirksamen Minderungen negativ sein.")
RULE(
    ER_669091, isNotNegative(writeOffs.total),
    "Bei den geringwertigen Wirtschaftsgütern nach § 6 Absatz 2 EStG muss die Eintragung zur Summe der gewinnwirksamen Minderungen negativ sein.")

RULE(
    ER_669092, notTogether(additions.total, writeOffs.total),
    "Bei den geringwertigen Wirtschaftsgütern nach § 6 Absatz 2 EStG fehlt eine Eintragung zu den gewinnneutralen Zugängen oder zu den gewinnwirksamen Minderungen.")
RULE(
    ER_669093, -number(additions.total) != number(writeOffs.total),
    "Bei den geringwertigen Wirtschaftsgütern nach § 6 Absatz 2 EStG muss der Saldo aus den gewinnneutralen Zugängen und den gewinnwirksamen Minderungen Null ergeben.")

}  // namespace kalvo_77_2017
