#pragma once

#include <string>
#include <vector>

#include "runtime/core/api/meta_data_validierung.h"
#include "runtime/core/facades/daten_impl.h"
#include "runtime/core/facades/ergebnis_facade.h"

namespace durvanrules_39_0::test {

struct Entry {
    std::string name{};
    std::string value{};
    Indexes indexes{1, 1};
    Index number = noLevel;
};

/// Data that hold the entries. A field that `meta` knows is stored under its path, any other name as it is given.
DatenImpl makeDaten(const IMetaDataValidierung& meta, const std::vector<Entry>& entries);

/// The last segment of a name, its indexes and its sub-area, as in "price[1,2]" and "share[1,1]@7".
std::string describe(const std::string& name, const Indexes& indexes, Index number);

/// One line for each finding, as in "feldLeer price[1,2]" and "hint 4711 share[1,1]@7".
std::vector<std::string> describe(const ErgebnisFacade& findings);

}  // namespace durvanrules_39_0::test
