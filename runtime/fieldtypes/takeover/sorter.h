#pragma once

#include "runtime/core/api/daten.h"
#include "runtime/core/api/ergebnis.h"
#include "runtime/core/api/logger.h"
#include "runtime/core/api/meta_data_validierung.h"
#include "runtime/core/api/meta_entity.h"
#include "runtime/fieldtypes/takeover/data_tree.h"

namespace durvanrules_39_0 {

/// Puts the instances of repeated groups into the order that the data kind prescribes, and numbers them from 1.
class StandardSorter {
public:
    explicit StandardSorter(const IMetaDataValidierung& meta) : meta_(meta) {}

    /// Either deletes `daten` and answers new data that are the caller's, or answers `daten` untouched: when the data
    /// kind prescribes no order, when there are formal errors (which go to `ergebnis`), and when sorting would lose a
    /// value (see `buildTree`). If it throws, `daten` are untouched too. `logger` may be null.
    IDaten* sort(IDaten* daten, IErgebnis& ergebnis, ILogger* logger) const;

private:
    bool checkData(const IDaten& daten, IErgebnis& ergebnis, ILogger* logger) const;
    void sortLevel(TreeLevel& level) const;

    const IMetaDataValidierung& meta_;
};

/// `StandardSorter::sort` for the parameters of `KEY_SortedData`.
const IDaten* sortedData(const IMetaDataValidierung& meta, const MetaParams& params);

}  // namespace durvanrules_39_0
