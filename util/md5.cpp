/*
 * Computes MD5 over a message that arrives in pieces. Bytes collect in a 64-byte block, and each
 * full block is mixed into the four state words at once, so the message itself is never stored.
 * digest pads a copy and leaves the running state alone, but keeps its result in the object, where
 * compare looks for it.
 */
#include "util/md5.h"

#include <bit>

#include <boost/endian/conversion.hpp>

namespace kalvo::digest {
namespace {

/// The whole part of 2^32 * |sin(step + 1)|.
constexpr std::array<std::uint32_t, 64> sines{
    0xD76AA478, 0xE8C7B756, 0x242070DB, 0xC1BDCEEE, 0xF57C0FAF, 0x4787C62A, 0xA8304613, 0xFD469501,
    0x698098D8, 0x8B44F7AF, 0xFFFF5BB1, 0x895CD7BE, 0x6B901122, 0xFD987193, 0xA679438E, 0x49B40821,
    0xF61E2562, 0xC040B340, 0x265E5A51, 0xE9B6C7AA, 0xD62F105D, 0x02441453, 0xD8A1E681, 0xE7D3FBC8,
    0x21E1CDE6, 0xC33707D6, 0xF4D50D87, 0x455A14ED, 0xA9E3E905, 0xFCEFA3F8, 0x676F02D9, 0x8D2A4C8A,
    0xFFFA3942, 0x8771F681, 0x6D9D6122, 0xFDE5380C, 0xA4BEEA44, 0x4BDECFA9, 0xF6BB4B60, 0xBEBFBC70,
    0x289B7EC6, 0xEAA127FA, 0xD4EF3085, 0x04881D05, 0xD9D4D039, 0xE6DB99E5, 0x1FA27CF8, 0xC4AC5665,
    0xF4292244, 0x432AFF97, 0xAB9423A7, 0xFC93A039, 0x655B59C3, 0x8F0CCC92, 0xFFEFF47D, 0x85845DD1,
    0x6FA87E4F, 0xFE2CE6E0, 0xA3014314, 0x4E0811A1, 0xF7537E82, 0xBD3AF235, 0x2AD7D2BB, 0xEB86D391};

/// What sets the four rounds of sixteen steps apart.
struct Round {
    std::uint32_t (*mix)(std::uint32_t b, std::uint32_t c, std::uint32_t d);
    std::size_t firstWord;
    std::size_t wordStride;
    // Used in turn, one for each step, and repeated four times per round.
    std::array<int, 4> rotations;
};

constexpr std::array<Round, 4> rounds{{
    {[](auto b, auto c, auto d) { return (b & c) | (~b & d); }, 0, 1, {7, 12, 17, 22}},
    {[](auto b, auto c, auto d) { return (b & d) | (c & ~d); }, 1, 5, {5, 9, 14, 20}},
    {[](auto b, auto c, auto d) { return b ^ c ^ d; }, 5, 3, {4, 11, 16, 23}},
    {[](auto b, auto c, auto d) { return c ^ (b | ~d); }, 0, 7, {6, 10, 15, 21}},
}};

}  // namespace

// A length of zero or less adds nothing.
void MD5::add(const unsigned char* buffer, int offset, int length) {
    for (int i = 0; i < length; ++i) {
        addByte(buffer[offset + i]);
    }
}

const unsigned char* MD5::digest() {
    std::array<unsigned char, 8> bitCount{};
    // Taken before the padding, which would otherwise be counted as message.
    boost::endian::store_little_u64(bitCount.data(), byteCount_ * 8);

    MD5 padded = *this;
    padded.addByte(0x80);
    // Leaves room for the 8 length bytes at the end of a block. After 3 message bytes and the
    // 0x80, 52 zeros lead to 56; after 56 message bytes, 63 zeros lead to 120.
    while ((padded.byteCount_ + bitCount.size()) % block_.size() != 0) {
        padded.addByte(0);
    }
    // These bytes fill the last block and so trigger its transformation.
    padded.add(bitCount.data(), 0, bitCount.size());

    for (std::size_t word = 0; word < state_.size(); ++word) {
        boost::endian::store_little_u32(&digest_[4 * word], padded.state_[word]);
    }
    return digest_.data();
}

// Needs digest to have been called on both objects; until then the stored digest is all zeros.
int MD5::compare(const MD5& other) const {
    if (digest_ == other.digest_) {
        return 0;
    }
    return digest_ < other.digest_ ? -1 : 1;
}

void MD5::addByte(unsigned char byte) {
    block_[byteCount_++ % block_.size()] = byte;
    if (byteCount_ % block_.size() == 0) {
        transformBlock();
    }
}

void MD5::transformBlock() {
    auto [a, b, c, d] = state_;
    for (std::size_t step = 0; step < sines.size(); ++step) {
        const Round& round = rounds[step / 16];
        // The overall step number serves in every round, as sixteen strides are a multiple of 16.
        // Step 17 reads word (1 + 5 * 17) % 16 = 6.
        const std::size_t word = (round.firstWord + round.wordStride * step) % 16;
        const std::uint32_t sum =
            a + round.mix(b, c, d) + sines[step] + boost::endian::load_little_u32(&block_[4 * word]);
        // The sum had to be formed first, from the old four values. Adding to b works because b
        // still holds what c has just received.
        a = d;
        d = c;
        c = b;
        b += std::rotl(sum, round.rotations[step % 4]);
    }
    state_ = {state_[0] + a, state_[1] + b, state_[2] + c, state_[3] + d};
}

}  // namespace kalvo::digest
