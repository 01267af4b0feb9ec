#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kalvo::util {

/// Decodes Base64 leniently: line ends are skipped, and characters outside the alphabet are not refused.
/// Throws `std::runtime_error` unless the other characters come in groups of four.
std::string base64Decode(std::string_view text);

/// The same into `target`, which must hold three bytes for every four characters; returns the number of bytes.
/// Also throws `std::runtime_error` for a null pointer.
int base64Decode(unsigned char* target, const unsigned char* source, std::size_t length);

/// The room that decoding `length` characters needs. Throws `std::runtime_error` unless it is a multiple of four.
std::size_t base64DecodedLength(std::size_t length);

}  // namespace kalvo::util
