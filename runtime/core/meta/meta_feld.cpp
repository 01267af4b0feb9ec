/*
 * Answers queries about one field by key. Keys that belong wholly to the format go straight to it;
 * the rest come from a table that makeValues assembles on demand from the record, its traits and
 * the data kind. Building is put off because the table links to another field and asks the data
 * kind, which is not ready to answer while it is still being constructed. getWertParams adds the
 * answers that depend on the caller's input, such as checks, transformations and lengths for a
 * chosen display.
 */
#include "runtime/core/meta/meta_feld.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "runtime/core/formats/formal_error.h"
#include "runtime/core/formats/format_string.h"
#include "runtime/core/meta/field_lengths.h"
#include "runtime/core/meta/sb_kz.h"
#include "runtime/core/meta/value_check.h"
#include "runtime/core/meta/value_transfer.h"
#include "runtime/core/text/paths.h"

namespace durvanrules_39_0 {
namespace {

/// The keys under which a field answers just what its format does.
constexpr auto formatKeys = std::to_array<std::string_view>(
    {IMetaFeld::KEY_Feldtyp, IMetaFeld::KEY_Muster, IMetaFeld::KEY_Zeilenumbruch, IMetaFeld::KEY_NoValueValidation,
     IMetaFeld::KEY_Vorzeichen, IMetaFeld::KEY_Vorkommastellen, IMetaFeld::KEY_Nachkommastellen,
     IMetaFeld::KEY_MaxNachkommastellen, IMetaFeld::KEY_NullErlaubt, IMetaFeld::KEY_FuehrendeNullen,
     IMetaFeld::KEY_Format, IMetaFeld::KEY_TeilBekanntArt, IMetaFeld::KEY_Zusatzpruefung, IMetaFeld::KEY_WertWahr,
     IMetaFeld::KEY_WertFalsch, IMetaFeld::KEY_EnumerationWerte, IMetaFeld::KEY_EnumerationOberflaechenwerte,
     IMetaFeld::KEY_SValue});

// Instance number 0 stands for all instances: {0} and {0, 3} give true, while {1, 2} and an empty
// list give false. A field that is mandatory only in certain instances therefore does not count as
// mandatory in setTraits.
bool holdsEveryInstance(std::span<const std::uint32_t> instances) {
    return std::ranges::find(instances, 0U) != instances.end();
}

void setTraits(MetaEntity& values, const FieldTraits& traits) {
    values.set(IMetaFeld::KEY_Pflichtfeld, holdsEveryInstance(traits.mandatoryIn));
    values.set(IMetaFeld::KEY_VordruckPflichtfeld, holdsEveryInstance(traits.formMandatoryIn));
    values.set(IMetaFeld::KEY_ExplicitlyMandatory, traits.explicitlyMandatory);
    values.set(IMetaFeld::KEY_EingefuegtKennzeichen, traits.insertedMark);
    values.set(IMetaFeld::KEY_Sonderdruck, traits.specialPrint);
    values.set(IMetaFeld::KEY_ErsteSeiteFeld, traits.firstPage);
    values.set(IMetaFeld::KEY_GlobalesFeld, traits.global);
    values.set(IMetaFeld::KEY_TransientField, traits.transient);
    values.set(IMetaFeld::KEY_IndexField, traits.indexField);
    // Without levels the key stays unset instead of holding an empty list.
    if (const IndexSpan levels = traits.sbKzRepetitionLevels; !levels.empty()) {
        values.set(IMetaFeld::KEY_SbKzRepetition1, Indexes(levels.begin(), levels.end()));
    }
}

/// The format keys whose answer the field completes.
void setFormatValues(MetaEntity& values, const IFormatDefinition& format) {
    const auto takeOver = [&](std::string_view key) { values.setWert(key, format.getWert(key)); };
    takeOver(IMetaFeld::KEY_MinLaenge);
    takeOver(IMetaFeld::KEY_MaxLaenge);
    // The format's own lengths are already in place and are replaced only if shownTextLengths
    // yields a pair; otherwise they stand.
    if (const std::optional<Lengths> lengths = shownTextLengths(format)) {
        values.set(IMetaFeld::KEY_MinLaenge, lengths->min);
        values.set(IMetaFeld::KEY_MaxLaenge, lengths->max);
    }

    takeOver(IMetaFeld::KEY_Fehlertext);
    const auto* text = dynamic_cast<const FormatDefinitionString*>(&format);
    if (text == nullptr || !text->isEnumeration()) {
        values.set(IMetaFeld::KEY_EnumerationCategoryValues, FormatDefinitionString::Kategorien());
        return;
    }
    takeOver(IMetaFeld::KEY_EnumerationCategoryValues);
    // Relies on the error text having been taken over above. Only an enumeration gets this
    // standard text, and only if its format brings none or an empty one.
    if (const std::string* own = values.find(IMetaFeld::KEY_Fehlertext); own == nullptr || own->empty()) {
        values.set(IMetaFeld::KEY_Fehlertext, formalErrorText(FormalText::UngueltigerWert, false));
    }
}

}  // namespace

const MetaKeySet& MetaFeld::getErlaubteSchluessel() const {
    static const MetaKeySet keys = keySet(
        KEY_Name, KEY_PfadName, KEY_MaxZeile, KEY_MaxLaenge, KEY_MinLaenge, KEY_Feldtyp, KEY_Muster, KEY_Fehlertext,
        KEY_Zeilenumbruch, KEY_Vorzeichen, KEY_Nachkommastellen, KEY_MaxNachkommastellen, KEY_Vorkommastellen,
        KEY_NullErlaubt, KEY_FuehrendeNullen, KEY_Format, KEY_WertWahr, KEY_WertFalsch, KEY_EnumerationWerte,
        KEY_DezimalTrenner, KEY_FormatKennzeichen, KEY_UniqueName, KEY_Sonderdruck, KEY_EingefuegtKennzeichen,
        KEY_ErsteSeiteFeld, KEY_Pflichtfeld, KEY_VordruckPflichtfeld, KEY_EnumerationFreitextBezeichnung,
        KEY_VordruckZeilennummer, KEY_MaxIndices, KEY_EnumerationOberflaechenwerte, KEY_DruckText, KEY_OberflaechenText,
        KEY_TeilBekanntArt, KEY_SValue, KEY_ExplicitlyMandatory, KEY_EnumerationCategoryValues, KEY_NoValueValidation,
        KEY_InterneNr, KEY_Validierung, KEY_WertZuordnung, KEY_GlobalesFeld, KEY_TransientField, KEY_SbKzRepetition1,
        KEY_SbKz, KEY_IndexFieldRequired4SbKzQuery, KEY_IndexField);
    return keys;
}

const boost::any& MetaFeld::getWert(std::string_view key) const {
    // Format keys are answered here and never reach the table, so storing one of them in
    // makeValues would have no effect on this method.
    if (std::ranges::find(formatKeys, key) != formatKeys.end()) {
        return record_.format->getWert(key);
    }
    return values_.get([this] { return makeValues(); }).getWert(key);
}

boost::any MetaFeld::getWertParams(std::string_view key, const MetaParams& params) const {
    if (key == KEY_WertZuordnung) {
        // The tables have no place for value assignments, so whatever is asked for has none.
        return TextMap();
    }
    // Asked this way, the key runs a check on the given value; asked through getWert, it gives the
    // field's number from the record.
    if (key == KEY_Validierung) {
        return validiere(params);
    }
    if (key == KEY_WertTransformation) {
        return transformiereWert(*this, params);
    }
    if (key == KEY_MinLaenge || key == KEY_MaxLaenge) {
        return getLaenge(key, params);
    }
    return getWert(key);
}

const SbKz& MetaFeld::getSbKz(const Indexes& indexes, std::string_view indexFieldValue) const {
    return sucheSbKz(*this, indexes, indexFieldValue);
}

// The checker is made anew for each call because the tax number data may differ between calls; the
// field itself keeps none of it.
std::string MetaFeld::konvertiereWert(const std::string& value, const DarstellungsInformation* darstellung,
                                      bool nachDarstellung, const IDefdatenSteuernummer* steuernummerDaten) const {
    return ValueCheck(datenart_, record_, steuernummerDaten).convert(value, darstellung, nachDarstellung);
}

const IMetaContainer* MetaFeld::getWurzelContainer() const {
    return datenart_.getMetaDataValidierung().findContainer(pathPrefix(record_.path, 0));
}

MetaEntity MetaFeld::makeValues() const {
    const MetaFeldBeschreibung& row = *record_.description;
    const FieldTraits& traits = *record_.traits;
    // This searches the data kind's fields, so makeValues must not run before they are complete.
    // If no field matches, the key below holds a null pointer and is not left unset.
    const FieldRecord* sbKzIndexField = datenart_.getMetaDataValidierung().findField(traits.sbKzIndexField);

    MetaEntity values(getErlaubteSchluessel());
    values.set(KEY_Name, lastSegment(record_.path));
    values.set(KEY_UniqueName, record_.uniqueName);
    values.set(KEY_PfadName, record_.path);
    values.set(KEY_Validierung, record_.number);
    values.set(KEY_MaxZeile, record_.maxRows);
    values.set(KEY_MaxIndices, record_.maxIndices);
    values.set(KEY_FormatKennzeichen, record_.formatMark);
    values.set(KEY_DezimalTrenner, datenart_.get(IMetaDatenartVZApp::KEY_Dezimaltrenner));
    values.set(KEY_VordruckZeilennummer, row.line);
    values.set(KEY_DruckText, row.label);
    // A field without a screen label of its own falls back to the label used for printing, so
    // "Summe" with no screen label answers "Summe" under both keys.
    values.set(KEY_OberflaechenText, traits.screenLabel.empty() ? row.label : traits.screenLabel);
    values.set(KEY_SbKz, baueSbKz(record_));
    values.set(KEY_IndexFieldRequired4SbKzQuery, sbKzIndexField != nullptr ? sbKzIndexField->metaFeld : nullptr);
    setTraits(values, traits);
    setFormatValues(values, *record_.format);
    return values;
}

// A valid value gives true and an invalid one throws, so callers never receive false.
boost::any MetaFeld::validiere(const MetaParams& params) const {
    if (params.empty()) {
        throw std::runtime_error("Unerwarteter Fehler beim Aufruf des internen Schluessels MetaFeld::KEY_Validierung.");
    }
    // Both casts are exact and throw bad_any_cast on a mismatch: the value must be a std::string
    // and the second parameter a pointer to const IDefdatenSteuernummer. A null pointer of that
    // type counts as no data.
    const auto& value = boost::any_cast<const std::string&>(params[0]);
    const auto* steuernummerDaten =
        params.size() > 1 ? boost::any_cast<const IDefdatenSteuernummer*>(params[1]) : nullptr;
    // Without the extra data a tax number gets no verdict, so callers have to expect NotChecked as
    // well as true. Other field types go on to the check even when the data is null.
    if (steuernummerDaten == nullptr && istSteuernummerTyp(record_.format->getFeldtyp())) {
        return ValidType::NotChecked;
    }
    if (!ValueCheck(datenart_, record_, steuernummerDaten).isValid(value)) {
        throw std::runtime_error("Der Wert '" + value + "' ist fuer das Feld '" + record_.path + "' nicht gueltig.");
    }
    return true;
}

boost::any MetaFeld::getLaenge(std::string_view key, const MetaParams& params) const {
    if (params.size() > 1) {
        throw std::runtime_error("Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter darf hoechstens 1 sein");
    }
    // This comes before the type check, so a format without display lengths ignores the parameter,
    // even one of the wrong type.
    if (params.empty() || !hasDisplayLengths(*record_.format)) {
        return getWert(key);
    }
    const auto* darstellung = boost::any_cast<DarstellungsInformation>(&params.front());
    if (darstellung == nullptr) {
        throw std::runtime_error("Falscher Datentyp fuer Parameter (erwartet: DarstellungsInformation).");
    }
    const Lengths lengths = displayLengths(*record_.format, erzeugeDarstellungsInformation(datenart_, darstellung));
    // getWertParams passes only the two length keys, so whatever is not the minimum is the
    // maximum.
    return key == KEY_MinLaenge ? lengths.min : lengths.max;
}

}  // namespace durvanrules_39_0
