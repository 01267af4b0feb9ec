/*
 * Holds one container of the form tree and offers its attributes by key. The constructor takes
 * over the record and the parent's index maxima, the add methods collect pointers to children,
 * fields and rules, and the first getWert turns everything into a value table. That table is made
 * once, so later additions would not reach all of its values.
 */
#include "runtime/core/meta/meta_container.h"

#include <algorithm>

#include "runtime/core/api/meta_feld.h"
#include "runtime/core/text/paths.h"
#include "runtime/core/text/strings.h"

namespace durvanrules_39_0 {

MetaContainer::MetaContainer(const MetaContainerBeschreibung& record, const MetaContainer* parent) : record_(record) {
    if (parent != nullptr) {
        // One maximum for each level from the form part down: a parent with {1} and a record with
        // 99 give {1, 99}. A 0 is kept here too.
        maxIndices_ = parent->maxIndices_;
    }
    maxIndices_.push_back(record.maxIndex);
    if (!record.indexFields.empty()) {
        indexFieldNames_ = split(record.indexFields, ',');
    }
}

const MetaKeySet& MetaContainer::getErlaubteSchluessel() const {
    static const MetaKeySet keys = keySet(KEY_Name, KEY_PfadName, KEY_ContainerListe, KEY_RegelListe, KEY_FelderListe,
                                          KEY_MaxIndices, KEY_MaxIndex, KEY_MaxUSB, KEY_USBIndexFeld, KEY_IndexFields);
    return keys;
}

const boost::any& MetaContainer::getWert(std::string_view key) const {
    return values_.get([this] { return makeValues(); }).getWert(key);
}

void MetaContainer::addFeld(const IMetaFeld& field) {
    fields_.push_back(&field);
    const std::string& path = field.getRecord().path;
    // The record may list `F` or the whole path `/A/F`. A field that is listed both ways is still
    // added only once.
    if (std::ranges::any_of(indexFieldNames_,
                            [&](const std::string& name) { return name == lastSegment(path) || name == path; })) {
        indexFields_.push_back(&field);
    }
}

MetaEntity MetaContainer::makeValues() const {
    MetaEntity values(getErlaubteSchluessel());
    values.set(KEY_Name, lastSegment(record_.path));
    values.set(KEY_PfadName, record_.path);
    values.set(KEY_ContainerListe, children_);
    values.set(KEY_RegelListe, rules_);
    values.set(KEY_FelderListe, fields_);
    // Passes the address of the member, not a copy, so the container must stay where it is while
    // the values are in use.
    values.set(KEY_IndexFields, &indexFields_);
    values.set(KEY_USBIndexFeld, usbIndexField_);
    values.set(KEY_MaxIndices, maxIndices_);
    // A maximum of 0 leaves the key unset, as does a missing `maxUsb` below, so that readers can
    // tell it from a real value.
    if (record_.maxIndex != 0) {
        values.set(KEY_MaxIndex, record_.maxIndex);
    }
    if (record_.maxUsb != notGiven) {
        values.set(KEY_MaxUSB, record_.maxUsb);
    }
    return values;
}

}  // namespace durvanrules_39_0
