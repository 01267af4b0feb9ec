/*
 * Turns a rule record into keyed values and resolves its field numbers to fields and identifiers.
 * The constructor does all the work and reads the field list through the meta data, so rules have
 * to be built after the fields. References whose number matches no field are dropped without an
 * error.
 */
#include "runtime/core/meta/meta_regel.h"

#include <charconv>
#include <utility>

#include "runtime/core/api/meta_data_validierung.h"
#include "runtime/core/text/strings.h"

namespace durvanrules_39_0 {
namespace {

const MetaKeySet& allowedKeys() {
    static const MetaKeySet keys =
        keySet(IMetaRegel::KEY_Name, IMetaRegel::KEY_PfadName, IMetaRegel::KEY_Fehlercode, IMetaRegel::KEY_Fehlertext,
               IMetaRegel::KEY_Regelart, IMetaRegel::KEY_RefFelder, IMetaRegel::KEY_ReferenzierteFeldIdentifierIntern,
               IMetaRegel::KEY_Fehlerfeld, IMetaRegel::KEY_Container, IMetaRegel::KEY_RefVordrucke,
               IMetaRegel::KEY_RefIdentifier);
    return keys;
}

const FieldRecord* findReferencedField(const IMetaDataValidierung& meta, const ReferenzBeschreibung& reference) {
    // A negative number becomes a huge one in the cast, so the single comparison below refuses it
    // as well.
    const auto number = static_cast<std::size_t>(reference.fieldNumber);
    return number < meta.getFields().size() ? &meta.getFields()[number] : nullptr;
}

/// Parts that are not numbers are left out.
Indexes parseIndexes(std::string_view text) {
    Indexes indexes;
    for (const std::string& part : split(text, ',')) {
        Index index = 0;
        const char* end = part.data() + part.size();
        // The whole part must be a number that fits the type: "1,x,2b,4" gives 1 and 4.
        if (const auto parsed = std::from_chars(part.data(), end, index);
            parsed.ec == std::errc() && parsed.ptr == end) {
            indexes.push_back(index);
        }
    }
    return indexes;
}

RtInternalIdentifier makeIdentifier(const IMetaDataValidierung& meta, const FieldRecord& field,
                                    const ReferenzBeschreibung& reference) {
    SemanticIndexSpec spec;
    // A semantic index given as text wins over a nested reference. A nested one is resolved by
    // recursion, which ends at a reference without a further one; if its field is not found, the
    // spec stays at its default.
    if (!reference.semanticIndex.empty()) {
        spec = SemanticIndexSpec(std::string(reference.semanticIndex));
    } else if (reference.nested != nullptr) {
        if (const FieldRecord* keyField = findReferencedField(meta, *reference.nested)) {
            spec = SemanticIndexSpec(makeIdentifier(meta, *keyField, *reference.nested));
        }
    }
    return {field.uniqueName, parseIndexes(reference.indexes), reference.number, {}, std::move(spec)};
}

}  // namespace

MetaRegel::MetaRegel(const IMetaDataValidierung& meta, const MetaRegelBeschreibung& record) : values_(allowedKeys()) {
    values_.set(KEY_Name, record.name);
    values_.set(KEY_PfadName, record.path);
    values_.set(KEY_Fehlercode, record.fehlercode);
    values_.set(KEY_Fehlertext, record.fehlertext);
    values_.set(KEY_Regelart, record.regelart);
    const FieldRecord* reported = meta.findField(record.fehlerfeld);
    // Copies the pointer now, so the records must already be linked to their fields.
    values_.set(KEY_Fehlerfeld, reported != nullptr ? reported->metaFeld : nullptr);

    std::map<std::string, std::vector<const IMetaFeld*>> fieldsByName;
    std::vector<const IMetaFeld*>& fields = fieldsByName[""];
    std::set<const RtInternalIdentifier*> identifiers;
    for (const ReferenzBeschreibung& reference : record.references) {
        if (const FieldRecord* field = findReferencedField(meta, reference)) {
            fields.push_back(field->metaFeld);
            // The set holds addresses inside references_, so that container must not move its
            // elements as it grows. Equal references stay separate entries, since addresses are
            // compared and not contents.
            identifiers.insert(&references_.emplace_back(makeIdentifier(meta, *field, reference)));
        }
    }
    values_.set(KEY_RefFelder, std::move(fieldsByName));
    values_.set(KEY_ReferenzierteFeldIdentifierIntern, std::move(identifiers));
}

}  // namespace durvanrules_39_0
