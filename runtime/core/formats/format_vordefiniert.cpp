/*
 * Checks and converts values of predefined types by handing them to the verifier that the factory
 * finds under the type's name. A value in display form is first turned back into the stored form,
 * which is what the verifier checks. Only the two tax number types have such a display form here,
 * and only if darstellung asks for it.
 */
#include "runtime/core/formats/format_vordefiniert.h"

#include "runtime/core/formats/darstellungs_information_intern.h"
#include "runtime/core/formats/formal_error.h"
#include "runtime/core/formats/text_checks.h"
#include "runtime/fieldtypes/feldtyp_factory.h"
#include "runtime/fieldtypes/type_names.h"

namespace durvanrules_39_0 {

FormatDefinitionVordefiniert::FormatDefinitionVordefiniert(const VordefiniertFormat& format)
    : IFormatDefinition(FormatTyp::Vordefiniert, format.typ), format_(format) {
    setLaengen(format.minLaenge, format.maxLaenge);
}

PruefErgebnis FormatDefinitionVordefiniert::pruefeFormat(const PruefInformation& info,
                                                         const IMetaDataValidierung&) const {
    const VordefiniertTypeInfo& typ = FeldtypVordefiniertFactory::instance().getTypeInfo(format_.typ);
    // With a quelldatenart set, types that need the Defdaten are accepted without looking at the
    // value.
    if (info.quelldatenart && typ.needsDefdaten) {
        return PruefErgebnis::Gueltig;
    }
    const Conversion stored = zeigtOberflaechenform(info.darstellung)
                                  ? typ.verifier().convertFromOberflaeche(info.wert, info.steuernummerDaten)
                                  : Conversion{std::string(info.wert)};
    // A message means that the conversion failed, so it is reported and the converted value is not
    // used.
    if (!stored.message.empty()) {
        return reportFormal(typ.errorKey, stored.message, info);
    }
    if (const FehlerId id = typ.verifier().pruefe(stored.value, info.steuernummerDaten); id != FehlerId::Gueltig) {
        // A test number has its own error key; other failures share the key of the type.
        const std::string_view key =
            id == FehlerId::IdNrTestnummer ? IFeldtypVordefiniertFehlerIds::testIDNummer : typ.errorKey;
        return reportFormal(key, predefinedErrorText(key, id, info.quelldatenart), info);
    }
    // The length comes last, so a malformed address is reported as such and not as too long. It is
    // measured on the value as entered, and for no other type.
    return format_.typ == feldtyp::eMail ? pruefeTextLaenge(info, format_.minLaenge, format_.maxLaenge)
                                         : PruefErgebnis::Gueltig;
}

std::string FormatDefinitionVordefiniert::konvertiere(std::string_view wert,
                                                      const DarstellungsInformationIntern& darstellung,
                                                      bool nachDarstellung,
                                                      const IDefdatenSteuernummer* steuernummerDaten) const {
    // An empty value stays empty without asking the verifier.
    if (wert.empty() || !zeigtOberflaechenform(darstellung)) {
        return std::string(wert);
    }
    const IFeldtypVordefiniert& verifier = FeldtypVordefiniertFactory::instance().getFeldtypVordefiniert(format_.typ);
    // Only the converted value is returned and a message is dropped, which is why the caller must
    // pass a valid value.
    return nachDarstellung ? verifier.convertToOberflaeche(wert, steuernummerDaten).value
                           : verifier.convertFromOberflaeche(wert, steuernummerDaten).value;
}

int FormatDefinitionVordefiniert::vergleiche(std::string_view a, std::string_view b) const {
    return vergleicheTexte(a, b);
}

bool FormatDefinitionVordefiniert::zeigtOberflaechenform(const DarstellungsInformationIntern& darstellung) const {
    return darstellung.isKonvertiereSteuernummer() &&
           (format_.typ == feldtyp::steuernummer || format_.typ == feldtyp::bundessteuernummer);
}

}  // namespace durvanrules_39_0
