#pragma once

#include <compare>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "runtime/core/ident/internal_identifier.h"
#include "runtime/core/ident/iteration_state.h"

namespace durvanrules_39_0 {

struct FieldRecord;
class RtIdentifierTemplate;

/// One level of a template: every index from `from` to `to`. Either may be `currentIndex` or another marker.
struct TemplateLevel {
    Index from = anyIndex;
    Index to = anyIndex;

    bool isRange() const { return from != to; }

    // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 takes the generated comparison with 0 for a null pointer.
    friend auto operator<=>(const TemplateLevel&, const TemplateLevel&) = default;
};

/// Keeps only some positions of an index space.
using PositionFilter = std::function<bool(const IterationState&)>;

/// The semantic part of a template: nothing, a fixed key, or the template of the field that holds the key.
class SemanticIndexTemplate {
public:
    SemanticIndexTemplate() = default;
    explicit SemanticIndexTemplate(std::string text);
    explicit SemanticIndexTemplate(const RtIdentifierTemplate& keyField);
    explicit SemanticIndexTemplate(const SemanticIndexSpec& spec);

    bool isNone() const { return !keyField_ && spec_.isNone(); }

    /// The template of the field that holds the key; null for the other kinds.
    const RtIdentifierTemplate* getKeyField() const { return keyField_.get(); }

    /// The semantic part of an identifier at `state`. A key field needs a position: at an empty one it gives none.
    SemanticIndexSpec resolve(const IterationState& state) const;

    friend bool operator==(const SemanticIndexTemplate& a, const SemanticIndexTemplate& b);
    friend std::strong_ordering operator<=>(const SemanticIndexTemplate& a, const SemanticIndexTemplate& b);

private:
    SemanticIndexSpec spec_;
    std::shared_ptr<const RtIdentifierTemplate> keyField_;
};

/// Names a field relative to the position of a rule: for example "in the current sub-area, form 1, rows 1 to 99".
/// Made by `RtIdentifierTemplateBuilder` and immutable afterwards, so build it once; runs and threads may share it.
class RtIdentifierTemplate {
public:
    /// The empty template, which names nothing.
    RtIdentifierTemplate() = default;

    const std::string& getPath() const { return path_; }

    /// All levels, the sub-area level first and the row last.
    std::span<const TemplateLevel> getLevels() const { return levels_; }
    const TemplateLevel& getFirstLevel() const { return levels_[0]; }

    /// A level below the sub-area level, counted from 0; throws std::out_of_range past the last.
    const TemplateLevel& getFurtherLevel(std::size_t k) const { return levels_[k + 1]; }

    const SemanticIndexTemplate& getSemantic() const { return semantic_; }
    const std::string& getAttribut() const { return attribut_; }
    const PositionFilter* getPositionFilter() const { return positionFilter_; }

    /// The record of the field, if the template was built with one; otherwise each use looks the path up.
    const FieldRecord* getField() const { return field_; }

    bool isEmpty() const { return mode_ == Mode::Empty; }

    /// Whether the path is a field's unique name, so that the last level is a row.
    bool isNamed() const { return mode_ == Mode::Named; }

    /// Whether some level is a range, so that the template names several instances.
    bool isRepeatable() const { return repeatable_; }

    /// Whether the template names a row or a range of rows by numbers alone: it is named, has no other range, and has
    /// no semantic part, attribut or filter. The primitives read such a template without expanding it.
    bool isPlain() const { return plain_; }

    friend bool operator==(const RtIdentifierTemplate& a, const RtIdentifierTemplate& b);
    friend std::strong_ordering operator<=>(const RtIdentifierTemplate& a, const RtIdentifierTemplate& b);

private:
    friend class RtIdentifierTemplateBuilder;

    enum class Mode : std::uint8_t { Empty = 0, Named = 1, Path = 2 };

    const FieldRecord* field_ = nullptr;
    Mode mode_ = Mode::Empty;
    bool repeatable_ = false;
    bool plain_ = false;
    Levels<TemplateLevel> levels_{TemplateLevel{}};
    const PositionFilter* positionFilter_ = nullptr;
    std::string path_;
    SemanticIndexTemplate semantic_;
    std::string attribut_;
};

/// The templates that a test or a sum works on. It only refers to them, so a list is cheap to put together.
using TemplateRef = std::reference_wrapper<const RtIdentifierTemplate>;
using TemplateList = std::span<const TemplateRef>;

/// Builds a template: `RtIdentifierTemplateBuilder().setField(record).setFirstIndex(noLevel).addIndex(1).build()`.
class RtIdentifierTemplateBuilder {
public:
    RtIdentifierTemplateBuilder() = default;

    /// Starts from the field, the levels, the flag and the attribut of `other`.
    explicit RtIdentifierTemplateBuilder(const RtIdentifierTemplate& other);

    /// Names the field by its unique name or its path.
    RtIdentifierTemplateBuilder& setPath(std::string_view path);

    /// Says that the path is a field's unique name.
    RtIdentifierTemplateBuilder& setFlag(bool named);

    /// Sets path and flag from a record of the meta data, and spares every use of the template the look-up by name.
    /// The record must outlive the template.
    RtIdentifierTemplateBuilder& setField(const FieldRecord& field);

    RtIdentifierTemplateBuilder& setFirstIndex(Index index) { return setFirstIndexRange(index, index); }
    RtIdentifierTemplateBuilder& setFirstIndexRange(Index from, Index to);
    RtIdentifierTemplateBuilder& addIndex(Index index) { return addIndexRange(index, index); }
    RtIdentifierTemplateBuilder& addIndexRange(Index from, Index to);
    RtIdentifierTemplateBuilder& setSemantic(SemanticIndexTemplate semantic);
    RtIdentifierTemplateBuilder& setAttribut(std::string_view attribut);

    /// The filter must outlive the template.
    RtIdentifierTemplateBuilder& setPositionFilter(const PositionFilter* filter);

    RtIdentifierTemplate build() const;

private:
    RtIdentifierTemplate draft_;
};

/// The template that names exactly `identifier`, but for its semantic part.
RtIdentifierTemplate templateOf(const RtInternalIdentifier& identifier);

/// The index that a template's level number `k` names at a position.
inline Index levelValue(const TemplateLevel& level, const IterationState& state, std::size_t k) {
    if (level.from == textLevel) {
        return semanticIndex;
    }
    return level.from == currentIndex ? state.getIndex(k) : level.from;
}

/// The one field that a template names at a position. Throws std::invalid_argument when a level below the sub-area
/// level is a range.
RtInternalIdentifier resolveTemplate(const RtIdentifierTemplate& field, const IterationState& state);

}  // namespace durvanrules_39_0
