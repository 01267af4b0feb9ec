#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/api/meta_data_validierung.h"
#include "runtime/core/ident/internal_identifier.h"

namespace durvanrules_39_0 {

/// A field in a `MetaLokalePflichtInfo`. A `currentIndex` among its indexes is a free level, which the evaluation
/// fills; as its number it stands for the sub-area of the query.
struct PflichtInfoFeld {
    std::string path{};
    Indexes indexes{};
    Index number = noLevel;
};

/// Says that where some fields are given, others become mandatory at the same position.
class MetaLokalePflichtInfo {
public:
    /// The two texts, such as "1-99", are the ranges of the first and of the last index; an empty one is "0-0".
    /// `meta` must outlive the record.
    MetaLokalePflichtInfo(const IMetaDataValidierung& meta, std::vector<PflichtInfoFeld> bedingungsFelder,
                          std::vector<PflichtInfoFeld> pflichtFelder, std::string_view ersteEbene,
                          std::string_view letzteEbene);

    /// Adds the record's mandatory fields to `result`, if its conditions account for every field of `asked`.
    friend void evaluate(const MetaLokalePflichtInfo& record, const std::set<RtInternalIdentifier>& asked, Index number,
                         std::set<RtInternalIdentifier>& result);

private:
    struct Range {
        Index first = 0;
        Index last = 0;

        bool contains(Index index) const { return first <= index && index <= last; }
    };

    static Range parseRange(std::string_view text);
    bool bounds(const Indexes& indexes, std::size_t level) const;
    Indexes positionOf(const std::set<RtInternalIdentifier>& asked) const;

    const IMetaDataValidierung* meta_;
    std::vector<PflichtInfoFeld> bedingungsFelder_;
    std::vector<PflichtInfoFeld> pflichtFelder_;
    Range ersteEbene_;
    Range letzteEbene_;
    std::set<std::size_t> freieEbenen_;
};

/// The field with its free levels taken from `position`, which has no sub-area level.
RtInternalIdentifier instantiate(const PflichtInfoFeld& field, const Indexes& position, Index number);

/// What the fields of a query for mandatory fields have in common.
struct PflichtFeldKontext {
    /// Their form parts, named without "/"; an unknown field adds the empty text.
    std::set<std::string> formulare{};
    /// Their first index; `anyIndex` when they differ in it.
    Index ersterIndex = anyIndex;
    /// The sub-area of the last one that has any.
    Index number = noLevel;

    bool hasOneFormPart() const { return formulare.size() == 1; }
};

PflichtFeldKontext summarize(const std::set<RtInternalIdentifier>& asked, const IMetaDataValidierung& meta);

}  // namespace durvanrules_39_0
