/*
 * Handles fields whose values are fixed texts for yes and no. Each format keeps the internal
 * texts, while darstellung may bring others for display. Checks compare with the display texts,
 * conversion swaps one set for the other, and sorting looks at the internal texts alone.
 */
#include "runtime/core/formats/format_ja_nein.h"

#include <algorithm>

#include "runtime/core/api/meta_feld.h"
#include "runtime/core/formats/darstellungs_information_intern.h"
#include "runtime/core/formats/formal_error.h"

namespace durvanrules_39_0 {
namespace {

JaNeinFormat displayed(const JaNeinFormat& format, const DarstellungsInformationIntern& darstellung) {
    return {darstellung.getWertWahr(format.wertWahr), darstellung.getWertFalsch(format.wertFalsch)};
}

}  // namespace

FormatDefinitionJa::FormatDefinitionJa(const JaFormat& format)
    : IFormatDefinition(FormatTyp::Ja, "Ja"), format_(format) {
    const int laenge = static_cast<int>(format.wertWahr.size());
    // Just one text is possible, so both limits are its size: "X" gives 1 and 1.
    setLaengen(laenge, laenge);
    setWert(IMetaFeld::KEY_WertWahr, std::string(format.wertWahr));
}

PruefErgebnis FormatDefinitionJa::pruefeFormat(const PruefInformation& info, const IMetaDataValidierung&) const {
    const std::string_view wahr = info.darstellung.getWertWahr(format_.wertWahr);
    // The match is exact, so an empty value fails here unless the text for yes is itself empty.
    if (info.wert == wahr) {
        return PruefErgebnis::Gueltig;
    }
    return reportFormal(IFormaleFehlerConstants::feldJaFalsch, FormalText::JaFalsch, info, {{"<trueValue>", wahr}});
}

std::string FormatDefinitionJa::konvertiere(std::string_view wert, const DarstellungsInformationIntern& darstellung,
                                            bool nachDarstellung, const IDefdatenSteuernummer*) const {
    // Without a display text of its own, the internal text is also the one displayed, and nothing
    // has to be converted.
    if (wert.empty() || darstellung.getWertWahr() == DarstellungsInformation::absent) {
        return std::string(wert);
    }
    // The value itself is not looked at: whatever is not empty becomes the text for yes. This
    // relies on a value that is valid.
    return std::string(nachDarstellung ? darstellung.getWertWahr() : format_.wertWahr);
}

int FormatDefinitionJa::vergleiche(std::string_view, std::string_view) const {
    return 0;
}

FormatDefinitionJaNein::FormatDefinitionJaNein(const JaNeinFormat& format)
    : IFormatDefinition(FormatTyp::JaNein, "JaNein"), format_(format) {
    // The braces matter: this overload of minmax returns copies, whereas the one with two
    // arguments would return references to sizes that may no longer exist. "ja" and "nein" give 2
    // and 4.
    const auto [kuerzer, laenger] = std::minmax({format.wertWahr.size(), format.wertFalsch.size()});
    setLaengen(static_cast<int>(kuerzer), static_cast<int>(laenger));
    setWert(IMetaFeld::KEY_WertWahr, std::string(format.wertWahr));
    setWert(IMetaFeld::KEY_WertFalsch, std::string(format.wertFalsch));
}

PruefErgebnis FormatDefinitionJaNein::pruefeFormat(const PruefInformation& info, const IMetaDataValidierung&) const {
    const auto [wahr, falsch] = displayed(format_, info.darstellung);
    if (info.wert == wahr || info.wert == falsch) {
        return PruefErgebnis::Gueltig;
    }
    return reportFormal(IFormaleFehlerConstants::feldJaNeinFalsch, FormalText::JaNeinFalsch, info,
                        {{"<trueValue>", wahr}, {"<falseValue>", falsch}});
}

std::string FormatDefinitionJaNein::konvertiere(std::string_view wert, const DarstellungsInformationIntern& darstellung,
                                                bool nachDarstellung, const IDefdatenSteuernummer*) const {
    const JaNeinFormat von = nachDarstellung ? format_ : displayed(format_, darstellung);
    const JaNeinFormat nach = nachDarstellung ? displayed(format_, darstellung) : format_;
    // A text that is neither yes nor no in the source form passes through unchanged.
    if (wert.empty() || (wert != von.wertWahr && wert != von.wertFalsch)) {
        return std::string(wert);
    }
    return std::string(wert == von.wertWahr ? nach.wertWahr : nach.wertFalsch);
}

int FormatDefinitionJaNein::vergleiche(std::string_view a, std::string_view b) const {
    // For yes against no this is 0 - 1 = -1, so yes comes first. Two equal answers give 0, and a
    // text other than yes counts as no.
    return (b == format_.wertWahr) - (a == format_.wertWahr);
}

}  // namespace durvanrules_39_0
