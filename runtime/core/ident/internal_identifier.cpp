/*
 * Compares and hashes identifiers, makes them from positions and climbs from a field to the
 * containers around it. Equality and order share one key, and the hash draws on the same parts, so
 * equal identifiers have equal hashes. A semantic part can hold an identifier of its own, which
 * makes comparison and hashing recursive.
 */
#include "runtime/core/ident/internal_identifier.h"

#include <algorithm>
#include <bit>
#include <tuple>
#include <utility>

namespace durvanrules_39_0 {
namespace {

using OrderKey =
    std::tuple<std::size_t, std::size_t, Index, const Indexes&, const std::string&, const SemanticIndexSpec&>;

// Sizes and number come first, so most unequal pairs are settled without reading a string; path
// "Z" therefore sorts before "AA". The key holds references into `id` and must not outlive it.
OrderKey orderKey(const RtInternalIdentifier& id) {
    return {id.getPath().size(), id.getIndexes().size(), id.getNumber(), id.getIndexes(), id.getPath(), id.getSpec()};
}

// The block mix of MurmurHash3. Boost's hash_combine differs between its versions and word sizes.
std::uint32_t mix(std::uint32_t hash, std::uint32_t word) {
    hash ^= std::rotl(word * 0xCC9E2D51U, 15) * 0x1B873593U;
    return std::rotl(hash, 13) * 5 + 0xE6546B64U;
}

}  // namespace

SemanticIndexSpec::SemanticIndexSpec(std::string text) : kind_(Kind::Text), text_(std::move(text)) {}

// The shared pointer is needed because an identifier contains a spec by value. Copies of the spec
// share the one constant identifier.
SemanticIndexSpec::SemanticIndexSpec(const RtInternalIdentifier& identifier)
    : kind_(Kind::Identifier), identifier_(std::make_shared<const RtInternalIdentifier>(identifier)) {}

bool operator==(const SemanticIndexSpec& a, const SemanticIndexSpec& b) {
    return std::is_eq(a <=> b);
}

std::strong_ordering operator<=>(const SemanticIndexSpec& a, const SemanticIndexSpec& b) {
    if (a.kind_ != b.kind_) {
        return a.kind_ <=> b.kind_;
    }
    // Identifiers are compared by content, not by pointer. Two specs of kind none both have an
    // empty text and come out equal.
    return a.isIdentifier() ? a.getIdentifier() <=> b.getIdentifier() : a.text_ <=> b.text_;
}

RtInternalIdentifier::RtInternalIdentifier(std::string path, Indexes indexes, Index number, std::string attribut,
                                           SemanticIndexSpec spec)
    : number_(number),
      indexes_(std::move(indexes)),
      path_(std::move(path)),
      spec_(std::move(spec)),
      attribut_(std::move(attribut)) {}

bool operator==(const RtInternalIdentifier& a, const RtInternalIdentifier& b) {
    return orderKey(a) == orderKey(b);
}

std::strong_ordering operator<=>(const RtInternalIdentifier& a, const RtInternalIdentifier& b) {
    return orderKey(a) <=> orderKey(b);
}

std::uint32_t hashValue(std::string_view text) {
    std::uint32_t hash = 0;
    for (const char byte : text) {
        // The cast to `signed char` gives the same hash whether plain `char` is signed or not:
        // byte 0xE4 enters as 0xFFFFFFE4 on every platform.
        hash = mix(hash, static_cast<std::uint32_t>(static_cast<signed char>(byte)));
    }
    return hash;
}

std::uint32_t hashValue(IndexSpan indexes) {
    std::uint32_t hash = 0;
    for (const Index index : indexes) {
        hash = mix(hash, static_cast<std::uint32_t>(index));
    }
    return hash;
}

std::uint32_t hashValue(const SemanticIndexSpec& spec) {
    // A spec of kind none hashes like an empty text, though the two are unequal; that is only a
    // collision.
    return spec.isIdentifier() ? hashValue(spec.getIdentifier()) : hashValue(spec.getText());
}

std::uint32_t hashValue(const RtInternalIdentifier& identifier) {
    // The attribut has to stay out, because identifiers that differ only in it are equal.
    std::uint32_t hash = mix(0, hashValue(identifier.getPath()));
    hash = mix(hash, hashValue(identifier.getIndexes()));
    hash = mix(hash, static_cast<std::uint32_t>(identifier.getNumber()));
    return mix(hash, hashValue(identifier.getSpec()));
}

RtInternalIdentifier makeRtInternalIdentifier(std::string_view name, const IterationState& state) {
    return makeRtInternalIdentifierAt(name, state, {}, {});
}

RtInternalIdentifier makeRtInternalIdentifierAt(std::string_view path, const IterationState& state,
                                                const std::string& attribut, SemanticIndexSpec spec) {
    // Drops the sub-area level, which is passed on as the number. For a position without levels
    // the start 1 lies past the end, and `subVector` throws.
    Indexes indexes = subVector(state.getIndexes(), 1, state.getIndexes().size());
    if (const auto level = std::ranges::find(indexes, textLevel); level != indexes.end()) {
        *level = semanticIndex;
        if (spec.isNone()) {
            spec = SemanticIndexSpec(state.getText());
        }
    }
    return {std::string(path), std::move(indexes), state.getIndex(0), attribut, std::move(spec)};
}

RtInternalIdentifier copyWithIndex(const RtInternalIdentifier& identifier, std::size_t k, Index value) {
    Indexes indexes = identifier.getIndexes();
    // `at` throws std::out_of_range when there is no index `k`; `k` does not count the sub-area
    // number.
    indexes.at(k) = value;
    return {identifier.getPath(), std::move(indexes), identifier.getNumber(), identifier.getAttribut()};
}

std::string parentPath(std::string_view path) {
    // Without a "/" `rfind` gives `npos`, and `substr` then keeps the whole text.
    return std::string(path.substr(0, path.rfind('/')));
}

std::optional<RtInternalIdentifier> containerIdentifier(const RtInternalIdentifier& identifier,
                                                        std::string_view fieldPath) {
    std::string path = parentPath(fieldPath);
    // "/A" has an empty parent path, which marks the top level.
    if (path.empty()) {
        return std::nullopt;
    }
    const Indexes& indexes = identifier.getIndexes();
    // The last remaining index is kept: {2, 3} becomes {2}, and {2} stays {2}. Attribut and
    // semantic part are not handed on to the container.
    return RtInternalIdentifier(std::move(path), indexes.size() > 1 ? withoutLast(indexes) : indexes,
                                identifier.getNumber());
}

void addContainersAbove(const RtInternalIdentifier& identifier, std::string_view fieldPath,
                        const std::function<bool(const RtInternalIdentifier&)>& add) {
    std::optional<RtInternalIdentifier> container = containerIdentifier(identifier, fieldPath);
    // For "/A/B/f" with indexes {2, 3} `add` gets "/A/B" with {2}, then "/A" with {2}. The walk
    // ends at an empty parent path or as soon as `add` returns false.
    while (container && add(*container)) {
        // The first step needs `fieldPath` because an identifier may carry just a unique name; a
        // container carries its whole path.
        container = containerIdentifier(*container, container->getPath());
    }
}

}  // namespace durvanrules_39_0
