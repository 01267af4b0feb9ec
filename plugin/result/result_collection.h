#pragma once

#include <deque>
#include <string>
#include <utility>

#include "plugin/result/shared_text.h"
#include "sdk/plugin/vorgang.h"

namespace kalvo::zub2 {

namespace iface = plugin2::iface;

/// The rule name of findings that come from no rule.
inline constexpr char formalCheckRuleName[] = "formalePruefung";

/// One error or hint, as the result document lists it. Every text may be empty. Ticket and Kennnummer are shared,
/// because the sender chooses their length and any number of findings may repeat them.
struct ZubResultRecord {
    SharedText nutzdatenticket{};
    std::string feldidentifikator{};
    std::string mehrfachzeilenindex{};
    std::string lfdNrVordruck{};
    std::string untersachbereich{};
    SharedText privateKennnummer{};
    std::string regelName{};
    std::string fachlicheId{};  ///< FachlicheFehlerId of an error, FachlicheHinweisId of a hint.
    std::string text{};

    bool operator==(const ZubResultRecord&) const = default;
};

/// What one request has found, in the order of finding, and the two values that it has generated.
class ZubResultCollection {
public:
    void addFehler(ZubResultRecord record) { fehler_.push_back(std::move(record)); }
    void addHinweis(ZubResultRecord record) { hinweise_.push_back(std::move(record)); }

    /// An error that concerns no field.
    void addFehler(std::string ticket, int number, std::string text) {
        addFehler(
            {.nutzdatenticket = std::move(ticket), .fachlicheId = std::to_string(number), .text = std::move(text)});
    }

    void addFehler(std::string ticket, int number, const iface::IFehlerTextProvider& texts) {
        addFehler(std::move(ticket), number, texts.getFehlerText(number));
    }

    std::size_t getFehlerAnzahl() const { return fehler_.size(); }
    std::size_t getHinweisAnzahl() const { return hinweise_.size(); }

    /// Counted from 0; both throw `std::out_of_range` beyond the last record.
    const ZubResultRecord& getFehler(std::size_t position) const { return fehler_.at(position); }
    const ZubResultRecord& getHinweis(std::size_t position) const { return hinweise_.at(position); }

    const std::string& getTelenummer() const { return telenummer_; }
    void setTelenummer(std::string text) { telenummer_ = std::move(text); }
    const std::string& getOrdnungsbegriff() const { return ordnungsbegriff_; }
    void setOrdnungsbegriff(std::string text) { ordnungsbegriff_ = std::move(text); }

private:
    // Records are large and may be very many: a deque does not move them as it grows.
    std::deque<ZubResultRecord> fehler_;
    std::deque<ZubResultRecord> hinweise_;
    std::string telenummer_;
    std::string ordnungsbegriff_;
};

}  // namespace kalvo::zub2
