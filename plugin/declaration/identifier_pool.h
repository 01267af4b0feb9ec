#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <utility>

#include "comp/kalvozub2/model/meta_lookup.h"
#include "comp/kalvozub2/model/zub_identifier.h"

namespace kalvo::zub2 {

/// The parts that the identifiers of one document share: each field is looked up once, and each pair of indexes is
/// stored once.
class IdentifierPool {
public:
    enum class Lookup { Found, UnknownField, WithoutPath };

    struct Field {
        ZUBIdentifier::SharedName name;  ///< The path or, when none was found, the field's number as it was given.
        Lookup lookup;
    };

    explicit IdentifierPool(const IMetaDatenartVZApp& meta) : meta_(meta) {}

    const Field& field(const std::string& nr);
    const ZUBIdentifier::SharedIndexes& indexes(Index instance, Index row);

private:
    Field lookUp(const std::string& nr) const;

    const IMetaDatenartVZApp& meta_;
    std::unordered_map<std::string, Field> fields_;
    std::map<std::pair<Index, Index>, ZUBIdentifier::SharedIndexes> indexes_;
};

}  // namespace kalvo::zub2
