#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kalvo::util {

/// Formats like `printf` and keeps at most `maxLength` bytes. A null or failing format gives the empty text.
[[gnu::format(printf, 2, 3)]] std::string format(std::size_t maxLength, const char* formatText, ...);

/// Keeps only the digits; the ASCII letters too; the umlauts and "ß" too.
std::string keepDigits(std::string_view text);
std::string keepLettersAndDigits(std::string_view text);
std::string keepGermanLettersAndDigits(std::string_view text);

/// Writes control bytes, bytes outside ASCII and the bytes that URLs reserve as "%XX".
std::string percentEncode(std::string_view text);

/// The inverse of `percentEncode`. Throws `std::invalid_argument` when no hexadecimal number follows a "%".
std::string percentDecode(std::string_view text);

/// Whether the text begins with the byte order mark of UTF-8, UTF-16, UTF-1, UTF-7 or UTF-EBCDIC. It may be null.
bool hasByteOrderMark(const char* text);

/// Hides a text from a casual look, at twice its length. This is no encryption.
std::string scramble(std::string_view text);

/// The inverse of `scramble`; a text of odd length gives the empty text.
std::string unscramble(std::string_view text);

}  // namespace kalvo::util
