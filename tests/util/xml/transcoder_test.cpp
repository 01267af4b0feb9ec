/*
 * Converts between UTF-16 and UTF-8 in both directions through one Transcoder and checks how each
 * error mode treats text that cannot be converted. Creating a transcoder for an unknown encoding
 * does not fail; using it does.
 */
#include "util/xml/transcoder.h"

#include <gmock/gmock.h>

namespace kalvo::util::xml {
namespace {

TEST(Transcoder, ConvertsBothWays) {
    const Transcoder utf8;
    EXPECT_EQ(transcode(u"aä€😀", utf8, TranscodeErrorMode::Throw), "aä€😀");
    EXPECT_EQ(transcode(u"äöü", 2, utf8, TranscodeErrorMode::Throw), "äö");
    // The length is only an upper bound: a zero character ends the text earlier.
    EXPECT_EQ(transcode(u"a\0b", 3, utf8, TranscodeErrorMode::Throw), "a");
    EXPECT_EQ(transcode(nullptr, utf8, TranscodeErrorMode::Throw), "");
    EXPECT_EQ(std::u16string(toXmlCh("aä€😀", utf8).get()), u"aä€😀");
    EXPECT_EQ(std::u16string(toXmlCh("", utf8).get()), u"");
}

TEST(Transcoder, TreatsAFailureAsTheModeSays) {
    const Transcoder utf8;
    const XMLCh* const halfAPair = u"aä\xD800";
    // Replace also turns the valid ä into "?", whereas Discard gives up the whole text, including
    // the "a" before the failure.
    EXPECT_EQ(transcode(halfAPair, utf8, TranscodeErrorMode::Replace), "a??");
    EXPECT_EQ(transcode(halfAPair, utf8, TranscodeErrorMode::Discard), "");
    EXPECT_THAT([&] { transcode(halfAPair, utf8, TranscodeErrorMode::Throw); },
                testing::ThrowsMessage<std::runtime_error>(
                    testing::MatchesRegex("Fehler beim Transkodieren von Unicode: \".+\" Fehlercode: [0-9]+")));
}

TEST(Transcoder, IsEmptyForAnUnknownEncoding) {
    const Transcoder unknown(Encoding{1});
    EXPECT_EQ(unknown.get(), nullptr);
    EXPECT_THROW(toXmlCh("a", unknown), std::invalid_argument);
}

}  // namespace
}  // namespace kalvo::util::xml
