#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "host/engine/format_reader.h"
#include "sdk/print/fixation.h"
#include "sdk/print/iterator_attendant.h"

namespace kalvo::host::engine {

/// An element below `laufdaten`.
struct ContentNode {
    enum class Kind { Form, SubArea, Block, Rows, Field, Static };

    Kind kind = Kind::Block;
    const Format* format = nullptr;      ///< A field's line, or the heading of anything else; may be null.
    print2::SimplyTypedMap variables{};  ///< Its attributes and text variables.
    std::vector<ContentNode> children{};
    /// The node holds the template's fields from the end of the node before it up to, and without, this position.
    std::size_t endOfFields = 0;
};

struct Fixation {
    print2::BaseIntrusivePtr<print2::FormatFixationExternalClass> object{};
    std::vector<std::string> exportNames{};
    print2::SimplyTypedMap parameters{};
};

/// A format that is laid out on every page of a range, counted from 1.
struct PageFrame {
    const Format* format = nullptr;
    std::size_t firstPage = 1;
    std::size_t lastPage = 1;
};

/// A template that was read and checked, with the objects of the classes that it names. It serves one PDF.
struct PageTemplate {
    Formats formats{};
    std::vector<print2::BaseIntrusivePtr<print2::IteratorAttendant>> attendants{};
    std::vector<Fixation> fixations{};
    print2::SimplyTypedMap globals{};
    std::vector<const Format*> outputs{};  ///< Laid out once, one after the other.
    std::vector<PageFrame> frames{};
    ContentNode content{};
    std::vector<std::string> fieldIds{};  ///< Of every `feld`, in the template's order.
};

/// Throws `EngineError` for a template that is empty or broken, or that names an unknown class or format.
PageTemplate readTemplate(const std::string& pageDescription, const print2::ObjectFactory& pluginClasses);

}  // namespace kalvo::host::engine
