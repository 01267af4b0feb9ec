/*
 * Pairs each carried amount with its source and the German messages for the three ways in which
 * the transfer can go wrong. A builder such as `income` or `movablesDepreciation` fills a
 * `CarryOver`, and `notCarried`, `sourceMissing` and `carriedWrongly` each turn it into a
 * condition with the matching message. The conditions treat the entry as a total and the source as
 * its parts, so one source field and a sum of several are handled alike. Builders for the asset
 * register take their form names and line references from `AssetAnnex`, which lets one text serve
 * different annexes.
 */
#include "rules/shapes/carry_overs.h"

#include "rules/shapes/totals.h"

namespace kalvo_77_2017::carry_overs {
namespace {

using namespace std::string_literals;

// `word` is placed after "Die Summe der" or "Summe" in all three messages, so it has to fit there
// grammatically. `entry` and `total` have the same type, and swapping them would compile but
// exchange the meaning of the first two messages.
CarryOver intoProfit(Field entry, Field total, const std::string& word) {
    return {
        entry, total,
        "Die Summe der " + word + " wurde nicht in das Berechnungsschema zur Ermittlung des Gewinns übertragen.",
        "Die Summe der " + word +
            " wurde in das Berechnungsschema zur Ermittlung des Gewinns eingetragen. Der zu übertragende Wert selbst (Summe " +
            word + ") wurde jedoch nicht angegeben.",
        "Der Wert der Summe der " + word + " wurde fehlerhaft übertragen."};
}

// `source` opens the sentence and must be a singular subject, since "wurde" follows it. `entry` is
// the label shown in brackets.
std::string notCarriedText(const AssetAnnex& assets, const std::string& source, const char* entry) {
    return source + " wurde nicht in die Anlage "s + assets.form.annexWord + " (" + entry + ") übertragen.";
}

// `entry` comes between the form's name and "erklärt", so it carries its own article where it
// needs one. The `s` suffix makes the first operand a `std::string`; two character pointers could
// not be joined with `+`.
std::string sourceMissingText(const AssetAnnex& assets, const char* entry, const char* line) {
    return "Es wurde in der Anlage "s + assets.form.annexWord + " " + entry +
           " erklärt, es fehlt jedoch der entsprechende Wert (Zeile " + line + ") in der Anlage " + assets.annexWord +
           ".";
}

// `start` has to bring its own verb, "wurde" or "wurden", because the subjects differ in number.
std::string carriedWronglyText(const AssetAnnex& assets, const char* start) {
    return start + " fehlerhaft übertragen (Wert in Anlage "s + assets.form.annexWord + " weicht vom Wert in Anlage " +
           assets.annexWord + " ab).";
}

/// The disposals of the fixed assets, that is without the current assets.
Fields disposalTotals(const AssetRegister& sheet) {
    // The collective items are absent because they have no disposals field. Every class listed
    // does have that column, which is why the totals are appended without a check for gaps. A new
    // class of fixed assets has to be added here, or its disposals would make a correct residual
    // book value look wrong.
    Fields totals;
    for (const AssetClass* assets :
         {&sheet.land, &sheet.buildings, &sheet.otherLandRights, &sheet.homeOfficeLand, &sheet.homeOfficeBuilding,
          &sheet.intangibleAssets, &sheet.motorVehicles, &sheet.officeEquipment, &sheet.otherMovables,
          &sheet.companyShares, &sheet.otherFinancialAssets}) {
        totals.append(assets->disposals.total);
    }
    return totals;
}

}  // namespace

// The entry stands in the place of the total and the source in that of its parts: parts without a
// total mean that nothing was carried.
RuleDefinition notCarried(const CarryOver& amount) {
    return {totalMissing(amount.entry, amount.source), amount.notCarried};
}

// The reverse case. For residual book values the source is a list of fields, not one amount.
RuleDefinition sourceMissing(const CarryOver& amount) {
    return {partsMissing(amount.entry, amount.source), amount.sourceMissing};
}

// Several source fields are compared by their sum: disposals of 500 and 200 call for an entry of
// 700.
RuleDefinition carriedWrongly(const CarryOver& amount) {
    return {totalDiffers(amount.entry, amount.source), amount.carriedWrongly};
}

// The release is carried into the income calculation, hence `incomeWord` in the messages.
CarryOver releasedReserves(const Statement& form) {
    return {
        form.releaseCarried, form.releaseTotal,
        "Die Gesamtsumme aus der Auflösung der Rücklagen und Ausgleichsposten wurde nicht in das Berechnungsschema zur Ermittlung der Summe "s +
            form.incomeWord + " übertragen.",
        "Der Wert für die Auflösung von Rücklagen und Ausgleichsposten wurde in das Berechnungsschema zur Ermittlung der Summe "s +
            form.incomeWord +
            " eingetragen. Der zu übertragende Wert selbst (Gesamtsumme Auflösung der Rücklagen und Ausgleichsposten) wurde jedoch nicht angegeben.",
        "Der Wert für die Auflösung von Rücklagen und Ausgleichsposten wurde fehlerhaft übertragen."};
}

// The counterpart on the expense side. `formationCarried` is also one of the lines added up in
// income_and_expenses.cpp, so a wrong transfer can affect the check of the expense total there.
CarryOver formedReserves(const Statement& form) {
    return {
        form.formationCarried, form.formationTotal,
        "Die Gesamtsumme aus Bildung/Übertragung der Rücklagen, stillen Reserven und Ausgleichsposten wurde nicht in das Berechnungsschema zur Ermittlung der Summe "s +
            form.expensesWord + " übertragen.",
        "Der Wert für die Rücklagen, stillen Reserven und/oder Ausgleichsposten wurde in das Berechnungsschema zur Ermittlung der Summe "s +
            form.expensesWord +
            " eingetragen. Der zu übertragende Wert selbst (Gesamtsumme Bildung/Übertragung der Rücklagen, stillen Reserven und Ausgleichsposten) wurde jedoch nicht angegeben.",
        "Der Wert für die Bildung/Übertragung von Rücklagen und/oder stillen Reserven und/oder Ausgleichsposten wurde fehlerhaft übertragen."};
}

// Carries the income total on into the calculation of the profit, a later step than
// `releasedReserves`, which feeds the income calculation itself.
CarryOver income(const Statement& form) {
    return intoProfit(form.incomeCarried, form.incomeTotal, form.incomeWord);
}

CarryOver expenses(const Statement& form) {
    return intoProfit(form.expensesCarried, form.expensesTotal, form.expensesWord);
}

// Compares with the register's single field for immovables, not with the totals of the separate
// building tables.
CarryOver immovablesDepreciation(const AssetAnnex& assets) {
    return {assets.form.immovablesDepreciation, assets.sheet.immovablesDepreciation,
            notCarriedText(assets,
                           "Die Summe der AfA auf Grundstücke und grundstücksgleiche Rechte aus dem Anlageverzeichnis",
                           "AfA auf unbewegliche Wirtschaftsgüter"),
            sourceMissingText(assets, "AfA auf Grundstücke und grundstücksgleiche Rechte", assets.immovablesLine),
            carriedWronglyText(assets, "Die Summe der AfA auf Grundstücke und grundstücksgleiche Rechte wurde")};
}

// Reads the column total of the class itself, as the register has no separate field for this sum.
// The last message uses the plural "wurden" to agree with its subject.
CarryOver intangiblesDepreciation(const AssetAnnex& assets) {
    return {assets.form.intangiblesDepreciation, assets.sheet.intangibleAssets.depreciation.total,
            notCarriedText(assets, "Die Summe der AfA auf immaterielle Wirtschaftsgüter aus dem Anlageverzeichnis",
                           "AfA auf immaterielle Wirtschaftsgüter"),
            sourceMissingText(assets, "die AfA auf immaterielle Wirtschaftsgüter", assets.intangiblesLine),
            carriedWronglyText(assets, "Die AfA/Auflösungsbeträge für immaterielle Wirtschaftsgüter wurden")};
}

CarryOver movablesDepreciation(const AssetAnnex& assets) {
    return {assets.form.movablesDepreciation, assets.sheet.movablesDepreciation,
            notCarriedText(assets, "Die Summe der AfA für bewegliche Wirtschaftsgüter aus dem Anlageverzeichnis",
                           "AfA auf bewegliche Wirtschaftsgüter"),
            sourceMissingText(assets, "die AfA auf bewegliche Wirtschaftsgüter", assets.movablesLine),
            carriedWronglyText(assets, "Die Summe der AfA auf bewegliche Wirtschaftsgüter wurde")};
}

// Refers to the same `movablesLine` as `movablesDepreciation`, although the two compare different
// fields.
CarryOver specialDepreciation(const AssetAnnex& assets) {
    return {
        assets.form.specialDepreciation, assets.sheet.movablesSpecialDepreciation,
        notCarriedText(
            assets,
            "Die Summe der Sonderabschreibung nach § 7g Absatz 5 und 6 EStG für bewegliche Wirtschaftsgüter aus dem Anlageverzeichnis",
            "Sonderabschreibungen nach § 7g EStG"),
        sourceMissingText(assets, "eine Sonderabschreibung nach § 7g Absatz 5 und 6 EStG", assets.movablesLine),
        carriedWronglyText(assets, "Die Summe der Sonderabschreibung nach § 7g Absatz 5 und 6 EStG wurde")};
}

// The last message is written out because its wording differs from that of `carriedWronglyText`.
CarryOver collectiveItemsReleased(const AssetAnnex& assets) {
    return {assets.form.collectiveItemsReleased, assets.sheet.collectiveItemsReleased,
            notCarriedText(
                assets, "Der auf dem Anlageverzeichnis angegebene Betrag aus der Auflösung des Sammelpostens (Summe)",
                "Auflösung Sammelposten nach § 6 Absatz 2a EStG"),
            sourceMissingText(assets, "die Auflösung eines Sammelpostens nach § 6 Absatz 2a EStG",
                              assets.collectiveItemsLine),
            "Der Betrag aus der Auflösung des Sammelpostens (Anlage "s + assets.form.annexWord +
                ") entspricht nicht dem Wert laut Anlageverzeichnis."};
}

// The source is the sum of many disposal totals, so no single line can be named as missing, and
// two messages are written out here. The line of the current assets is mentioned only to say that
// it is excluded.
CarryOver residualBookValues(const AssetAnnex& assets) {
    return {
        assets.form.residualBookValues, disposalTotals(assets.sheet),
        notCarriedText(assets,
                       "Die Summe der Abgänge aus dem Anlageverzeichnis ohne Zeile "s + assets.currentAssetsLine,
                       "Restbuchwert der ausgeschiedenen Anlagegüter"),
        "Es wurde in der Anlage "s + assets.form.annexWord +
            " ein Restbuchwert der ausgeschiedenen Wirtschaftsgüter erklärt, es fehlen jedoch die entsprechenden Werte in der Anlage " +
            assets.annexWord + ".",
        "Die Summe der in der Anlage "s + assets.annexWord +
            " erklärten Abgänge (Summe der Werte aus der Spalte \"Abgänge\" ohne Abgänge des Umlaufvermögens) entspricht nicht den Restbuchwerten der ausgeschiedenen Wirtschaftsgüter in der Anlage " +
            assets.form.annexWord + "."};
}

}  // namespace kalvo_77_2017::carry_overs
