/*
 * Checks the date options and rewrites dates between a field's own pattern and the display
 * pattern. Both directions share one path: the display pattern is derived from the field's
 * pattern, and the text is then parsed by the source pattern and formatted by the target pattern.
 * Ranges are cut in two first, get a year for each half and send both halves down that same path.
 * The checks in the constructor carry the later methods, which rely on separators and order being
 * given together.
 */
#include "runtime/core/formats/datum_darstellung.h"

#include <algorithm>

#include "runtime/core/api/exceptions.h"
#include "runtime/core/formats/datums_bereich.h"
#include "runtime/core/formats/teilbekanntes_datum.h"
#include "runtime/core/text/strings.h"

namespace durvanrules_39_0 {
namespace {

[[noreturn]] void refuse(const std::string& reason) {
    throw UngueltigeDarstellungsInformationException(reason);
}

// Turns the absent marker into an empty optional, so that the checks can tell a missing option
// from an empty text.
std::optional<std::string> option(const DarstellungsInformation& darstellung, std::string_view key) {
    const std::string_view wert = darstellung.getWert(key);
    return wert == DarstellungsInformation::absent ? std::nullopt : std::optional<std::string>(wert);
}

std::vector<DatumsBestandteil> liesReihenfolge(const DarstellungsInformation& darstellung) {
    std::vector<DatumsBestandteil> teile;
    if (const auto buchstaben = option(darstellung, DarstellungsInformation::datumReihenfolge)) {
        // Each letter must occur exactly once: "MJT" passes, "TM" and "TTJ" do not. The result
        // therefore has either no parts or all three.
        if (!std::ranges::is_permutation(*buchstaben, std::string_view("TMJ"))) {
            refuse("Ungueltige Reihenfolge '" + *buchstaben + "' fuer Datumsbestandteile.");
        }
        for (const char buchstabe : *buchstaben) {
            teile.push_back(buchstabe == 'T' ? tagTeil : buchstabe == 'M' ? monatTeil : jahrTeil);
        }
    }
    return teile;
}

bool liesNullenOptional(const DarstellungsInformation& darstellung) {
    const std::string wert = option(darstellung, DarstellungsInformation::datumNullenOptional).value_or("n");
    if (wert != "j" && wert != "n") {
        refuse("Schluessel 'DatumNullenOptional' hat unzulaessigen Wert '" + wert + "'");
    }
    return wert == "j";
}

// The order of steps matters. Parts written as zeros are replaced before parsing, and the list of
// them is kept so that the same parts can be set back to zeros in the target, wherever its pattern
// puts them.
std::string schreibeUm(std::string_view wert, std::string_view von, std::string_view nach, bool teilbekannt, int jahr) {
    DatumsText quelle{std::string(wert), std::string(von)};
    const auto unbekannt = teilbekannt ? ersetzeNullTeile(quelle) : std::vector<DatumsBestandteil>();
    normalisiere(quelle, von, true, jahr);
    DatumsText ziel{formatiereDatum(parseDatumOhnePruefung(quelle), nach), std::string(nach)};
    stelleNullTeileWiederHer(ziel, unbekannt);
    return ziel.wert;
}

int laenge(std::string_view text) {
    return static_cast<int>(text.size());
}

}  // namespace

// The order and the optional zeros are checked one by one while the members are built; the
// combinations can only be checked once all of them are set.
DatumDarstellung::DatumDarstellung(const DarstellungsInformation& darstellung, int vz)
    : datumTrenner_(option(darstellung, DarstellungsInformation::datumTrenner)),
      bereichTrenner_(option(darstellung, DarstellungsInformation::datumBereichTrenner)),
      reihenfolge_(liesReihenfolge(darstellung)),
      nullenOptional_(liesNullenOptional(darstellung)),
      vz_(vz) {
    pruefeTrenner();
}

void DatumDarstellung::pruefeTrenner() const {
    if (datumTrenner_ == " ") {
        refuse("Datumstrenner darf nicht das Leerzeichen sein");
    }
    // An empty date separator is allowed and puts the parts directly next to each other. The range
    // separator below must have exactly one character.
    if (datumTrenner_ && datumTrenner_->size() > 1) {
        refuse("Datumstrenner darf nur ein Zeichen umfassen ('" + *datumTrenner_ + "')");
    }
    if (bereichTrenner_ && bereichTrenner_->size() != 1) {
        refuse("DatumsBereichtrenner darf nur ein Zeichen umfassen");
    }
    // The order sets the measure for both separators. With no option given, all three are missing
    // and the check passes; a date separator alone fails, because the order is empty.
    if (const bool angegeben = !reihenfolge_.empty();
        datumTrenner_.has_value() != angegeben || bereichTrenner_.has_value() != angegeben) {
        refuse(
            "Wenn fuer einen der Schluessel 'DatumTrenner', 'DatumBereichTrenner' oder 'DatumReihenfolge' ein Wert "
            "spezifiziert wird, muss fuer die anderen Schluessel auch ein Wert spezifiziert werden.");
    }
    // Without a separator, short parts are ambiguous: "1112024" could be 1 November or 11 January.
    if (nullenOptional_ && datumTrenner_.value_or("").empty()) {
        refuse("DatumNullenOptional gewaehlt, aber keinen DatumTrenner spezifiziert.");
    }
    // A range is cut at the first range separator. If both were ".", the range
    // "24.12.2023.31.12.2023" would be cut after "24".
    if (datumTrenner_ && datumTrenner_ == bereichTrenner_) {
        refuse("DatumTrenner und DatumBereichTrenner muessen verschieden sein.");
    }
}

std::string_view DatumDarstellung::getBereichTrenner(std::string_view standard) const {
    return bereichTrenner_ ? *bereichTrenner_ : standard;
}

// Keeps the parts that the field's pattern has and puts them in the display order. With the order
// "TMJ", the separator "." and optional zeros, "yyyyMMdd" becomes "d.M.yyyy". Patterns with an
// hour stay as they are, as do all patterns when no order is given.
std::string DatumDarstellung::getDarstellungsMuster(std::string_view muster) const {
    if (reihenfolge_.empty() || stundeTeil.kommtVorIn(muster)) {
        return std::string(muster);
    }
    std::vector<std::string> tokens;
    for (const DatumsBestandteil& teil : reihenfolge_) {
        if (teil.kommtVorIn(muster)) {
            tokens.emplace_back(nullenOptional_ && teil != jahrTeil ? 1 : teil.nullText.size(), teil.buchstabe);
        }
    }
    // A non-empty order means that the date separator was given too, so it can be dereferenced.
    return join(tokens, *datumTrenner_);
}

// The comparison with "." must come first: it proves that the separator was given, and with it an
// order of three parts, so front and back exist. The last condition holds for "TMJ", "TJM" and
// "JTM", which are exactly the orders with the day before the month.
bool DatumDarstellung::istTagMonatMitPunkt(std::string_view muster) const {
    return datumTrenner_ == "." && istTagMonatOhneJahr(muster) &&
           (reihenfolge_.front() == tagTeil || reihenfolge_.back() == monatTeil);
}

std::string DatumDarstellung::zurDarstellung(std::string_view wert, std::string_view muster, bool teilbekannt,
                                             int jahr) const {
    return schreibeUm(wert, muster, getDarstellungsMuster(muster), teilbekannt, jahr);
}

std::string DatumDarstellung::ausDarstellung(std::string_view wert, std::string_view muster, bool teilbekannt,
                                             int jahr) const {
    return schreibeUm(wert, getDarstellungsMuster(muster), muster, teilbekannt, jahr);
}

std::string DatumDarstellung::zurDarstellungBereich(std::string_view wert, std::string_view muster,
                                                    std::string_view eigenerTrenner, JahresModus modus) const {
    // The display pattern is a temporary string that the form only views. It lives until the end
    // of this statement, so the form must not be kept in a variable beyond it.
    return schreibeBereichUm(wert, {muster, eigenerTrenner},
                             {getDarstellungsMuster(muster), getBereichTrenner(eigenerTrenner)}, modus);
}

std::string DatumDarstellung::ausDarstellungBereich(std::string_view wert, std::string_view muster,
                                                    std::string_view eigenerTrenner, JahresModus modus) const {
    return schreibeBereichUm(wert, {getDarstellungsMuster(muster), getBereichTrenner(eigenerTrenner)},
                             {muster, eigenerTrenner}, modus);
}

std::string DatumDarstellung::schreibeBereichUm(std::string_view wert, BereichsForm von, BereichsForm nach,
                                                JahresModus modus) const {
    // Cutting and choosing the years both use the source form, because the halves are still
    // written in it. Each half then gets its own year, which may differ when the range crosses a
    // new year.
    const BereichsHaelften haelften = teileBereich(wert, von.trenner);
    const auto [anfangsJahr, endJahr] =
        ergaenzeBereichsJahre(von.muster, haelften, modus, vz_, istTagMonatMitPunkt(von.muster));
    return schreibeUm(haelften.first, von.muster, nach.muster, false, anfangsJahr) + std::string(nach.trenner) +
           schreibeUm(haelften.second, von.muster, nach.muster, false, endJahr);
}

int DatumDarstellung::getMinDarstellungsLaenge(std::string_view muster) const {
    return laenge(getDarstellungsMuster(muster));
}

// A single day or month letter stands for one or two digits, so each adds one to the pattern's
// length: "d.M.yyyy" has at least 8 and at most 10 characters. The optional final point adds one
// more, so "dd.MM" can reach 6.
int DatumDarstellung::getMaxDarstellungsLaenge(std::string_view muster) const {
    const std::string angezeigt = getDarstellungsMuster(muster);
    const bool kurzerTag = std::ranges::count(angezeigt, tagTeil.buchstabe) == 1;
    const bool kurzerMonat = std::ranges::count(angezeigt, monatTeil.buchstabe) == 1;
    return laenge(angezeigt) + kurzerTag + kurzerMonat + istTagMonatMitPunkt(angezeigt);
}

// Both halves are written out in full. With "d.M.yyyy" and a range separator of one character,
// that makes 17 at least, and 21 at most in the method below.
int DatumDarstellung::getMinDarstellungsLaengeBereich(std::string_view muster, std::string_view eigenerTrenner) const {
    return 2 * getMinDarstellungsLaenge(muster) + laenge(getBereichTrenner(eigenerTrenner));
}

int DatumDarstellung::getMaxDarstellungsLaengeBereich(std::string_view muster, std::string_view eigenerTrenner) const {
    return 2 * getMaxDarstellungsLaenge(muster) + laenge(getBereichTrenner(eigenerTrenner));
}

}  // namespace durvanrules_39_0
