#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/core/api/daten.h"
#include "runtime/core/api/meta_data_validierung.h"

namespace durvanrules_39_0 {

struct DataGroupNode;

/// The instances of the groups that lie side by side, by the path of their group.
using TreeLevel = std::map<std::string, std::vector<DataGroupNode>>;

struct DataFieldNode {
    std::string name;  ///< As the data gave it.
    std::string value;
};

/// One instance of a group.
struct DataGroupNode {
    Index number = 1;
    std::string text{};                             ///< What the data give for the group itself.
    std::map<std::string, DataFieldNode> fields{};  ///< By path.
    TreeLevel subgroups{};
};

/// The data as nested groups. The tree has no place for sub-areas, nor for the rows of a field: the answer is nothing
/// when an entry has a sub-area, or a field has several values in one instance.
///
/// Throws std::runtime_error for an entry that is neither field nor container, or that lies in no group.
std::optional<TreeLevel> buildTree(const IDaten& daten, const IMetaDataValidierung& meta);

/// The entries of a tree, every field in row 1.
std::unique_ptr<IDaten> writeTree(const TreeLevel& root);

}  // namespace durvanrules_39_0
