#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace kalvo::digest {

/// The MD5 digest (RFC 1321) of bytes added piece by piece. Good for mixing, not for security.
class MD5 {
public:
    static constexpr std::size_t digestSize = 16;

    /// Appends `length` bytes, from `buffer[offset]` on, to the message.
    void add(const unsigned char* buffer, int offset, int length);

    /// The digest of all bytes added so far, valid until the next call. More bytes may be added afterwards.
    const unsigned char* digest();

    /// -1, 0 or 1 as the digest computed last is smaller than, equal to or larger than that of `other`.
    int compare(const MD5& other) const;

private:
    void addByte(unsigned char byte);
    void transformBlock();

    std::uint64_t byteCount_ = 0;
    std::array<std::uint32_t, 4> state_{0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476};
    std::array<unsigned char, 64> block_{};
    std::array<unsigned char, digestSize> digest_{};
};

}  // namespace kalvo::digest
