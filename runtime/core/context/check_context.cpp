/*
 * Collects the values and failures of one data block and answers the rules' questions about them.
 * Good values go straight into the stores, while failures wait under their external names until
 * `finishInvalid` turns them into marks and sorts the rows; registering must therefore be over by
 * then. A lookup turns a name into a field record and a semantic key into an instance number, then
 * reads the row at that position. A key can itself come from a field, so resolving and reading
 * call each other.
 */
#include "runtime/core/context/check_context.h"

#include <algorithm>
#include <utility>

#include "runtime/core/api/meta_feld.h"
#include "runtime/core/api/validierungs_modus.h"
#include "runtime/core/formats/field_format.h"
#include "runtime/core/formats/format_definition.h"
#include "runtime/core/text/paths.h"

namespace durvanrules_39_0 {
namespace {

// The number of indexes when none of them is semantic.
std::int32_t semanticLevelOf(const RtInternalIdentifier& id) {
    // For example, {2, semanticIndex, 1} gives 1, while {2, 3} gives 2, its size, which `resolve`
    // takes to mean that there is nothing to replace.
    return static_cast<std::int32_t>(std::ranges::find(id.getIndexes(), semanticIndex) - id.getIndexes().begin());
}

}  // namespace

CheckContext::CheckContext(const IMetaDataValidierung& meta, const ValidierungsModus& modus,
                           const DarstellungsInformationIntern& darstellung)
    : meta_(meta),
      modus_(modus),
      darstellung_(darstellung),
      hasIndexFields_(meta.hasIndexFields()),
      values_(meta.getFields().size()),
      extent_(meta),
      usbNumbering_(meta),
      semanticKeys_(meta) {}

IApplikationsBed* CheckContext::getApplikationsBedingung(const std::string& name) const {
    const auto condition = conditions_.find(name);
    return condition == conditions_.end() ? nullptr : condition->second;
}

void CheckContext::registerValue(const FieldRecord& field, const LevelIndexes& position, std::string_view wert,
                                 std::string_view konvertiert) {
    // Once the data kind has index fields, the values of ordinary fields are noted too, not just
    // the keys. The subspan drops slot 0, the sub-area, so the key table sees only the index
    // levels.
    if (hasIndexFields_ || field.traits->indexField) {
        semanticKeys_.noteValue(field, IndexSpan(position).subspan(1), konvertiert);
    }
    extent_.registerIdentifier(field, position);
    values_.addValue(field, position, wert, konvertiert);
}

void CheckContext::registerValue(const RtInternalIdentifier& id, std::string_view wert, std::string_view konvertiert) {
    registerValue(recordOf(meta_.getUniqueName(id.getPath())), id.getLevels(), wert, konvertiert);
}

void CheckContext::recordInvalidValue(const IIdentifier& field) {
    // Entries mostly come in the order of the set.
    invalidExternal_.emplace_hint(invalidExternal_.end(), field);
}

void CheckContext::addDefaultIndexValues() {
    for (const RtInternalIdentifier& id : semanticKeys_.missingDefaults()) {
        // An empty set of changed fields stands for a full check, so `setGeaenderteFelder` must be
        // called before this. Both branches add to what `finishInvalid` processes, so this must
        // also run before it.
        if (changedFields_.empty()) {
            const FieldRecord& field = recordOf(id.getPath());
            const std::string_view value = defaultIndexValue(field);
            registerValue(id, value, field.format->konvertiere(value, darstellung_, true, modus_.defdaten));
        } else {
            markInvalidReported(id);
        }
    }
}

void CheckContext::finishInvalid() {
    for (const RtExternalIdentifier& field : invalidExternal_) {
        // The failures carry external names and the sub-area numbers of the declaration, whereas
        // the marks need unique names and new numbers. Sorting follows the loop so that it covers
        // the marks as well.
        markInvalid(renumber({meta_.getUniqueName(field.getName()), field.getIndexes(), field.getNumber()}));
    }
    values_.sort();
}

void CheckContext::markInvalid(const RtInternalIdentifier& id) {
    const FieldRecord& field = recordOf(id.getPath());
    values_.addInvalidMark(field, id.getLevels());
    if (field.traits->indexField) {
        semanticKeys_.noteInvalidIndexField(id);
    }
    // The containers above are remembered for the strict form of `isInvalid`. The lambda returns
    // false for a container that an earlier failure already entered.
    addContainersAbove(id, field.path, [this](const auto& above) { return invalidAncestors_.insert(above).second; });
}

void CheckContext::markInvalidReported(const RtInternalIdentifier& id) {
    markInvalid(id);
    invalidExternal_.insert(toExternal(id));
}

const FieldRecord& CheckContext::recordOf(std::string_view name) const {
    if (const FieldRecord* field = meta_.findField(name)) {
        return *field;
    }
    if (const auto known = standIns_.find(name); known != standIns_.end()) {
        return known->second;
    }
    FieldRecord standIn{.number = static_cast<std::int32_t>(meta_.getFields().size() + standIns_.size()),
                        .uniqueName = std::string(name),
                        .path = std::string(name),
                        .maxUsb = meta_.getMaxUSB(name),
                        .formPart = meta_.findFormPart(name),
                        .traits = &ordinaryField};
    return standIns_.emplace(name, std::move(standIn)).first->second;
}

const StoredRow* CheckContext::findRow(const RtInternalIdentifier& id) const {
    return values_.find(recordOf(id.getPath()), id.getSpec().isNone() ? id.getLevels() : resolve(id).getLevels());
}

bool CheckContext::hasValue(const RtInternalIdentifier& id) const {
    const StoredRow* row = findRow(id);
    // A row can be there without a value, for instance to hold an invalid mark, so finding one is
    // not enough.
    return row != nullptr && row->filled;
}

std::string_view CheckContext::getValue(const RtInternalIdentifier& id) const {
    const StoredRow* row = findRow(id);
    return row == nullptr ? std::string_view{} : values_.givenText(*row);
}

std::string_view CheckContext::getConvertedValue(const RtInternalIdentifier& id) const {
    const StoredRow* row = findRow(id);
    if (row == nullptr || !row->filled) {
        return {};
    }
    if (id.getAttribut().empty()) {
        return row->converted();
    }
    return getFormatAttribut(meta_, id.getPath(), std::string(row->converted()), id.getAttribut());
}

bool CheckContext::isInvalid(const RtInternalIdentifier& id, bool strict) const {
    // The levels are used as they stand, without resolving a semantic part. This is why
    // `applicable` resolves the identifier first and then asks again.
    const StoredRow* row = values_.find(recordOf(id.getPath()), id.getLevels());
    return (row != nullptr && row->invalid) || (strict && invalidAncestors_.contains(id));
}

Index CheckContext::getOccurrenceCount() const {
    if (!extent_.hasUsbField()) {
        return 0;
    }
    return usbNumbering_.isPerIndexField() ? usbNumbering_.valueCount() : extent_.getLevelBound(0);
}

std::string_view CheckContext::semanticKeyOf(const SemanticIndexSpec& spec) const {
    // The converted form is used because `registerValue` files the keys in that form. If the field
    // has a semantic part of its own, reading it resolves that part first.
    return spec.isIdentifier() ? getConvertedValue(spec.getIdentifier()) : std::string_view(spec.getText());
}

RtInternalIdentifier CheckContext::resolve(const RtInternalIdentifier& id) const {
    const SemanticIndexSpec& spec = id.getSpec();
    const std::int32_t level = semanticLevelOf(id);
    if (spec.isNone() || level == std::ssize(id.getIndexes())) {
        return id;
    }
    const std::string_view key = semanticKeyOf(spec);
    // For {2, semanticIndex, 1} the level is 1: the path is cut to its first two segments, and the
    // key is looked up among the instances below {2}. At level 0 the form part itself is searched,
    // with no indexes above it.
    const std::string containerPath(pathPrefix(meta_.getPfadName(id.getPath()), level));
    const Index instance = semanticKeys_.lookup(containerPath, clampedSubVector(id.getIndexes(), 0, level), key);
    return copyWithIndex(id, level, instance);
}

RtInternalIdentifier CheckContext::renumber(RtInternalIdentifier id) {
    id.setNumber(usbNumbering_.newNumber(recordOf(id.getPath()), id.getLevels()));
    return id;
}

RtExternalIdentifier CheckContext::toExternal(const RtInternalIdentifier& id) const {
    // Resolving comes first, since both the indexes and the sub-area number must be those of a
    // real instance.
    const RtInternalIdentifier resolved = resolve(id);
    return {meta_.getPfadName(id.getPath()), resolved.getIndexes(),
            usbNumbering_.givenNumber(recordOf(id.getPath()), resolved.getLevels())};
}

RtInternalIdentifier CheckContext::indexFieldIdentifier(const RtInternalIdentifier& id) const {
    const std::int32_t level = semanticLevelOf(id);
    const std::string_view containerPath = pathPrefix(meta_.getPfadName(id.getPath()), level);
    const FieldRecord& indexField = meta_.getContainerIndexFields(containerPath).at(0)->getRecord();
    // Keeps the indexes up to and including the semantic one and adds 1 for the field itself:
    // {semanticIndex, 4, 1} becomes {semanticIndex, 1}. `mayHideKey` relies on this layout.
    Indexes indexes = clampedSubVector(id.getIndexes(), 0, level + 1);
    indexes.push_back(1);
    return {indexField.uniqueName, std::move(indexes), noLevel, {}, id.getSpec()};
}

Index CheckContext::findSemanticIndex(std::string_view formPart, std::string_view key) const {
    return semanticKeys_.lookup(std::string("/").append(formPart), {}, key);
}

std::vector<std::string> CheckContext::semanticKeysAt(const std::vector<std::string>& containerPaths,
                                                      const LevelIndexes& position) const {
    // The set merges keys that occur under several paths and returns them in sorted order.
    std::set<std::string> texts;
    for (const std::string& path : containerPaths) {
        Indexes prefix = withoutLast(meta_.getContainerMaxIndices(path));
        for (std::size_t k = 0; k < prefix.size(); ++k) {
            // The container's own level was cut off, because its instances are what is listed. A
            // level whose maximum is 1 is fixed at 1; the others follow the position, shifted by
            // one for the sub-area in slot 0. Maxima {1, 5, 9} thus give {1, position[2]}.
            prefix[k] = prefix[k] == 1 ? 1 : position[k + 1];
        }
        if (const SemanticKeyTable::Keys* keys = semanticKeys_.keysAt(path, prefix)) {
            for (const auto& [key, instance] : *keys) {
                texts.insert(key);
            }
        }
    }
    return {texts.begin(), texts.end()};
}

const IndexRegistry& CheckContext::getIndexRegistry() const {
    // The registry is a snapshot: values registered after the first call do not appear in it, so
    // it must not be asked for while the formal check is still filling the context.
    if (!indexRegistry_) {
        indexRegistry_.emplace();
        values_.forEachValue([this](const LevelIndexes& position) { indexRegistry_->add(position); });
    }
    return *indexRegistry_;
}

}  // namespace durvanrules_39_0
