/*
 * Converts between the parser's UTF-16 and encoded bytes by means of Xerces transcoders.
 * `makeTranscoder` reports an encoding it cannot serve as null, and the conversions turn that null
 * into an exception through `required`. Only the direction to bytes has error modes; `toXmlCh`
 * lets the parser's exception through.
 */
#include "util/xml/transcoder.h"

#include <algorithm>
#include <stdexcept>

#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLString.hpp>

namespace kalvo::util::xml {
namespace {

constexpr XMLSize_t blockSize = 4096;

xercesc::XMLTranscoder* required(const Transcoder& transcoder) {
    if (transcoder.get() == nullptr) {
        throw std::invalid_argument("Kein Transcoder vorhanden");
    }
    return transcoder.get();
}

std::string asciiOnly(std::u16string_view text) {
    std::string ascii(text.size(), '\0');
    std::ranges::transform(text, ascii.begin(),
                           [](char16_t unit) { return unit < 0x80 ? static_cast<char>(unit) : '?'; });
    return ascii;
}

}  // namespace

const char* encodingName(Encoding encoding) {
    return encoding == Encoding::Utf8 ? "UTF-8" : "";
}

std::unique_ptr<xercesc::XMLTranscoder> makeTranscoder(const char* name) {
    // Some transcoding services take the empty name for the encoding of the process's locale.
    if (xercesc::XMLString::stringLen(name) == 0) {
        return nullptr;
    }
    try {
        xercesc::XMLTransService::Codes result = xercesc::XMLTransService::Ok;
        std::unique_ptr<xercesc::XMLTranscoder> transcoder(
            xercesc::XMLPlatformUtils::fgTransService->makeNewTranscoderFor(name, result, blockSize));
        return result == xercesc::XMLTransService::Ok ? std::move(transcoder) : nullptr;
    } catch (const xercesc::OutOfMemoryException&) {
        return nullptr;
    }
}

std::string transcode(const XMLCh* text, std::int32_t length, const Transcoder& transcoder, TranscodeErrorMode mode) {
    if (text == nullptr) {
        return {};
    }
    // A negative length measures up to the NUL; any other is taken as given, so the caller must
    // own that many units.
    const std::u16string_view units = length < 0 ? text : std::u16string_view(text, static_cast<std::size_t>(length));
    if (units.empty()) {
        return {};
    }
    try {
        // The `std::invalid_argument` of `required` matches neither handler below and leaves in
        // every mode. An empty text has returned earlier, even without a transcoder.
        const xercesc::TranscodeToStr bytes(units.data(), units.size(), required(transcoder));
        // Read as a C string: the three units 'a', NUL, 'b' give "a" in UTF-8.
        return reinterpret_cast<const char*>(bytes.str());
    } catch (const xercesc::OutOfMemoryException&) {
        return {};
    } catch (const xercesc::XMLException& failure) {
        if (mode == TranscodeErrorMode::Throw) {
            // The message is transcoded with `Discard`, so that a second failure yields an empty
            // message instead of recursing again.
            throw std::runtime_error("Fehler beim Transkodieren von Unicode: \"" +
                                     transcode(failure.getMessage(), transcoder, TranscodeErrorMode::Discard) +
                                     "\" Fehlercode: " + std::to_string(failure.getCode()));
        }
        // The replacement starts again from the whole text: one unit that cannot be converted
        // turns every non-ASCII unit into "?", convertible or not.
        return mode == TranscodeErrorMode::Replace ? asciiOnly(units) : std::string();
    }
}

std::string transcode(const XMLCh* text, const Transcoder& transcoder, TranscodeErrorMode mode) {
    return transcode(text, untilNul, transcoder, mode);
}

XmlChBuffer toXmlCh(std::string_view bytes, const Transcoder& transcoder) {
    const xercesc::TranscodeFromStr text(reinterpret_cast<const XMLByte*>(bytes.data()), bytes.size(),
                                         required(transcoder));
    // Copied by length, so zero units inside the text are kept.
    return XmlChBuffer({text.str(), text.length()});
}

}  // namespace kalvo::util::xml
