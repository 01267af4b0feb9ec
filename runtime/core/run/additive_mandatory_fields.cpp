/*
 * Derives further mandatory fields from a set of asked fields. `evaluate` first has `positionOf`
 * reduce the asked fields to one position, then instantiates the conditions there and matches the
 * asked fields against them, and finally instantiates the mandatory fields at that same position.
 * The free levels, collected once in the constructor, tie these steps together. `summarize` works
 * apart from the records and gathers what the asked fields share.
 */
#include "runtime/core/run/additive_mandatory_fields.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "runtime/core/ident/identifier_patterns.h"
#include "runtime/core/text/strings.h"

namespace durvanrules_39_0 {
namespace {

// The index of a free level that none of the asked fields reaches. No field has it.
constexpr Index unreachedLevel = -9;

// Collects the levels that hold `currentIndex`: the indexes {1, `currentIndex`} add level 1 only.
void addFreeLevels(const std::vector<PflichtInfoFeld>& fields, std::set<std::size_t>& levels) {
    for (const PflichtInfoFeld& field : fields) {
        for (std::size_t level = 0; level < field.indexes.size(); ++level) {
            if (field.indexes[level] == currentIndex) {
                levels.insert(level);
            }
        }
    }
}

}  // namespace

MetaLokalePflichtInfo::MetaLokalePflichtInfo(const IMetaDataValidierung& meta,
                                             std::vector<PflichtInfoFeld> bedingungsFelder,
                                             std::vector<PflichtInfoFeld> pflichtFelder, std::string_view ersteEbene,
                                             std::string_view letzteEbene)
    : meta_(&meta),
      bedingungsFelder_(std::move(bedingungsFelder)),
      pflichtFelder_(std::move(pflichtFelder)),
      ersteEbene_(parseRange(ersteEbene)),
      letzteEbene_(parseRange(letzteEbene)) {
    addFreeLevels(bedingungsFelder_, freieEbenen_);
    addFreeLevels(pflichtFelder_, freieEbenen_);
}

MetaLokalePflichtInfo::Range MetaLokalePflichtInfo::parseRange(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    const std::vector<std::string> bounds = split(text, '-');
    // "1-99" gives 1 and 99. A text without a second bound makes `at(1)` throw
    // `std::out_of_range`.
    return {parseIndex(bounds.at(0)), parseIndex(bounds.at(1))};
}

// Tells whether a field's index at this level may shape the position. The first level is held
// against the first range and the last against the last range, while levels between them always
// count. A field with a single index is tested against the first range only.
bool MetaLokalePflichtInfo::bounds(const Indexes& indexes, std::size_t level) const {
    if (level >= indexes.size()) {
        return false;
    }
    if (level == 0) {
        return ersteEbene_.contains(indexes[level]);
    }
    return level + 1 < indexes.size() || letzteEbene_.contains(indexes[level]);
}

// Each free level takes the smallest index that the asked fields have there.
Indexes MetaLokalePflichtInfo::positionOf(const std::set<RtInternalIdentifier>& asked) const {
    // Reaches up to the highest free level: the free levels 0 and 2 give three entries. The 1 at a
    // level that is not free is only a filler, as `instantiate` reads the position just where a
    // field has `currentIndex`.
    Indexes position(freieEbenen_.empty() ? 1 : *freieEbenen_.rbegin() + 1, 1);
    for (const std::size_t level : freieEbenen_) {
        std::optional<Index> smallest;
        for (const RtInternalIdentifier& field : asked) {
            if (bounds(field.getIndexes(), level)) {
                const Index index = field.getIndexes()[level];
                smallest = std::min(smallest.value_or(index), index);
            }
        }
        position[level] = smallest.value_or(unreachedLevel);
    }
    return position;
}

void evaluate(const MetaLokalePflichtInfo& record, const std::set<RtInternalIdentifier>& asked, Index number,
              std::set<RtInternalIdentifier>& result) {
    const Indexes position = record.positionOf(asked);
    const auto isAccountedFor = [&](const RtInternalIdentifier& field) {
        return std::ranges::any_of(record.bedingungsFelder_, [&](const PflichtInfoFeld& condition) {
            return condition.path == field.getPath() &&
                   matchesWithLimits(instantiate(condition, position, number), field,
                                     record.meta_->getMaxIndices(record.meta_->getUniqueName(condition.path)));
        });
    };
    // Each asked field needs a matching condition, but a condition that matches no asked field
    // does not prevent the result. An empty `asked` passes too.
    if (std::ranges::all_of(asked, isAccountedFor)) {
        for (const PflichtInfoFeld& field : record.pflichtFelder_) {
            result.insert(instantiate(field, position, number));
        }
    }
}

RtInternalIdentifier instantiate(const PflichtInfoFeld& field, const Indexes& position, Index number) {
    Indexes indexes = field.indexes;
    for (std::size_t level = 0; level < std::min(indexes.size(), position.size()); ++level) {
        if (indexes[level] == currentIndex) {
            indexes[level] = position[level];
        }
    }
    // The query's number is used only for a field that has `currentIndex` as its number, and only
    // if the query names one sub-area; otherwise the identifier gets `noLevel`.
    return {field.path, std::move(indexes), field.number == currentIndex && number != anyIndex ? number : noLevel};
}

PflichtFeldKontext summarize(const std::set<RtInternalIdentifier>& asked, const IMetaDataValidierung& meta) {
    PflichtFeldKontext summary;
    for (const RtInternalIdentifier& id : asked) {
        const Index firstIndex = id.getIndexes().empty() ? anyIndex : id.getIndexes().front();
        // An empty `formulare` marks the first field, which works because each pass inserts a
        // name, even for an unknown field. Once two indexes differ, the result stays `anyIndex`:
        // 1, 2, 1 gives 1, then `anyIndex`, and the last 1 no longer agrees.
        const bool agrees = summary.formulare.empty() || summary.ersterIndex == firstIndex;
        summary.ersterIndex = agrees ? firstIndex : anyIndex;
        if (id.getNumber() != noLevel) {
            summary.number = id.getNumber();
        }
        const FieldRecord* field = meta.findField(id.getPath());
        summary.formulare.insert(field == nullptr ? "" : field->formPart->name);
    }
    return summary;
}

}  // namespace durvanrules_39_0
