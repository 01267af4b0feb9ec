#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include <xercesc/util/TransService.hpp>

// Conversions between the parser's UTF-16 and bytes of an encoding. Where speed matters and the encoding is UTF-8,
// `appendUtf8` of util/text/utf8.h does the same without the parser's help.

namespace kalvo::util::xml {

enum class Encoding : std::int32_t { Utf8 = 0 };

/// "UTF-8"; the empty name for a number that is no `Encoding`.
const char* encodingName(Encoding encoding);

/// The parser's transcoder for an encoding; null when there is none.
std::unique_ptr<xercesc::XMLTranscoder> makeTranscoder(const char* name);

/// Holds a transcoder, which its copies share. They serve one thread.
class Transcoder {
public:
    explicit Transcoder(Encoding encoding = Encoding::Utf8) : transcoder_(makeTranscoder(encodingName(encoding))) {}

    /// Null when the encoding has no transcoder.
    xercesc::XMLTranscoder* get() const { return transcoder_.get(); }

private:
    std::shared_ptr<xercesc::XMLTranscoder> transcoder_;
};

/// What `transcode` does with a text that it cannot convert.
enum class TranscodeErrorMode : std::int32_t {
    Replace = 0,  ///< Gives "?" for each code unit outside ASCII.
    Throw = 1,    ///< Throws `std::runtime_error`.
    Discard = 2,  ///< Gives the empty text.
};

/// As a length: up to the terminating NUL.
inline constexpr std::int32_t untilNul = -1;

/// The bytes of a parser text, which may be null, up to the first zero byte.
/// Throws `std::invalid_argument` for an empty transcoder.
std::string transcode(const XMLCh* text, std::int32_t length, const Transcoder& transcoder, TranscodeErrorMode mode);
std::string transcode(const XMLCh* text, const Transcoder& transcoder, TranscodeErrorMode mode);

/// Owns a parser text.
class XmlChBuffer {
public:
    explicit XmlChBuffer(std::u16string text) : text_(std::move(text)) {}

    /// The text, with a terminating NUL.
    const XMLCh* get() const { return text_.c_str(); }

private:
    std::u16string text_;
};

/// The parser text of some bytes. Throws `std::invalid_argument` for an empty transcoder, and the parser's
/// `XMLException` for bytes that are not of its encoding.
XmlChBuffer toXmlCh(std::string_view bytes, const Transcoder& transcoder);

}  // namespace kalvo::util::xml
