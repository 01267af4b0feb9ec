#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/util/XMLString.hpp>
#include <xercesc/validators/schema/SchemaSymbols.hpp>

#include "util/text/utf8.h"

namespace kalvo::zub2 {

/// Whether attributes such as xsi:type and xsi:schemaLocation are passed over in silence.
enum class SchemaAttributes { Accepted, Reported };

/// Replaces `text`, whose buffer is reused, by an attribute's value. A missing attribute leaves it as it is.
inline void assignValue(std::string& text, const XMLCh* value) {
    if (value != nullptr) {
        text.clear();
        util::appendUtf8(text, value);
    }
}

inline bool isSchemaAttribute(const xercesc::Attributes& attributes, XMLSize_t position) {
    // Not as a view, which would measure the URI: one of any length can be declared once and used many times.
    return xercesc::XMLString::equals(attributes.getURI(position), xercesc::SchemaSymbols::fgURI_XSI);
}

/// The values of the attributes with these local names, null for one that is missing. They live as long as
/// `attributes`. The local name of every other attribute goes to `reportUnknown`, in UTF-8.
template <std::size_t Count, class Report>
std::array<const XMLCh*, Count> readAttributes(const xercesc::Attributes& attributes,
                                               const std::u16string_view (&names)[Count], const Report& reportUnknown,
                                               SchemaAttributes schemaAttributes = SchemaAttributes::Accepted) {
    std::array<const XMLCh*, Count> values{};
    const XMLSize_t length = attributes.getLength();
    for (XMLSize_t position = 0; position < length; ++position) {
        const std::u16string_view name = attributes.getLocalName(position);
        if (const auto known = std::ranges::find(names, name); known != std::end(names)) {
            values[static_cast<std::size_t>(known - names)] = attributes.getValue(position);
        } else if (schemaAttributes == SchemaAttributes::Reported || !isSchemaAttribute(attributes, position)) {
            reportUnknown(util::toUtf8(name));
        }
    }
    return values;
}

}  // namespace kalvo::zub2
