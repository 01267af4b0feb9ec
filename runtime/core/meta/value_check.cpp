/*
 * Runs a field's format on a single value, without a data block around it. isValid and convert
 * both go through pruefeWert, which builds the surroundings that the format expects and reduces
 * its findings to one optional text. Which display options accompany the value depends on the form
 * it is in at that moment, internal or displayed.
 */
#include "runtime/core/meta/value_check.h"

#include "runtime/core/api/exceptions.h"
#include "runtime/core/facades/daten_impl.h"
#include "runtime/core/facades/ergebnis_facade.h"
#include "runtime/core/formats/format_string.h"
#include "runtime/core/text/paths.h"
#include "runtime/core/text/strings.h"
#include "runtime/fieldtypes/type_names.h"

namespace durvanrules_39_0 {

bool istSteuernummerTyp(std::string_view feldtyp) {
    return feldtyp == feldtyp::steuernummer || feldtyp == feldtyp::laenderkuerzel ||
           feldtyp == feldtyp::bundesfinanzamtsnummer || feldtyp == feldtyp::bundessteuernummer;
}

DarstellungsInformationIntern erzeugeDarstellungsInformation(const IMetaDatenartVZApp& datenart,
                                                             const DarstellungsInformation* darstellung) {
    // The VZ may be absent, so it is searched for and yearWithoutVZ takes its place.
    const std::string* vz = datenart.find(IMetaDatenartVZApp::KEY_VZ);
    return {datenart.get(IMetaDatenartVZApp::KEY_Dezimaltrenner),
            darstellung != nullptr ? *darstellung : DarstellungsInformation(),
            vz != nullptr ? toLong(*vz) : yearWithoutVZ};
}

bool ValueCheck::isValid(std::string_view value) const {
    return !pruefeWert(value, erzeugeDarstellungsInformation(datenart_, nullptr));
}

std::string ValueCheck::convert(const std::string& value, const DarstellungsInformation* darstellung,
                                bool nachDarstellung) const {
    // The cast gives null for formats other than strings. A string format without validation
    // returns the value untouched, even its line breaks, and never throws here.
    const auto* text = dynamic_cast<const FormatDefinitionString*>(field_.format);
    if (text != nullptr && text->isNoValueValidation()) {
        return value;
    }
    const DarstellungsInformationIntern display = erzeugeDarstellungsInformation(datenart_, darstellung);
    // Check, error message and conversion all use this text: "a\r\nb" becomes "a\nb".
    const std::string normalised = replaceAll(value, "\r\n", "\n");
    // The check must match the form that the value has before the conversion. On the way to the
    // display it is still internal, so the caller's options do not apply yet; on the way back it
    // is already in display form.
    const std::optional<std::string> error =
        pruefeWert(normalised, nachDarstellung ? erzeugeDarstellungsInformation(datenart_, nullptr) : display);
    if (error) {
        throw FormalUngueltigException("Der Wert '" + normalised +
                                       "' ist mit der gegebenen Darstellungsinformation formal ungueltig: " + *error);
    }
    return field_.format->konvertiere(normalised, display, nachDarstellung, steuernummerDaten_);
}

std::optional<std::string> ValueCheck::pruefeWert(std::string_view value,
                                                  const DarstellungsInformationIntern& darstellung) const {
    const IMetaDataValidierung& meta = datenart_.getMetaDataValidierung();
    // The format wants an identifier and data even here, so the field gets its bare name with the
    // indexes {1, 1} and an empty data object.
    const RtExternalIdentifier identifier(std::string(lastSegment(field_.path)), {1, 1});
    const DatenImpl noData;
    ErgebnisFacade findings;
    const PruefInformation info{.wert = value,
                                .identifier = identifier,
                                .ergebnis = findings,
                                .darstellung = darstellung,
                                .steuernummerDaten = steuernummerDaten_,
                                .daten = noData,
                                .quelldatenart = meta.isQuelldatenart()};
    // Other results than FormalerFehler count as passing, whatever the format has put into the
    // findings.
    if (field_.format->pruefeFormat(info, meta) != PruefErgebnis::FormalerFehler) {
        return std::nullopt;
    }
    // Relies on the format recording a finding whenever it reports FormalerFehler; only the first
    // one is passed on.
    return findings.getErgebnisse().at(0).text;
}

}  // namespace durvanrules_39_0
