#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>

#include "host/engine/class_loader.h"
#include "host/engine/format.h"
#include "host/engine/xml_element.h"

namespace kalvo::host::engine {

/// The formats of a template, and what they say about the document as a whole.
struct Formats {
    std::deque<Format> all{};
    std::map<std::string, const Format*, std::less<>> byId{};
    Rectangle typeArea{};
    std::string title{};  ///< Still to be expanded.

    Formats() = default;
    Formats(Formats&&) = default;

    /// The format that the attribute `vorlageRef` names. Throws `EngineError` when there is none.
    const Format& referredToBy(const XmlElement& element) const;
};

/// Reads `registrierklasse` and `formatvorlagen` below the template's root. Throws `EngineError` for a fault in them.
Formats readFormats(const XmlElement& root, const ClassLoader& classes);

}  // namespace kalvo::host::engine
