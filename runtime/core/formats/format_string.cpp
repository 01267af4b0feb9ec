/*
 * Checks, converts and sorts free texts, closed enumerations and open lists of suggestions. The
 * public constructors delegate to a private one for the common attributes and then add their own.
 * A check tests the pattern or the list first, then line breaks, then the length. Display texts of
 * an enumeration come into play only if it has some and darstellung asks for them.
 */
#include "runtime/core/formats/format_string.h"

#include <algorithm>

#include "runtime/core/api/meta_feld.h"
#include "runtime/core/formats/darstellungs_information_intern.h"
#include "runtime/core/formats/formal_error.h"
#include "runtime/core/formats/text_checks.h"
#include "runtime/core/values/pattern.h"

namespace durvanrules_39_0 {
namespace {

bool hasLineBreak(std::string_view text) {
    return std::ranges::any_of(text, [](char c) { return c == '\n' || c == '\r'; });
}

}  // namespace

FormatDefinitionString::FormatDefinitionString(std::string_view feldtyp, const StringFormat& format,
                                               std::string_view sValue)
    : IFormatDefinition(FormatTyp::String, feldtyp), format_(format) {
    // An unset minimum is answered as 1 here, but format_ keeps notSet, and the check uses that.
    setLaengen(format.minLaenge == notSet ? 1 : format.minLaenge, format.maxLaenge);
    setWert(IMetaFeld::KEY_NoValueValidation, format.noValueValidation);
    setWert(IMetaFeld::KEY_SValue, std::string(sValue));
    if (!format.muster.empty()) {
        setWert(IMetaFeld::KEY_Muster, std::string(format.muster));
    }
    if (!format.fehlertext.empty()) {
        setWert(IMetaFeld::KEY_Fehlertext, std::string(format.fehlertext));
    }
}

FormatDefinitionString::FormatDefinitionString(const StringFormat& format)
    : FormatDefinitionString("String", format, "") {
    setWert(IMetaFeld::KEY_Zeilenumbruch, format.zeilenumbruch);
}

// No pattern and no lengths are passed on, so the list of values decides what is allowed.
FormatDefinitionString::FormatDefinitionString(const EnumerationFormat& format)
    : FormatDefinitionString("Enumeration", {.fehlertext = format.fehlertext}, format.sValue) {
    IMetaFeld::Texts werte;
    IMetaFeld::Texts oberflaechenwerte;
    for (const EnumerationsWert& eintrag : format.werte) {
        werte.emplace_back(eintrag.wert);
        // Empty display texts are left out. The two lists therefore match by index only if all
        // values have one.
        if (!eintrag.oberflaechenwert.empty()) {
            oberflaechenwerte.emplace_back(eintrag.oberflaechenwert);
        }
        // The shorter of the two lists sets the end, so a surplus category or category value is
        // ignored. A value without any gets no entry, and hatKategorieWerte answers false for it.
        for (std::size_t i = 0; i < std::min(format.kategorien.size(), eintrag.kategorieWerte.size()); ++i) {
            kategorien_[werte.back()][std::string(format.kategorien[i])] = eintrag.kategorieWerte[i];
        }
    }
    enumeration_ = true;
    hatOberflaechenwerte_ = !oberflaechenwerte.empty();
    // Only a view of the record's list, which must outlive this object.
    werte_ = format.werte;
    setWert(IMetaFeld::KEY_EnumerationWerte, std::move(werte));
    setWert(IMetaFeld::KEY_EnumerationOberflaechenwerte, std::move(oberflaechenwerte));
    // Copied, not moved, because getKategorieWerte still reads the member.
    setWert(IMetaFeld::KEY_EnumerationCategoryValues, kategorien_);
}

// The suggestions go into the attribute only. werte_ stays empty, so the check accepts texts
// outside the list, and sorting compares texts instead of positions.
FormatDefinitionString::FormatDefinitionString(const OffeneEnumerationFormat& format)
    : FormatDefinitionString("NichtAbgeschlosseneEnumeration",
                             {.maxLaenge = format.maxLaenge, .angezeigteMaxLaenge = format.maxLaenge}, "") {
    setWert(IMetaFeld::KEY_EnumerationWerte, IMetaFeld::Texts(format.werte.begin(), format.werte.end()));
}

PruefErgebnis FormatDefinitionString::pruefeFormat(const PruefInformation& info, const IMetaDataValidierung&) const {
    if (!istErlaubt(info)) {
        // The standard text steps in only for an enumeration without its own. A free text uses its
        // fehlertext as it is, even if empty.
        const std::string text = enumeration_ && format_.fehlertext.empty()
                                     ? formalErrorText(FormalText::UngueltigerWert, info.quelldatenart)
                                     : std::string(format_.fehlertext);
        return reportFormal(IFormaleFehlerConstants::stringFalschesMuster, replaceFieldAndValue(text, info), info);
    }
    if (!format_.zeilenumbruch && hasLineBreak(info.wert)) {
        return reportFormal(IFormaleFehlerConstants::stringMitNewline, FormalText::StringMitNewline, info);
    }
    return pruefeTextLaenge(info, format_.minLaenge, format_.maxLaenge);
}

std::string FormatDefinitionString::konvertiere(std::string_view wert, const DarstellungsInformationIntern& darstellung,
                                                bool nachDarstellung, const IDefdatenSteuernummer*) const {
    if (zeigtOberflaechenwerte(darstellung)) {
        // The direction picks the member to search by: the internal value on the way to the
        // display, the display text on the way back. A value that is not found is returned
        // unchanged.
        const auto eintrag = std::ranges::find(
            werte_, wert, nachDarstellung ? &EnumerationsWert::wert : &EnumerationsWert::oberflaechenwert);
        if (eintrag != werte_.end() && !eintrag->oberflaechenwert.empty()) {
            return std::string(nachDarstellung ? eintrag->oberflaechenwert : eintrag->wert);
        }
    }
    return std::string(wert);
}

int FormatDefinitionString::vergleiche(std::string_view a, std::string_view b) const {
    if (!enumeration_) {
        return vergleicheTexte(a, b);
    }
    // Enumeration values sort by their place in the list: with "A", "C", "B", "C" comes before
    // "B". An unknown value gets the end position, so it sorts after all listed ones and equal to
    // other unknown ones.
    const auto position = [this](std::string_view wert) {
        return std::ranges::find(werte_, wert, &EnumerationsWert::wert);
    };
    return toVergleich(position(a) <=> position(b));
}

bool FormatDefinitionString::zeigtOberflaechenwerte(const DarstellungsInformationIntern& darstellung) const {
    return hatOberflaechenwerte_ && darstellung.isKonvertiereEnumerationen();
}

bool FormatDefinitionString::istErlaubt(const PruefInformation& info) const {
    // A pattern takes precedence over a list. With neither, every text is allowed.
    if (!format_.muster.empty()) {
        return pattern().matches(info.wert);
    }
    const auto text =
        zeigtOberflaechenwerte(info.darstellung) ? &EnumerationsWert::oberflaechenwert : &EnumerationsWert::wert;
    return werte_.empty() || std::ranges::find(werte_, info.wert, text) != werte_.end();
}

// Called only when there is a muster, so formats without one never touch the cache.
const Pattern& FormatDefinitionString::pattern() const {
    // Threads that race here all get the same pattern from the cache.
    if (pattern_ == nullptr) {
        pattern_ = &cachedPattern(format_.muster);
    }
    return *pattern_;
}

}  // namespace durvanrules_39_0
