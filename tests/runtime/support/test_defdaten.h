/*
 * Supplies tax office data from plain members, so that a test sets up a case by assigning to a
 * field. TestDefdaten hands out references to its own formatting, check digit method and patterns,
 * which are good only as long as it lives. Apart from the refusals for 99, the answers do not
 * depend on the office asked for.
 */
#pragma once

#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "runtime/fieldtypes/defdaten_steuernummer.h"

namespace durvanrules_39_0::test {

struct TestFormatierung final : IFormatierung {
    int getStellenBezirk() const override { return bezirk; }
    int getStellenFinanzamt() const override { return finanzamt; }
    int getStellenWert3() const override { return 0; }
    // The two parts share 7 digits: a district of 3 leaves 4, and one of 4 leaves 3.
    int getStellenUnterscheidung() const override { return 7 - bezirk; }
    const std::string& getPraefix() const override { return praefix; }
    const std::string& getTrenner1() const override { return trenner1; }
    const std::string& getTrenner2() const override { return trenner2; }
    const std::string& getSuffix() const override { return suffix; }

    int finanzamt = 3;
    int bezirk = 3;
    std::string praefix;
    std::string trenner1 = "/";
    std::string trenner2 = "/";
    std::string suffix;
};

struct TestVerfahren final : IPruefziffernverfahrenDefinition {
    TestVerfahren(std::string name, std::vector<int> factors, std::vector<int> summands = {})
        : bezeichnung(std::move(name)), faktoren(std::move(factors)), summanden(std::move(summands)) {}

    const std::string& getBezeichnung() const override { return bezeichnung; }
    const std::vector<int>& getFaktoren() const override { return faktoren; }
    const std::vector<int>& getSummanden() const override { return summanden; }

    std::string bezeichnung;
    std::vector<int> faktoren;
    std::vector<int> summanden;
};

/// Definition data that treat every state alike, and unless changed as Bavaria, where 9181081508155 is valid and
/// written 181/815/08155. They know every office but those of the prefix 99, and the states BY and NW.
struct TestDefdaten final : IDefdatenSteuernummer {
    const IFormatierung& getFormatierung(int prefix) const override {
        return prefix != 99 ? formatierung : throw std::runtime_error("unknown prefix");
    }
    // The division drops the last two digits: 9181 gives 91 and is known, while 9900 to 9999 give
    // 99 and are not.
    bool isFinanzamtsnummerBekannt(int bufaNr) const override { return bufaNr / 100 != 99; }
    const IPruefziffernverfahrenDefinition& getPruefziffernverfahren(int prefix, int bufaNr,
                                                                     int bezirk) const override {
        // Remembers the latest question only, and is mutable because this method is const.
        verfahrenAskedFor = {prefix, bufaNr, bezirk};
        return verfahren;
    }
    const IFinanzamtAdresse& getFinanzamtAdresse(int) const override { throw std::logic_error("no addresses"); }
    std::string getFinanzamtText(int) const override { return {}; }
    const std::vector<std::pair<std::string, std::string>>& getNegativmuster(int) const override {
        return negativmuster;
    }
    bool isLaenderkuerzelGueltig(const std::string& kuerzel) const override { return laenderkuerzel.contains(kuerzel); }

    std::set<std::string> laenderkuerzel{"BY", "NW"};
    TestFormatierung formatierung;
    // One factor for each of the first twelve digits. For 918108150815 the products
    // 0+5+32+3+0+16+7+30+0+32+3+10 add up to 138; 138 mod 11 is 6, and 11 - 6 gives the check
    // digit 5.
    TestVerfahren verfahren{"11er-Verfahren", {0, 5, 4, 3, 0, 2, 7, 6, 5, 4, 3, 2}};
    std::vector<std::pair<std::string, std::string>> negativmuster;
    mutable std::tuple<int, int, int> verfahrenAskedFor;
};

}  // namespace durvanrules_39_0::test
