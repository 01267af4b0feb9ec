/*
 * Reads, replaces and judges the day, month and year of a date that is held as text beside its
 * pattern. Reading and writing both locate a part through findeTeil and search again on each call,
 * so a replacement may change a part's length when the pattern has separators. On top of that,
 * unknown parts can be swapped for values that parse and put back later, completed to the start or
 * end of a period, or checked against the zeros that a field allows.
 */
#include "runtime/core/formats/teilbekanntes_datum.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <utility>

namespace durvanrules_39_0 {
namespace {

constexpr std::size_t npos = std::string::npos;

// A byte range in the value, not in the pattern.
struct Stelle {
    std::size_t anfang;
    std::size_t laenge;
};

// With separators, a part is found by its rank between them, so 1.5.2017 fits a pattern with
// two-digit days. Without them, the pattern's own positions apply to the value.
std::optional<Stelle> findeTeil(const DatumsText& datum, const DatumsBestandteil& teil) {
    const std::size_t imMuster = datum.muster.find(teil.buchstabe);
    if (imMuster == npos) {
        return std::nullopt;
    }
    const std::string_view trenner = getErstesTrennzeichen(datum.muster);
    if (trenner.empty()) {
        // Takes the span from the first to the last occurrence of the letter: in TTMMJJJJ, M
        // starts at 2 and is 3 + 1 - 2 = 2 long. A value that ends inside the part still counts,
        // since substr and replace stop at its end.
        const Stelle stelle{imMuster, datum.muster.rfind(teil.buchstabe) + 1 - imMuster};
        return stelle.anfang < datum.wert.size() ? std::optional(stelle) : std::nullopt;
    }
    if (trenner.front() == teil.buchstabe) {
        throw std::runtime_error("Illegales TeilbekanntesDatum " + datum.muster + ", " + teil.buchstabe);
    }
    std::size_t anfang = 0;
    // Skips as many separators in the value as precede the part in the pattern. For the year in
    // TT.MM.JJJJ that is two, so in 1.5.2017 the start moves from 0 to 2 and then to 4.
    for (auto davor = std::count(datum.muster.data(), &datum.muster[imMuster], trenner.front()); davor > 0; --davor) {
        const std::size_t naechsterTrenner = datum.wert.find(trenner, anfang);
        if (naechsterTrenner == npos) {
            return std::nullopt;
        }
        anfang = naechsterTrenner + 1;
    }
    // The last part has no separator after it and runs to the end of the value. A part with
    // nothing between its separators is found with length 0, which differs from a missing one:
    // setzeTeilText can still fill it.
    return Stelle{anfang, std::min(datum.wert.find(trenner, anfang), datum.wert.size()) - anfang};
}

// The first rule that applies wins, so callers must list a special case before the general one
// that includes it.
FormalText ersterEinwand(std::initializer_list<std::pair<bool, FormalText>> regeln) {
    for (const auto& [trifftZu, einwand] : regeln) {
        if (trifftZu) {
            return einwand;
        }
    }
    return FormalText::Keiner;
}

}  // namespace

std::string getTeilText(const DatumsText& datum, const DatumsBestandteil& teil) {
    const std::optional<Stelle> stelle = findeTeil(datum, teil);
    return stelle ? datum.wert.substr(stelle->anfang, stelle->laenge) : "";
}

void setzeTeilText(DatumsText& datum, const DatumsBestandteil& teil, std::string_view text) {
    if (const std::optional<Stelle> stelle = findeTeil(datum, teil)) {
        datum.wert.replace(stelle->anfang, stelle->laenge, text);
    }
}

bool istNullTeil(const DatumsText& datum, const DatumsBestandteil& teil) {
    return getTeilText(datum, teil) == teil.nullText;
}

std::vector<DatumsBestandteil> ersetzeNullTeile(DatumsText& datum) {
    std::vector<DatumsBestandteil> ersetzt;
    for (const DatumsBestandteil& teil : {tagTeil, monatTeil, jahrTeil}) {
        if (istNullTeil(datum, teil)) {
            // 2000 is a leap year and January has 31 days, so a known day or month stays valid
            // beside the substitutes: 29.02.0000 becomes 29.02.2000, and 31.00.2017 becomes
            // 31.01.2017.
            setzeTeilText(datum, teil, teil == jahrTeil ? "2000" : "01");
            ersetzt.push_back(teil);
        }
    }
    return ersetzt;
}

void stelleNullTeileWiederHer(DatumsText& datum, const std::vector<DatumsBestandteil>& teile) {
    for (const DatumsBestandteil& teil : teile) {
        // Located by the pattern that the date has now, so value and pattern may have been changed
        // together since the replacement.
        setzeTeilText(datum, teil, teil.nullText);
    }
}

void ergaenzeTeilbekanntesDatum(DatumsText& datum, DatumsErgaenzung ergaenzung) {
    const bool ende = ergaenzung == DatumsErgaenzung::Ende;
    // The month must come first, because the last day depends on it. An unknown year stays as it
    // is.
    if (istNullTeil(datum, monatTeil)) {
        setzeTeilText(datum, monatTeil, ende ? "12" : "01");
    }
    if (istNullTeil(datum, tagTeil)) {
        // Gives letzterTagText a date whose day is no longer zero.
        setzeTeilText(datum, tagTeil, "01");
        if (ende) {
            setzeTeilText(datum, tagTeil, letzterTagText(datum));
        }
    }
}

FormalText pruefeTeilbekanntesDatum(const DatumsText& datum, TeilBekanntArt art) {
    using enum FormalText;
    const bool jahr0000 = istNullTeil(datum, jahrTeil);
    const bool monat00 = istNullTeil(datum, monatTeil);
    const bool tag00 = istNullTeil(datum, tagTeil);
    const bool monat0 = getTeilText(datum, monatTeil) == "0";
    const bool tag0 = getTeilText(datum, tagTeil) == "0";
    switch (art) {
        case TeilBekanntArt::Bekannt:
            return Keiner;
        case TeilBekanntArt::TagOptional:
            return ersterEinwand({
                {tag0, Tag0StattAngabeOder00},
                {monat0, Monat0Verboten},
                {monat00, Monat00Verboten},
                {jahr0000, Jahr0000Verboten},
            });
        case TeilBekanntArt::MonatOptional:
            // 00.00.2017 passes, but 15.00.2017 fails as a day without a month. A day of 0 beside
            // month 00 is told to be 00, as no other day would be allowed there.
            return ersterEinwand({
                {tag0 && monat00, Tag0Statt00},
                {tag0, Tag0StattAngabeOder00},
                {monat0 && tag00, Monat0StattAngabeOder00},
                {monat0, Monat0Unzulaessig},
                {monat00 && !tag00, Monat00OhneTag00},
                {jahr0000, Jahr0000Verboten},
            });
        case TeilBekanntArt::JahrOptional:
            // An unknown year needs day and month unknown too, so 00.00.0000 passes and 00.05.0000
            // fails at the first rule. A single 0 counts as unknown in that rule, which leaves the
            // objection to its spelling to the rules below.
            return ersterEinwand({
                {jahr0000 && !((monat00 || monat0) && (tag00 || tag0)), Jahr0000OhneTagUndMonat00},
                {tag0 && (monat00 || monat0), Tag0Statt00},
                {tag0, Tag0StattAngabeOder00},
                {monat0 && tag00 && jahr0000, Monat0Statt00},
                {monat0 && tag00, Monat0StattAngabeOder00},
                {monat0, Monat0Unzulaessig},
                {monat00 && !tag00, Monat00OhneTag00},
            });
    }
    throw std::runtime_error("Unbekannte Art der Teilbekanntheit: '" + std::to_string(static_cast<int>(art)));
}

}  // namespace durvanrules_39_0
