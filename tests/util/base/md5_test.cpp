/*
 * Checks `MD5` against known digests, at the block boundary and when more data follows a digest.
 * Both tests feed the object through `digestAfterAdding`, which adds to whatever the object has
 * already taken in.
 */
#include "util/md5.h"

#include <span>
#include <string>

#include <gtest/gtest.h>

#include "util/text/conversions.h"

namespace kalvo::digest {
namespace {

// Adds the text from `offset` to its end and returns the digest of everything added so far, two
// lower-case hex digits a byte.
std::string digestAfterAdding(MD5& md5, const std::string& text, int offset = 0) {
    md5.add(reinterpret_cast<const unsigned char*>(text.data()), offset, static_cast<int>(text.size()) - offset);
    std::string hex;
    for (const unsigned char byte : std::span(md5.digest(), MD5::digestSize)) {
        hex += util::toHexString(byte, false);
    }
    return hex;
}

TEST(Md5, AgreesWithRfc1321AndAtTheEdgeOfABlock) {
    // Padding takes at least one byte and the length eight, so 55 bytes just fill a block of 64
    // and 56 need a second one.
    const std::pair<std::string, const char*> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
        {std::string(55, 'a'), "ef1772b6dff9a122358552954ad0df65"},
        {std::string(56, 'a'), "3b0c8ac703f828b04c6c197006d17218"},
    };
    for (const auto& [message, digest] : cases) {
        MD5 md5;
        EXPECT_EQ(digestAfterAdding(md5, message), digest) << message;
    }
}

TEST(Md5, GoesOnAfterADigest) {
    MD5 md5;
    EXPECT_EQ(digestAfterAdding(md5, "a"), "0cc175b9c0f1b6a831c399e269772661");
    const MD5 earlier = md5;
    EXPECT_EQ(md5.compare(earlier), 0);
    // Skips "--" and adds "bc" to the earlier "a", so the result must be the digest of "abc". It
    // would differ if `digest` had reset or padded the running state for good.
    EXPECT_EQ(digestAfterAdding(md5, "--bc", 2), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(md5.compare(earlier), 1);
    EXPECT_EQ(earlier.compare(md5), -1);
}

}  // namespace
}  // namespace kalvo::digest
