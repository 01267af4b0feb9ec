#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "host/engine/style.h"
#include "sdk/print/predicate.h"

namespace kalvo::host::engine {

struct Format;

/// A column of text within a line; `x` counts from the line's left end.
struct TextFormat {
    Millimetres x = 0;
    Millimetres width = 0;
    Font font{};
    Colour colour = 0;
    Alignment alignment = Alignment::Left;
    std::size_t maxLines = std::numeric_limits<std::size_t>::max();
    bool required = false;  ///< When the text is blank, its whole line is left out.
    std::string content{};  ///< Still to be expanded.
};

/// A filled shape within a line: its background, or a rule along one of its edges.
struct ShapeFormat {
    enum class Kind { Background, RuleAbove, RuleBelow };

    Kind kind = Kind::Background;
    Millimetres x = 0;
    Millimetres width = 0;
    Millimetres thickness = 0;
    Colour colour = 0;
};

/// Texts side by side, as high as the longest of them.
struct LineFormat {
    Millimetres x = 0;  ///< From the left of the type area.
    Millimetres spaceBefore = 0;
    Millimetres spaceAfter = 0;
    Millimetres padding = 0;
    bool keepWithNext = false;
    bool atFoot = false;             ///< In a page frame: stands below the running text, not above it.
    std::optional<Millimetres> y{};  ///< Set for a line outside the flow; `x` then counts from the page's edge.
    const Format* parts = nullptr;
};

/// The first alternative whose condition holds is laid out.
struct Choice {
    struct Alternative {
        print2::BaseIntrusivePtr<print2::formatting::finder::FormatConditionalAssignmentPredicate> condition{};
        bool negated = false;
        const Format* format = nullptr;
    };

    std::vector<Alternative> alternatives{};
};

/// What a `vorlage` or a `bedingtevorlage` lays out. Formats refer to one another, never in a circle.
struct Format {
    std::vector<std::variant<TextFormat, ShapeFormat, LineFormat, Choice, const Format*>> elements{};
    bool holdsRunningData = false;  ///< The data block follows where an `ausgabe` names this format.
};

}  // namespace kalvo::host::engine
