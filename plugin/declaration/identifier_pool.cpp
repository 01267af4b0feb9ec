/*
 * Resolves field numbers and index pairs to shared objects, so that the identifiers of one
 * document can point to the same names and indexes.
 */
#include "plugin/declaration/identifier_pool.h"

#include <memory>

namespace kalvo::zub2 {

const IdentifierPool::Field& IdentifierPool::field(const std::string& nr) {
    const auto known = fields_.find(nr);
    // The lookup runs on a miss only, and failed lookups are stored too. The reference stays valid
    // as the map grows, because its elements do not move.
    return known != fields_.end() ? known->second : fields_.emplace(nr, lookUp(nr)).first->second;
}

const ZUBIdentifier::SharedIndexes& IdentifierPool::indexes(Index instance, Index row) {
    // A new pair gets a null entry here, which is filled just below.
    ZUBIdentifier::SharedIndexes& shared = indexes_[{instance, row}];
    if (!shared) {
        shared = std::make_shared<const Indexes>(Indexes{instance, row});
    }
    return shared;
}

IdentifierPool::Field IdentifierPool::lookUp(const std::string& nr) const {
    const IMetaFeld* metaFeld = findMetaFeld(nr, meta_);
    if (metaFeld == nullptr) {
        return {std::make_shared<const std::string>(nr), Lookup::UnknownField};
    }
    const std::string* path = metaFeld->find(IMetaFeld::KEY_PfadName);
    if (path == nullptr) {
        return {std::make_shared<const std::string>(nr), Lookup::WithoutPath};
    }
    return {std::make_shared<const std::string>(*path), Lookup::Found};
}

}  // namespace kalvo::zub2
