#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "runtime/core/api/field_record.h"
#include "runtime/core/api/meta_entity.h"
#include "runtime/core/ident/index.h"

namespace durvanrules_39_0 {

class DarstellungsInformation;
class IDefdatenSteuernummer;

/// Sachbereich first, Kennzahl second.
using SbKz = std::pair<std::string, std::string>;

/// What `KEY_Validierung` answers when it could not check the value.
enum class ValidType { NotChecked = 0 };

/// The meta data of one field. Code that runs for every value reads `getRecord()` rather than the keys.
class IMetaFeld : public IMetaEntity {
public:
    using Texts = std::vector<std::string>;
    using TextMap = std::map<std::string, std::string>;

    static constexpr MetaKey<std::string> KEY_UniqueName{"UniqueName"};
    static constexpr MetaKey<Index> KEY_MaxZeile{"MaxZeile"};
    static constexpr MetaKey<Indexes> KEY_MaxIndices{"MaxIndices"};
    static constexpr MetaKey<char> KEY_DezimalTrenner{"DezimalTrenner"};
    static constexpr MetaKey<std::string> KEY_FormatKennzeichen{"FormatKennzeichen"};
    static constexpr MetaKey<std::string> KEY_Sonderdruck{"Sonderdruck"};
    static constexpr MetaKey<std::string> KEY_EingefuegtKennzeichen{"EingefuegtKennzeichen"};
    static constexpr MetaKey<bool> KEY_ErsteSeiteFeld{"ErsteSeiteFeld"};
    static constexpr MetaKey<bool> KEY_Pflichtfeld{"Pflichtfeld"};
    static constexpr MetaKey<bool> KEY_VordruckPflichtfeld{"VordruckPflichtfeld"};
    static constexpr MetaKey<bool> KEY_ExplicitlyMandatory{"ExplicitlyMandatory"};
    static constexpr MetaKey<std::string> KEY_VordruckZeilennummer{"VordruckZeilennummer"};
    static constexpr MetaKey<std::string> KEY_DruckText{"DruckText"};
    static constexpr MetaKey<std::string> KEY_OberflaechenText{"OberflaechenText"};
    static constexpr MetaKey<bool> KEY_GlobalesFeld{"GlobalesFeld"};
    static constexpr MetaKey<bool> KEY_TransientField{"TransientField"};
    static constexpr MetaKey<bool> KEY_IndexField{"IndexField"};
    static constexpr MetaKey<std::map<Indexes, SbKz>> KEY_SbKz{"SbKz"};
    static constexpr MetaKey<Indexes> KEY_SbKzRepetition1{"SbKzRepetition1"};
    static constexpr MetaKey<const IMetaFeld*> KEY_IndexFieldRequired4SbKzQuery{"IndexFieldRequired4SbKzQuery"};
    static constexpr MetaKey<std::string> KEY_EnumerationFreitextBezeichnung{"EnumerationFreitextBezeichnung"};
    static constexpr MetaKey<int> KEY_InterneNr{"InterneNr"};

    /// Answered by the field's format; without a value where that kind of format has none. The two lengths take a
    /// `DarstellungsInformation` as an optional parameter.
    static constexpr MetaKey<std::string> KEY_Feldtyp{"Feldtyp"};
    static constexpr MetaKey<int> KEY_MinLaenge{"MinLaenge"};
    static constexpr MetaKey<int> KEY_MaxLaenge{"MaxLaenge"};
    static constexpr MetaKey<std::string> KEY_Muster{"Muster"};
    static constexpr MetaKey<std::string> KEY_Fehlertext{"Fehlertext"};
    static constexpr MetaKey<bool> KEY_Zeilenumbruch{"Zeilenumbruch"};
    static constexpr MetaKey<bool> KEY_NoValueValidation{"NoValueValidation"};
    static constexpr MetaKey<bool> KEY_Vorzeichen{"Vorzeichen"};
    static constexpr MetaKey<int> KEY_Vorkommastellen{"Vorkommastellen"};
    static constexpr MetaKey<int> KEY_Nachkommastellen{"Nachkommastellen"};
    static constexpr MetaKey<int> KEY_MaxNachkommastellen{"MaxNachkommastellen"};
    static constexpr MetaKey<bool> KEY_NullErlaubt{"NullErlaubt"};
    static constexpr MetaKey<bool> KEY_FuehrendeNullen{"FuehrendeNullen"};
    static constexpr MetaKey<std::string> KEY_Format{"Format"};
    static constexpr MetaKey<std::string> KEY_TeilBekanntArt{"TeilBekanntArt"};
    static constexpr MetaKey<bool> KEY_Zusatzpruefung{"Zusatzpruefung"};
    static constexpr MetaKey<std::string> KEY_WertWahr{"WertWahr"};
    static constexpr MetaKey<std::string> KEY_WertFalsch{"WertFalsch"};
    static constexpr MetaKey<Texts> KEY_EnumerationWerte{"EnumerationWerte"};
    static constexpr MetaKey<Texts> KEY_EnumerationOberflaechenwerte{"EnumerationOberflaechenwerte"};
    static constexpr MetaKey<std::map<std::string, TextMap>> KEY_EnumerationCategoryValues{"EnumerationCategoryValues"};
    static constexpr MetaKey<std::string> KEY_SValue{"SValue"};

    /// Without parameters the internal field number. With (std::string value[, const IDefdatenSteuernummer*]) a check
    /// of that value, which throws std::runtime_error when it is invalid.
    static constexpr MetaKey<int> KEY_Validierung{"Validierung"};
    /// Parameter: a std::string.
    static constexpr MetaKey<TextMap> KEY_WertZuordnung{"WertZuordnung"};
    /// Parameters: the value, the target (const IMetaFeld*), the name of the conversion, a constant (std::string each)
    /// and whether a negative value becomes zero (bool).
    static constexpr MetaKey<std::string> KEY_WertTransformation{"WertTransformation"};

    virtual const FieldRecord& getRecord() const = 0;

    /// The answer of a key that takes parameters; for any other key a copy of `getWert(key)`.
    virtual boost::any getWertParams(std::string_view key, const MetaParams& params) const = 0;

    /// The check of `KEY_Validierung`, with an answer in place of the exception. `steuernummerDaten` may be null.
    bool accepts(const std::string& value, const IDefdatenSteuernummer* steuernummerDaten) const {
        try {
            getWertParams(KEY_Validierung, {value, steuernummerDaten});
            return true;
        } catch (const std::runtime_error&) {
            return false;
        }
    }

    /// Sachbereich and Kennzahl of the field's instance at `indexes`; empty texts when it has none or the indexes do
    /// not fit. `indexFieldValue` is empty unless the field has a `KEY_IndexFieldRequired4SbKzQuery`.
    virtual const SbKz& getSbKz(const Indexes& indexes, std::string_view indexFieldValue) const = 0;

    const std::string& getKennzahl(const Indexes& indexes, std::string_view indexFieldValue) const {
        return getSbKz(indexes, indexFieldValue).second;
    }

    /// Converts a value from the internal form to the one that `darstellung` describes (`nachDarstellung`), or back.
    /// Either pointer may be null. Throws FormalUngueltigException when the value does not fit the field's format.
    virtual std::string konvertiereWert(const std::string& value, const DarstellungsInformation* darstellung,
                                        bool nachDarstellung, const IDefdatenSteuernummer* steuernummerDaten) const = 0;
};

}  // namespace durvanrules_39_0
