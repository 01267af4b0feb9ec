/*
 * Serves field values from one ordered map. Lookup and insertion first turn the caller's
 * identifier into the map's own key type, so both go by the ordering of that type. The iterator
 * walks the same map in place and hands out references into it, so it must not outlive the object
 * that made it. The path text is built from the identifier alone.
 */
#include "runtime/core/facades/daten_impl.h"

#include <utility>
#include <vector>

#include "runtime/core/text/strings.h"

namespace durvanrules_39_0 {
namespace {

// It already stands on the first entry when it is made: read the entry, then call next. Reading
// and advancing are valid only while hasNext answers true.
class DatenIteratorImpl final : public IDatenIterator {
public:
    using Values = std::map<RtExternalIdentifier, std::string>;

    explicit DatenIteratorImpl(const Values& values) : position_(values.begin()), end_(values.end()) {}

    bool hasNext() const override { return position_ != end_; }
    void next() override { ++position_; }
    const IIdentifier& getIdentifier() const override { return position_->first; }
    const std::string& getWert() const override { return position_->second; }

private:
    Values::const_iterator position_;
    Values::const_iterator end_;
};

/// The first and the last segment always show an index, those between only when every segment has one.
std::string indexText(const Indexes& indexes, std::size_t segment, std::size_t segmentCount) {
    if (indexes.empty()) {
        return {};
    }
    // For three segments, the indexes {1, 3} give "1", "" and "3", while {1, 2, 3} give each
    // segment its own.
    if (segment == 0 || indexes.size() == segmentCount) {
        return std::to_string(indexes[segment]);
    }
    return segment + 1 == segmentCount ? std::to_string(indexes.back()) : std::string();
}

}  // namespace

std::string DatenImpl::getWert(const IIdentifier* field) const {
    if (field == nullptr) {
        return {};
    }
    // An unknown field gives the same empty string as a null pointer or a value stored as empty.
    const auto found = values_.find(RtExternalIdentifier(*field));
    return found != values_.end() ? found->second : std::string();
}

std::string DatenImpl::getPfadText(const IIdentifier* field) const {
    if (field == nullptr) {
        return {};
    }
    std::string text = "/[";
    if (field->getNumber() != noLevel) {
        text += std::to_string(field->getNumber());
    }
    text += ']';
    const std::vector<std::string> segments = split(field->getName(), '/');
    for (std::size_t i = 0; i < segments.size(); ++i) {
        text += '/' + segments[i] + '[' + indexText(field->getIndexes(), i, segments.size()) + ']';
    }
    return text;
}

std::unique_ptr<IDatenIterator> DatenImpl::createIterator() const {
    return std::make_unique<DatenIteratorImpl>(values_);
}

void DatenImpl::addWert(const IIdentifier& field, std::string value) {
    values_.try_emplace(RtExternalIdentifier(field), std::move(value));
}

}  // namespace durvanrules_39_0
