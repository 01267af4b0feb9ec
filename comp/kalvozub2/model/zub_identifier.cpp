/*
 * Builds field identifiers and turns them into text for logs, messages and readers. The
 * constructors meet in the one that takes shared pointers, which is where the rule of at least one
 * index is enforced. The text functions take the interface instead, so they also cope with
 * identifiers that have no index.
 */
#include "comp/kalvozub2/model/zub_identifier.h"

#include <algorithm>
#include <stdexcept>
#include <typeinfo>
#include <utility>

namespace kalvo::zub2 {
namespace {

ZUBIdentifier copyOf(const IIdentifier& field) {
    // Only an exact ZUBIdentifier can be copied by sharing its path and indexes. Other
    // implementations are read through the interface into new storage, and one without indexes
    // makes the conversion throw.
    if (typeid(field) == typeid(ZUBIdentifier)) {
        return static_cast<const ZUBIdentifier&>(field);
    }
    return {field.getName(), field.getIndexes(), field.getNumber()};
}

}  // namespace

ZUBIdentifier::ZUBIdentifier(SharedName name, SharedIndexes indexes, Index number)
    : name_(std::move(name)), indexes_(std::move(indexes)), number_(number) {
    // Tests the member, because the parameter has already been moved from.
    if (indexes_->empty()) {
        throw std::invalid_argument("Es muss immer mindestens ein Index angegeben werden");
    }
}

ZUBIdentifier::ZUBIdentifier(std::string name, Indexes indexes, Index number)
    : ZUBIdentifier(std::make_shared<const std::string>(std::move(name)),
                    std::make_shared<const Indexes>(std::move(indexes)), number) {}

ZUBIdentifier::ZUBIdentifier(const IIdentifier& other) : ZUBIdentifier(copyOf(other)) {}

ZUBIdentifier ZUBIdentifier::firstInstance(std::string path, bool countLevels) {
    // Counted before the path is moved away. /A/B/C gives 1, 1, 1 with `countLevels` and 1, 1
    // without; a counted path with no "/" gives no index, so the constructor throws.
    const auto levels = countLevels ? static_cast<std::size_t>(std::ranges::count(path, '/')) : 2;
    return {std::move(path), Indexes(levels, 1)};
}

const std::string& ZUBIdentifier::getGroupName() const {
    static const std::string groupName = "DEFAULT";
    return groupName;
}

std::unique_ptr<IIdentifier> ZUBIdentifier::clone() const {
    return std::make_unique<ZUBIdentifier>(*this);
}

std::string getFeldName(const IIdentifier& field) {
    const std::string& name = field.getName();
    const std::size_t slash = name.rfind('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

std::string getKurzText(const IIdentifier& field) {
    std::string text = getFeldName(field);
    // A single index serves as both first and last: 4 alone gives /4.4.
    if (const Indexes& indexes = field.getIndexes(); !indexes.empty()) {
        text += '/' + std::to_string(indexes.front()) + '.' + std::to_string(indexes.back());
    }
    if (field.getNumber() != noSubArea) {
        text += '@' + subAreaText(field.getNumber());
    }
    return text;
}

std::string getIndizierterPfad(const IIdentifier& field) {
    const std::string& name = field.getName();
    const Indexes& indexes = field.getIndexes();
    std::string text;
    std::size_t level = 0;
    for (std::size_t start = name.find('/'); start != std::string::npos; ++level) {
        const std::size_t end = name.find('/', start + 1);
        // On the last segment `end` is npos; append then stops at the end of the name.
        text.append(name, start, end - start) += '[';
        // The last index belongs to the last segment, however many levels lie between. With the
        // indexes 2, 3 and three segments, the first gets 2, the second finds only the last index
        // left and gets "*", and the third gets 3.
        if (end == std::string::npos && !indexes.empty()) {
            text += indexText(indexes.back());
        } else {
            text += level + 1 < indexes.size() ? indexText(indexes[level]) : "*";
        }
        text += ']';
        start = end;
    }
    return text;
}

std::string indexText(Index index) {
    return std::to_string(index == durvanrules_39_0::unresolvedIndex ? 0 : index);
}

std::string subAreaText(Index number) {
    if (number == noSubArea) {
        return {};
    }
    return std::to_string(iface::subAreaAsGiven(number));
}

}  // namespace kalvo::zub2
