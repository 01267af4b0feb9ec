/*
 * Builds field templates, puts them in order and turns one into the identifier of a single field
 * at a position. The builder changes a draft, and `build()` copies that draft and works out the
 * flags that sum up its levels. The semantic part may hold the template of a key field, so
 * comparing or resolving a template can descend into a second one. `templateOf` goes the opposite
 * way and makes a template of fixed levels from an identifier.
 */
#include "runtime/core/ident/identifier_template.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "runtime/core/api/field_record.h"

namespace durvanrules_39_0 {
namespace {

// Needs at least one level because of `back()`; the builder keeps to this, as a draft starts with
// one level and the setters only replace or append. Sub-area `noLevel`, form 1 and rows 1 to 99
// pass. Rows from `currentIndex` to 99 fail, since a range needs a lower bound above 0, but the
// single row `currentIndex` passes.
bool hasPlainLevels(std::span<const TemplateLevel> levels) {
    const auto isSemantic = [](const TemplateLevel& level) {
        return level.from == textLevel || level.from == semanticIndex;
    };
    const TemplateLevel& rows = levels.back();
    return levels.size() > 1 && std::ranges::none_of(levels, isSemantic) &&
           std::ranges::none_of(levels.first(levels.size() - 1), &TemplateLevel::isRange) &&
           (!rows.isRange() || (0 < rows.from && rows.from < rows.to));
}

}  // namespace

SemanticIndexTemplate::SemanticIndexTemplate(std::string text) : spec_(std::move(text)) {}

SemanticIndexTemplate::SemanticIndexTemplate(const RtIdentifierTemplate& keyField)
    : keyField_(std::make_shared<const RtIdentifierTemplate>(keyField)) {}

SemanticIndexTemplate::SemanticIndexTemplate(const SemanticIndexSpec& spec) {
    if (spec.isIdentifier()) {
        // Only one of `keyField_` and `spec_` is filled; `resolve` and the order below rely on
        // that.
        keyField_ = std::make_shared<const RtIdentifierTemplate>(templateOf(spec.getIdentifier()));
    } else {
        spec_ = spec;
    }
}

SemanticIndexSpec SemanticIndexTemplate::resolve(const IterationState& state) const {
    // Beside a key field `spec_` is none, so returning it at an empty position yields no semantic
    // part.
    return keyField_ && !state.isEmpty() ? SemanticIndexSpec(resolveTemplate(*keyField_, state)) : spec_;
}

bool operator==(const SemanticIndexTemplate& a, const SemanticIndexTemplate& b) {
    return std::is_eq(a <=> b);
}

std::strong_ordering operator<=>(const SemanticIndexTemplate& a, const SemanticIndexTemplate& b) {
    if (a.keyField_ && b.keyField_) {
        return *a.keyField_ <=> *b.keyField_;
    }
    // Nothing comes first, then a key field, then a fixed key.
    if (a.spec_ != b.spec_) {
        // A key field leaves its `spec_` at none, which ranks below a text.
        return a.spec_ <=> b.spec_;
    }
    // Reached with different kinds only for nothing against a key field, whose `spec_` are equal;
    // false sorts before true.
    return (a.keyField_ != nullptr) <=> (b.keyField_ != nullptr);
}

bool operator==(const RtIdentifierTemplate& a, const RtIdentifierTemplate& b) {
    return std::is_eq(a <=> b);
}

std::strong_ordering operator<=>(const RtIdentifierTemplate& a, const RtIdentifierTemplate& b) {
    // Field record and position filter are left out, so templates that differ only in these count
    // as equal.
    return std::tie(a.path_, a.levels_, a.semantic_, a.attribut_, a.mode_) <=>
           std::tie(b.path_, b.levels_, b.semantic_, b.attribut_, b.mode_);
}

RtIdentifierTemplateBuilder::RtIdentifierTemplateBuilder(const RtIdentifierTemplate& other) : draft_(other) {
    // The record, if there is one, stays with the copied path. The flags copied along do no harm,
    // as `build()` computes them anew.
    draft_.semantic_ = {};
    draft_.positionFilter_ = nullptr;
}

RtIdentifierTemplateBuilder& RtIdentifierTemplateBuilder::setPath(std::string_view path) {
    draft_.path_ = path;
    // A record belongs to the old path and must not survive a new one.
    draft_.field_ = nullptr;
    return *this;
}

RtIdentifierTemplateBuilder& RtIdentifierTemplateBuilder::setFlag(bool named) {
    draft_.mode_ = named ? RtIdentifierTemplate::Mode::Named : RtIdentifierTemplate::Mode::Path;
    return *this;
}

RtIdentifierTemplateBuilder& RtIdentifierTemplateBuilder::setField(const FieldRecord& field) {
    // `setPath` clears the record, so it has to run before the record is stored.
    setPath(field.uniqueName).setFlag(true);
    draft_.field_ = &field;
    return *this;
}

RtIdentifierTemplateBuilder& RtIdentifierTemplateBuilder::setFirstIndexRange(Index from, Index to) {
    draft_.levels_[0] = {from, to};
    return *this;
}

RtIdentifierTemplateBuilder& RtIdentifierTemplateBuilder::addIndexRange(Index from, Index to) {
    // The order of the calls is the order of the levels; the last one added is the row of a named
    // template.
    draft_.levels_.append(TemplateLevel{from, to});
    return *this;
}

RtIdentifierTemplateBuilder& RtIdentifierTemplateBuilder::setSemantic(SemanticIndexTemplate semantic) {
    draft_.semantic_ = std::move(semantic);
    return *this;
}

RtIdentifierTemplateBuilder& RtIdentifierTemplateBuilder::setAttribut(std::string_view attribut) {
    draft_.attribut_ = attribut;
    return *this;
}

RtIdentifierTemplateBuilder& RtIdentifierTemplateBuilder::setPositionFilter(const PositionFilter* filter) {
    draft_.positionFilter_ = filter;
    return *this;
}

RtIdentifierTemplate RtIdentifierTemplateBuilder::build() const {
    RtIdentifierTemplate built = draft_;
    // Still empty here means that `setFlag` was not called, so the path is not taken for a unique
    // name.
    if (built.isEmpty()) {
        built.mode_ = RtIdentifierTemplate::Mode::Path;
    }
    // This counts a range of sub-areas too, which `resolveTemplate` does not reject.
    built.repeatable_ = std::ranges::any_of(built.levels_, &TemplateLevel::isRange);
    built.plain_ = built.isNamed() && hasPlainLevels(built.levels_) && built.semantic_.isNone() &&
                   built.attribut_.empty() && built.positionFilter_ == nullptr;
    return built;
}

RtIdentifierTemplate templateOf(const RtInternalIdentifier& identifier) {
    RtIdentifierTemplateBuilder builder;
    // A "/" marks a container's path; a path without one is taken for a unique name.
    builder.setPath(identifier.getPath())
        .setFlag(identifier.getPath().find('/') == std::string::npos)
        .setAttribut(identifier.getAttribut())
        .setFirstIndex(identifier.getNumber());
    for (const Index index : identifier.getIndexes()) {
        builder.addIndex(index);
    }
    return builder.build();
}

RtInternalIdentifier resolveTemplate(const RtIdentifierTemplate& field, const IterationState& state) {
    const std::span<const TemplateLevel> levels = field.getLevels();
    Indexes indexes;
    // Level 0 becomes the number of the identifier, the others its indexes. At position (3, 1, 7)
    // the levels `currentIndex`, 1, `currentIndex` give number 3 and indexes {1, 7}.
    for (std::size_t k = 1; k < levels.size(); ++k) {
        if (levels[k].isRange()) {
            throw std::invalid_argument("Internal error: the method must not be called for repeatable templates!");
        }
        indexes.push_back(levelValue(levels[k], state, k));
    }
    SemanticIndexSpec spec = field.getSemantic().resolve(state);
    // `levelValue` turns a `textLevel` into `semanticIndex`, which needs a key; without one of its
    // own the template takes the text of the position.
    if (spec.isNone() && std::ranges::find(indexes, semanticIndex) != indexes.end()) {
        spec = SemanticIndexSpec(state.getText());
    }
    return {field.getPath(), std::move(indexes), levelValue(levels.front(), state, 0), field.getAttribut(),
            std::move(spec)};
}

}  // namespace durvanrules_39_0
