#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/core/ident/iteration_state.h"

namespace durvanrules_39_0 {

class RtInternalIdentifier;

/// The semantic part of an identifier. It picks an instance of a container by the value of the container's index
/// field: either by a text, or by whatever another field holds.
class SemanticIndexSpec {
public:
    SemanticIndexSpec() = default;
    explicit SemanticIndexSpec(std::string text);
    explicit SemanticIndexSpec(const RtInternalIdentifier& identifier);

    bool isNone() const { return kind_ == Kind::None; }
    bool isIdentifier() const { return kind_ == Kind::Identifier; }
    bool isText() const { return kind_ == Kind::Text; }

    /// Requires `isIdentifier()`.
    const RtInternalIdentifier& getIdentifier() const { return *identifier_; }
    const std::string& getText() const { return text_; }

    friend bool operator==(const SemanticIndexSpec& a, const SemanticIndexSpec& b);
    friend std::strong_ordering operator<=>(const SemanticIndexSpec& a, const SemanticIndexSpec& b);

private:
    enum class Kind { None = 0, Identifier = 1, Text = 2 };

    Kind kind_ = Kind::None;
    std::shared_ptr<const RtInternalIdentifier> identifier_;
    std::string text_;
};

/// The identifier inside a run: a field's unique name or a container's path, and a renumbered sub-area.
///
/// Ordered by the length of the path, the number of indexes, the sub-area number, the indexes, the path and the
/// semantic part. The attribut takes no part in equality, order or hash.
class RtInternalIdentifier {
public:
    /// No field at all: an empty path without indexes.
    RtInternalIdentifier() = default;
    RtInternalIdentifier(std::string path, Indexes indexes, Index number, std::string attribut = {},
                         SemanticIndexSpec spec = {});

    const std::string& getPath() const { return path_; }
    const Indexes& getIndexes() const { return indexes_; }
    Index getNumber() const { return number_; }
    const SemanticIndexSpec& getSpec() const { return spec_; }

    /// The category of an enumeration value that is meant in place of the value; usually empty.
    const std::string& getAttribut() const { return attribut_; }

    /// The sub-area number followed by the indexes.
    LevelIndexes getLevels() const { return {number_, indexes_}; }

    void setIndexes(Indexes indexes) { indexes_ = std::move(indexes); }
    void setNumber(Index number) { number_ = number; }

    friend bool operator==(const RtInternalIdentifier& a, const RtInternalIdentifier& b);
    friend std::strong_ordering operator<=>(const RtInternalIdentifier& a, const RtInternalIdentifier& b);

private:
    Index number_ = noLevel;
    Indexes indexes_;
    std::string path_;
    SemanticIndexSpec spec_;
    std::string attribut_;
};

std::uint32_t hashValue(std::string_view text);
std::uint32_t hashValue(IndexSpan indexes);
std::uint32_t hashValue(const SemanticIndexSpec& spec);
std::uint32_t hashValue(const RtInternalIdentifier& identifier);

/// The identifier of a field at a position. Throws std::invalid_argument for a position without levels.
RtInternalIdentifier makeRtInternalIdentifier(std::string_view name, const IterationState& state);

/// The same with an attribut and a semantic part. The position's first `textLevel` becomes a `semanticIndex`, whose
/// key is the position's text unless `spec` gives one.
RtInternalIdentifier makeRtInternalIdentifierAt(std::string_view path, const IterationState& state,
                                                const std::string& attribut, SemanticIndexSpec spec);

/// A copy with `value` as index `k` and without a semantic part.
RtInternalIdentifier copyWithIndex(const RtInternalIdentifier& identifier, std::size_t k, Index value);

/// The text before the last "/"; the whole text when there is none.
std::string parentPath(std::string_view path);

/// The instance of the container that holds `identifier`, whose whole path is `fieldPath`; none at the top level.
std::optional<RtInternalIdentifier> containerIdentifier(const RtInternalIdentifier& identifier,
                                                        std::string_view fieldPath);

/// Hands the containers above `identifier` to `add`, from the inside out, until it answers that it had one already.
void addContainersAbove(const RtInternalIdentifier& identifier, std::string_view fieldPath,
                        const std::function<bool(const RtInternalIdentifier&)>& add);

}  // namespace durvanrules_39_0

template <>
struct std::hash<durvanrules_39_0::RtInternalIdentifier> {
    std::size_t operator()(const durvanrules_39_0::RtInternalIdentifier& identifier) const {
        return hashValue(identifier);
    }
};
