#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kalvo::host {

/// The path and the text of a file in examples/.
std::string examplePath(const std::string& name);
std::string example(const std::string& name);

/// The text with the first occurrence of `from` replaced. Throws when there is none.
std::string edited(std::string text, std::string_view from, std::string_view to);

/// A ZDS declaration with further elements after its last field.
std::string withFields(std::string declaration, const std::string& elements);

/// A `Feld` of the ZDS form, and a partner's `Usb` around some.
std::string field(const std::string& id, const std::string& value, const std::string& row = "1");
std::string partner(const std::string& number, const std::string& fields);

/// The texts of all elements of this name, in document order.
std::vector<std::string> textsOf(const std::string& element, std::string_view document);

/// The numbers of a result document's errors, then of its hints.
std::vector<std::string> findingsOf(std::string_view document);

}  // namespace kalvo::host
