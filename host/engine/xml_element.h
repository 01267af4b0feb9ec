#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kalvo::host::engine {

/// An element of the template, with everything below it. Texts are UTF-8.
struct XmlElement {
    std::string name{};
    std::map<std::string, std::string, std::less<>> attributes{};
    std::string text{};
    std::vector<XmlElement> children{};

    /// Null when the attribute is missing.
    const std::string* find(std::string_view attribute) const;
    /// Throws `EngineError` when the attribute is missing.
    const std::string& get(std::string_view attribute) const;
    bool has(std::string_view attribute, std::string_view value) const;

    std::vector<const XmlElement*> childrenNamed(std::string_view childName) const;
    /// The first child of that name. Throws `EngineError` when there is none.
    const XmlElement& child(std::string_view childName) const;
};

/// The root of a document. Throws `EngineError` when it is not well-formed, declares entities or is nested too deeply.
XmlElement parseXml(const std::string& document);

}  // namespace kalvo::host::engine
