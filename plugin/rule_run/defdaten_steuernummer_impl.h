/*
 * Answers the rule runtime's questions about tax numbers from the host's definition data. Most
 * queries go straight through to the host; those whose interface demands a reference first store
 * the host's reply in a member of the adapter and return that member. The three small structs give
 * such a stored reply the type that the runtime expects, reading directly from it without a second
 * copy. A returned reference thus lives as long as the adapter, but its content lasts only until
 * the same query is made again.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "runtime/fieldtypes/defdaten_steuernummer.h"
#include "sdk/plugin/defdaten.h"

namespace kalvo::zub2 {

namespace iface = plugin2::iface;

// The adapter assigns the public answer directly, while the runtime sees only the getters. The
// texts are references into answer, so they change with the next getFormatierung.
struct FormatierungImpl final : durvanrules_39_0::IFormatierung {
    iface::Formatierung answer;

    int getStellenBezirk() const override { return answer.stellenBezirk; }
    int getStellenFinanzamt() const override { return answer.stellenFinanzamt; }
    int getStellenWert3() const override { return answer.stellenWert3; }
    int getStellenUnterscheidung() const override { return answer.stellenUnterscheidung; }
    const std::string& getPraefix() const override { return answer.praefix; }
    const std::string& getTrenner1() const override { return answer.trenner1; }
    const std::string& getTrenner2() const override { return answer.trenner2; }
    const std::string& getSuffix() const override { return answer.suffix; }
};

struct FinanzamtAdresseImpl final : durvanrules_39_0::IFinanzamtAdresse {
    iface::FinanzamtAdresse answer;

    const std::string& getName() const override { return answer.name; }
    const std::string& getStrasse() const override { return answer.street; }
    const std::string& getPostleitzahl() const override { return answer.postcode; }
    const std::string& getOrt() const override { return answer.town; }
};

struct PruefziffernverfahrenDefinitionImpl final : durvanrules_39_0::IPruefziffernverfahrenDefinition {
    iface::Pruefziffernverfahren answer;

    const std::string& getBezeichnung() const override { return answer.bezeichnung; }
    const std::vector<int>& getFaktoren() const override { return answer.faktoren; }
    const std::vector<int>& getSummanden() const override { return answer.summanden; }
};

/// The host's tax-number definition data as the rule runtime asks for them. Each operation overwrites its last answer,
/// so an adapter serves one thread. The host's object must outlive it.
class DefdatenSteuernummerImpl final : public durvanrules_39_0::IDefdatenSteuernummer {
public:
    explicit DefdatenSteuernummerImpl(const iface::IDefdaten& host) : host_(host) {}

    const FormatierungImpl& getFormatierung(int prefix) const override {
        // Asking for prefix 10 and then for prefix 11 leaves both returned references showing the
        // format for 11. A caller that needs both must copy the first.
        format_.answer = host_.getFormatierung(prefix);
        return format_;
    }

    const PruefziffernverfahrenDefinitionImpl& getPruefziffernverfahren(int prefix, int bufaNr,
                                                                        int bezirk) const override {
        method_.answer = host_.getPruefziffernverfahren(prefix, bufaNr, bezirk);
        return method_;
    }

    /// Empty texts for an office that the host does not find.
    const FinanzamtAdresseImpl& getFinanzamtAdresse(int bufaNr) const override {
        // Cleared first because the outcome of the lookup is not looked at: if the host left the
        // output untouched, the address of the office asked for before would be returned. The
        // number is passed as plain decimal digits without padding, so 9101 becomes "9101".
        address_.answer = {};
        host_.getFinanzamtAdresse(std::to_string(bufaNr), address_.answer);
        return address_;
    }

    const std::vector<std::pair<std::string, std::string>>& getNegativmuster(int prefix) const override {
        patterns_ = host_.getMusterListe(prefix);
        return patterns_;
    }

    bool isFinanzamtsnummerBekannt(int bufaNr) const override { return host_.isFinanzamtBekannt(bufaNr); }
    // Returned by value, so later calls do not change a text already handed out.
    std::string getFinanzamtText(int bufaNr) const override { return host_.getEmpfaengerFuerFinanzamt(bufaNr); }

    bool isLaenderkuerzelGueltig(const std::string& kuerzel) const override {
        return host_.isBundeslandKuerzelBekannt(kuerzel);
    }

private:
    const iface::IDefdaten& host_;
    // Mutable because the queries are const yet must keep their replies. Each kind of reply has
    // its own member, so that fetching an address does not disturb a format still in use.
    mutable FormatierungImpl format_;
    mutable PruefziffernverfahrenDefinitionImpl method_;
    mutable FinanzamtAdresseImpl address_;
    mutable std::vector<std::pair<std::string, std::string>> patterns_;
};

}  // namespace kalvo::zub2
