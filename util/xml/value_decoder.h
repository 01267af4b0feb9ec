#pragma once

#include <string>

#include "util/xml/xml_value_record.h"

namespace kalvo::util::xml {

/// Resolves the references of a raw value and unwraps its CDATA sections. All other bytes stay, those of child tags,
/// comments and processing instructions too. A malformed reference gives the empty text, except that a character
/// reference without digits throws `XmlResultSet::ParseException`.
std::string decodeValue(ValueSpan raw);

}  // namespace kalvo::util::xml
