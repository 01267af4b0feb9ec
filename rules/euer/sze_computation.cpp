/*
 * Recalculates the Anlage SZE step by step, from the relevant profit to the non-deductible
 * interest. Most steps have three rules: the result is missing, its inputs are missing, or the
 * amount is wrong. Each step reads the entered lines, not a value recalculated earlier, so a wrong
 * entry is reported at its own line and the next step builds on what was entered. Signed results
 * are split on the way: the part above 0 and the part below 0 go to separate lines, both as
 * positive amounts.
 */
#include "rules/euer/sze_fields.h"
#include "rules/frame/rule_language.h"
#include "rules/shapes/totals.h"

namespace kalvo_77_2017 {
namespace {

// The relevant profit is the sum of these four lines, and its three rules share the list. A loss
// of 5000 entered as -5000, tax-free profits of 1000 and partnership shares of 500 make -3500. The
// next section then expects 0 as profit and 3500 as loss.
constexpr std::array relevantProfitInputs{sze::profitOrLoss, sze::taxFreeProfits, sze::partnershipShares,
                                          sze::gainOnSale};
// Names the lines the balance depends on; the signs are written out in Euer_606433, as withdrawals
// minus profit minus contributions. A line added here must therefore be added to that formula too.
// Withdrawals of 40000, a profit of 25000 and contributions of 5000 give 10000, an excess. With
// withdrawals of only 20000 the result is -10000, a shortfall. A balance of 0 does not call for an
// entry in either of the two lines that follow.
constexpr std::array balanceInputs{sze::withdrawals, sze::profit, sze::contributions};
// Shortfalls count up and losses count down, as Euer_606453 spells out, and losses stand here as
// positive amounts. A shortfall of 10000 plus an earlier one of 3000 minus a loss of 4000 leaves
// 9000, which moves on as the positive remainder. A shortfall of 1000 with the same loss and
// nothing from earlier years leaves -3000, and the positive remainder must then be 0. An earlier
// shortfall and an earlier loss may not both be above 0, which Euer_606499 checks separately.
constexpr std::array remainderInputs{sze::shortfall, sze::earlierShortfall, sze::loss, sze::earlierLoss};
// The positive remainder is subtracted and the two excesses are added, as in Euer_607430. No
// excess this year, 12000 from earlier years and a remainder of 9000 give 3000, of which 6 percent
// are 180. If the remainder were 15000, the result would be -3000; it stays negative in this line,
// and only the 6 percent line turns it into 0. Earlier years may bring an excess or a shortfall,
// but not both above 0.
constexpr std::array cumulatedInputs{sze::excess, sze::earlierExcess, sze::positiveRemainder};
// The maximum is the other interest less its correction and less 2050, and at least 0. Interest of
// 5000 with a correction of 300 gives 2650; interest of 2000 without one gives -50 and so 0. The
// interest rules of the main form use the same 2050 to decide whether a computation is needed, so
// the two figures have to change together.
constexpr std::array maximumInputs{sze::otherInterest, sze::interestCorrection};
// The smaller of the two limits is the result: 180 from the 6 percent and a maximum of 2650 give
// 180. A limit of 0 brings the result to 0, whatever the other one is. The carry-over rules
// compare this result with the interest added back on the main form.
constexpr std::array interestLimits{sze::sixPercent, sze::maximum};

// Sets the floor for lines that may not go negative: -50 becomes 0, while 0 and 2650 stay as they
// are. The 6 percent line, the maximum and both parts of a signed result rely on it. The balance,
// the remainder and the cumulated excess do without it, because their sign is still needed in the
// following step.
Number atLeastZero(const Number& value) {
    return larger(0_n, value);
}

/// The line does not hold what the source is above 0.
Condition positivePartDiffers(Field line, Field source) {
    // The source appears twice: as the field the line depends on, and as the number from which the
    // expected amount is made. A source of 10000 expects 10000 and a source of -3500 expects 0.
    // This covers the profit, the excess of the year and the positive remainder.
    return resultDiffers(line, source, atLeastZero(number(source)));
}

/// The line does not hold what the source is below 0.
Condition negativePartDiffers(Field line, Field source) {
    // The sign is turned before the floor is applied: -3500 becomes 3500 and is kept, while 3500
    // becomes -3500 and ends as 0. In the other order a negative source would already be 0 and the
    // loss would vanish. Of the two parts of one source at most one is above 0, so a correct annex
    // has no profit beside a loss and no excess beside a shortfall. The remainder formula
    // subtracts the loss and therefore relies on the positive amount expected here.
    return resultDiffers(line, source, atLeastZero(-number(source)));
}

}  // namespace

// I. The relevant profit

RULE(
    Euer_606414, totalMissing(sze::relevantProfit, relevantProfitInputs),
    "Es wurden ein Gewinn/Verlust, steuerfreie Gewinne, Ergebnisanteile aus Mitunternehmerschaften und/oder Veräußerungs-/Aufgabengewinn beziehungsweise -verlust angegeben, der maßgebliche Gewinn/Verlust für Zwecke des § 4 Absatz 4a EStG wurde jedoch nicht erklärt.")

RULE(
    Euer_606415, partsMissing(sze::relevantProfit, relevantProfitInputs),
    "Es wurde der maßgebliche Gewinn/Verlust für Zwecke des § 4 Absatz 4a EStG angegeben, es wurde jedoch weder ein Gewinn/Verlust, steuerfreie Gewinne, Ergebnisanteile aus Mitunternehmerschaften noch ein Veräußerungs-/Aufgabengewinn beziehungsweise -verlust angegeben.")

RULE(
    Euer_606416, totalDiffers(sze::relevantProfit, relevantProfitInputs),
    "Der eingetragene Wert zum maßgeblichen Gewinn/Verlust für Zwecke des § 4 Absatz 4a EStG entspricht nicht der Summe der Einzelwerte.")

RULE(
    Euer_606421, positivePartDiffers(sze::profit, sze::relevantProfit),
    "Der eingetragene Gewinn für die Ermittlung der Über-/Unterentnahmen des laufenden Wirtschaftsjahres entspricht nicht dem rechnerisch ermittelten maßgeblichen Gewinn für Zwecke des § 4 Absatz 4a EStG oder es liegt ein Verlust vor. In Verlustfällen darf bei der Ermittlung der Über-/Unterentnahmen als maßgeblicher Gewinn nur der Wert 0 eingetragen werden.")

RULE(
    Euer_606422, negativePartDiffers(sze::loss, sze::relevantProfit),
    "Der eingetragene Verlust für die Ermittlung des Hinzurechnungsbetrages entspricht nicht dem rechnerisch ermittelten maßgeblichen Verlust für Zwecke des § 4 Absatz 4a EStG oder es liegt ein Gewinn vor. In Gewinnfällen darf bei der Ermittlung des Hinzurechnungsbetrags als Verlust nur der Wert 0 eingetragen werden.")

// II. The excess or shortfall of the year

RULE(
    Euer_606431, totalMissing(sze::balanceOfYear, balanceInputs),
    "Entnahmen einschließlich Sach-, Leistungs- und Nutzungsentnahmen, Gewinn und/oder Einlagen sind angegeben, die Über-/Unterentnahme des laufenden Wirtschaftsjahres wurde jedoch nicht erklärt.")

RULE(
    Euer_606432, partsMissing(sze::balanceOfYear, balanceInputs),
    "Es wurde die Über-/Unterentnahme des laufenden Wirtschaftsjahres angegeben, es wurden aber weder Entnahmen einschließlich Sach-, Leistungs- und Nutzungsentnahmen noch der Gewinn noch Einlagen erklärt.")

RULE(
    Euer_606433,
    resultDiffers(sze::balanceOfYear, balanceInputs,
                  number(sze::withdrawals) - number(sze::profit) - number(sze::contributions)),
    "Der eingetragene Wert zu den Über-/Unterentnahmen des laufenden Wirtschaftsjahres entspricht nicht dem Saldo der Einzelwerte (Entnahmen - Gewinn - Einlagen).")

// III. The amount to add back

RULE(
    Euer_606483, number(sze::balanceOfYear) > 0_n && noneFilled(sze::excess),
    "Die rechnerisch ermittelte Überentnahme des laufenden Wirtschaftsjahres ist in das Schema zur Ermittlung des Hinzurechnungsbetrages zu übernehmen.")

RULE(
    Euer_606484, partsOfNonZeroMissing(sze::excess, sze::balanceOfYear),
    "Im Schema zur Ermittlung des Hinzurechnungsbetrages wurde eine Überentnahme eingetragen. Bei der Ermittlung der Über-/Unterentnahmen des laufenden Wirtschaftsjahres wurde jedoch keine Überentnahme angegeben.")

RULE(
    Euer_606485, positivePartDiffers(sze::excess, sze::balanceOfYear),
    "Die eingetragene Überentnahme des laufenden Wirtschaftsjahres für die Ermittlung des Hinzurechnungsbetrages entspricht nicht der rechnerisch ermittelten Überentnahme des laufenden Wirtschaftsjahres. Wurde eine Unterentnahme (negativer Wert) errechnet, darf als Überentnahme nur der Wert 0 eingetragen werden.")

RULE(
    Euer_606487, number(sze::balanceOfYear) < 0_n && noneFilled(sze::shortfall),
    "Die rechnerisch ermittelte Unterentnahme des laufenden Wirtschaftsjahres ist in das Schema zur Ermittlung des Hinzurechnungsbetrages zu übernehmen.")

RULE(
    Euer_606488, partsOfNonZeroMissing(sze::shortfall, sze::balanceOfYear),
    "Im Schema zur Ermittlung des Hinzurechnungsbetrages wurde eine Unterentnahme eingetragen. Bei der Ermittlung der Über-/Unterentnahmen des laufenden Wirtschaftsjahres wurde jedoch keine Unterentnahme angegeben.")

RULE(
    Euer_606486, negativePartDiffers(sze::shortfall, sze::balanceOfYear),
    "Die eingetragene Unterentnahme des laufenden Wirtschaftsjahres für die Ermittlung des Hinzurechnungsbetrages entspricht nicht der rechnerisch ermittelten Unterentnahme des laufenden Wirtschaftsjahres. Wurde eine Überentnahme (positiver Wert) errechnet, darf als Unterentnahme nur der Wert 0 eingetragen werden.")

RULE(
    Euer_606496, number(sze::earlierExcess) > 0_n && number(sze::earlierShortfall) > 0_n,
    "Es liegen sowohl eine Eintragung zu Überentnahmen der vorangegangenen Wirtschaftsjahre (positiver Betrag) als auch eine Eintragung zu Unterentnahmen der vorangegangenen Wirtschaftsjahre (negativer Betrag) vor, obwohl sich diese gegenseitig ausschließen.")

RULE(
    Euer_606499, number(sze::earlierShortfall) > 0_n && number(sze::earlierLoss) > 0_n,
    "Bei der Ermittlung des Hinzurechnungsbetrages wurden Eintragungen zum Verlust der vorangegangenen Wirtschaftsjahre, als auch zu den Unterentnahmen der vorangegangenen Wirtschaftsjahre vorgenommen, obwohl sich diese gegenseitig ausschließen.")

RULE(
    Euer_606451, totalMissing(sze::remainder, remainderInputs),
    "Es wurden Unterentnahmen des laufenden und der vorangegangenen Wirtschaftsjahre und/oder ein Verlust des laufenden und der vorangegangenen Wirtschaftsjahre angegeben, der verbleibende Betrag wurde jedoch nicht erklärt.")

RULE(
    Euer_606452, partsMissing(sze::remainder, remainderInputs),
    "Es wurde ein verbleibender Betrag angegeben, es wurden jedoch weder Unterentnahmen des laufenden und der vorangegangenen Wirtschaftsjahre noch ein Verlust des laufenden und der vorangegangenen Wirtschaftsjahre erklärt.")

RULE(
    Euer_606453,
    resultDiffers(sze::remainder, remainderInputs,
                  number(sze::shortfall) + number(sze::earlierShortfall) - number(sze::loss) -
                      number(sze::earlierLoss)),
    "Der verbleibende Betrag entspricht nicht dem Saldo der Einzelwerte (Unterentnahmen des laufenden Wirtschaftsjahres + Unterentnahmen der vorangegangenen Wirtschaftsjahre - Verlust des laufenden Wirtschaftsjahres - Verlust der vorangegangenen Wirtschaftsjahre).")

RULE(
    Euer_607428, number(sze::remainder) > 0_n && noneFilled(sze::positiveRemainder),
    "Der verbleibende Betrag ist positiv und ist daher in die Berechnung der kumulierten Über-/Unterentnahmen zu übernehmen.")

RULE(
    Euer_607429, partsOfNonZeroMissing(sze::positiveRemainder, sze::remainder),
    "Der verbleibende Betrag wurde nicht aus Unterentnahmen und Verlust berechnet, er wurde aber in der Berechnung der kumulierten Über-/Unterentnahmen eingetragen.")

RULE(
    Euer_607427, positivePartDiffers(sze::positiveRemainder, sze::remainder),
    "Der verbleibende Betrag ist nur dann in die Berechnung der kumulierten Über-/Unterentnahmen zu übernehmen, wenn er positiv ist. Ein negativer Betrag ist zur Verrechnung mit Unterentnahmen für die Folgejahre festzuhalten.")

RULE(
    Euer_606428, totalMissing(sze::cumulatedExcess, cumulatedInputs),
    "Es wurde eine Überentnahme des laufenden Wirtschaftsjahres, Überentnahmen der vorangegangenen Wirtschaftsjahre und/oder ein verbleibender Betrag angegeben, die kumulierte Über-/Unterentnahme wurde jedoch nicht erklärt.")

RULE(
    Euer_606429, partsMissing(sze::cumulatedExcess, cumulatedInputs),
    "Es wurde eine kumulierte Über-/Unterentnahme angegeben aber keine Einzelbeträge (Überentnahme des laufenden Wirtschaftsjahres, Überentnahmen der vorangegangenen Wirtschaftsjahre, Verbleibender Betrag aus Unterentnahmen und Verlust).")

RULE(
    Euer_607430,
    resultDiffers(sze::cumulatedExcess, cumulatedInputs,
                  number(sze::excess) + number(sze::earlierExcess) - number(sze::positiveRemainder)),
    "Der angegebene Betrag der kumulierten Über-/ Unterentnahmen stimmt nicht mit dem sich anhand der erklärten Einzelbeträge (Überentnahme des laufenden Wirtschaftsjahres + Überentnahmen der vorangegangenen Wirtschaftsjahre - Verbleibender Betrag aus Unterentnahmen und Verlust) ergebenden Betrag überein.")

RULE(
    Euer_606438, totalMissing(sze::sixPercent, sze::cumulatedExcess),
    "Es wurde eine kumulierte Über-/Unterentnahme angegeben, die Position \"davon 6 Prozent\" wurde jedoch nicht erklärt.")

RULE(Euer_606439, partsMissing(sze::sixPercent, sze::cumulatedExcess),
     "Die Position \"davon 6 Prozent\" wurde angegeben, die kumulierte Über-/Unterentnahme wurde jedoch nicht erklärt.")

RULE(
    Euer_606437,
    resultDiffers(sze::sixPercent, sze::cumulatedExcess,
                  atLeastZero(roundedDown(number(sze::cumulatedExcess) * 0.06_n))),
    "Der in der Position 'davon 6 Prozent' eingetragene Wert entspricht nicht 6 Prozent der kumulierten Überentnahme. Ergibt sich eine kumulierte Unterentnahme (negativer Betrag) darf in der Position 'davon 6 Prozent' nur der Wert 0 eingetragen werden.")

// IV. The maximum

RULE(
    Euer_606458, totalMissing(sze::maximum, maximumInputs),
    "Bei der Höchstbetragsberechnung wurden Einzelwerte (übrige Schuldzinsen, Korrekturbetrag zu den übrigen Schuldzinsen) angegeben, der Höchstbetrag der nicht abziehbaren Schuldzinsen wurde jedoch nicht angegeben.")

RULE(
    Euer_606459, partsMissing(sze::maximum, maximumInputs),
    "Bei der Höchstbetragsberechnung wurde der Höchstbetrag der nicht abziehbaren Schuldzinsen angegeben, es wurden jedoch keine Einzelwerte (übrige Schuldzinsen, Korrekturbetrag zu den übrigen Schuldzinsen) erklärt.")

RULE(
    Euer_606457,
    resultDiffers(sze::maximum, maximumInputs,
                  atLeastZero(number(sze::otherInterest) - number(sze::interestCorrection) - 2050_n)),
    "Der bei der Höchstbetragsberechnung eingetragene Höchstbetrag stimmt nicht mit dem sich anhand der erklärten Einzelbeträge ergebenden Betrag überein. Ergibt die Berechnung einen negativen Betrag, darf beim Höchstbetrag nur der Wert 0 eingetragen werden.")

// V. The non-deductible interest

RULE(
    Euer_606469, totalMissing(sze::nonDeductibleInterest, interestLimits),
    "Es wurde die Position \"davon 6 Prozent\" und/oder der Höchstbetrag der nicht abziehbaren Schuldzinsen angegeben, die nicht abziehbaren Schuldzinsen jedoch nicht.")

RULE(
    Euer_606468, partsMissing(sze::nonDeductibleInterest, interestLimits),
    "Es wurden nicht abziehbare Schuldzinsen angegeben, jedoch weder die Position \"davon 6 Prozent\" noch der Höchstbetrag der nicht abziehbaren Schuldzinsen.")

RULE(
    Euer_606475,
    resultDiffers(sze::nonDeductibleInterest, interestLimits, smaller(number(sze::sixPercent), number(sze::maximum))),
    "Bei den nichtabziehbaren Schuldzinsen sind entweder 6 Prozent der kumulierten Überentnahmen oder der Höchstbetrag der nicht abziehbaren Schuldzinsen zu erfassen. Einzutragen ist der niedrigere Betrag.")

}  // namespace kalvo_77_2017
