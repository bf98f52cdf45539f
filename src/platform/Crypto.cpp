/*
 * Computes SHA-1 over the joined data and key in one go. The message is padded to whole blocks,
 * each block is mixed into a state of five words that carries over to the next, and the final
 * state is written out in hexadecimal.
 */
#include "platform/Crypto.h"

#include <array>
#include <bit>
#include <cstdint>

// The names of the working variables are those of FIPS 180-4.
namespace {

using Word = std::uint32_t;
using State = std::array<Word, 5>;

constexpr std::size_t kBlockBytes = 64;
constexpr std::size_t kBlockWords = 16;
constexpr std::size_t kLengthBytes = 8;
constexpr std::size_t kRounds = 80;
constexpr State kInitialState{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476, 0xc3d2e1f0};

// Ends the message with a 1 bit, zeros and its length in bits, so that it fills its last block.
void pad(std::string& message) {
    // Taken before padding, which must not count. Three bytes give 24 bits and are followed by the
    // marker, 52 zeros and 8 length bytes: 64 in all. A message of 56 bytes needs a second block.
    const std::uint64_t bits = message.size() * std::uint64_t{8};
    message += '\x80';
    while ((message.size() + kLengthBytes) % kBlockBytes != 0) message += '\0';
    for (int shift = 56; shift >= 0; shift -= 8) message += static_cast<char>(bits >> shift);
}

std::array<Word, kRounds> scheduleOf(std::string_view block) {
    std::array<Word, kRounds> w{};
    // The first byte ends up highest in its word. The cast keeps bytes from 0x80 up from being
    // sign-extended over the bytes before them.
    for (std::size_t i = 0; i < kBlockBytes; ++i) w[i / 4] = w[i / 4] << 8 | static_cast<unsigned char>(block[i]);
    for (std::size_t t = kBlockWords; t < kRounds; ++t)
        w[t] = std::rotl(w[t - 3] ^ w[t - 8] ^ w[t - 14] ^ w[t - 16], 1);
    return w;
}

// The function of round `t`, plus its constant.
Word mix(std::size_t t, Word b, Word c, Word d) {
    if (t < 20) return ((b & c) ^ (~b & d)) + 0x5a827999;
    if (t < 40) return (b ^ c ^ d) + 0x6ed9eba1;
    if (t < 60) return ((b & c) ^ (b & d) ^ (c & d)) + 0x8f1bbcdc;
    return (b ^ c ^ d) + 0xca62c1d6;
}

void absorb(State& state, std::string_view block) {
    const auto w = scheduleOf(block);
    State working = state;
    for (std::size_t t = 0; t < kRounds; ++t) {
        // Copies the five words, so the assignment below works from the old values throughout.
        const auto [a, b, c, d, e] = working;
        working = {std::rotl(a, 5) + mix(t, b, c, d) + e + w[t], a, std::rotl(b, 30), c, d};
    }
    for (std::size_t i = 0; i < state.size(); ++i) state[i] += working[i];
}

} // namespace

std::string tarvol::Crypto::sha1(std::string_view data, std::string_view key) {
    std::string message = std::string(data).append(key);
    pad(message);

    State state = kInitialState;
    // Padding makes the length a multiple of 64, so the last step leaves exactly nothing. absorb()
    // reads just the first block of what it gets.
    for (std::string_view rest = message; !rest.empty(); rest.remove_prefix(kBlockBytes)) absorb(state, rest);

    std::string digest;
    for (const Word word : state) {
        // Eight digits a word, highest first, so leading zeros stay: 0xa becomes "0000000a".
        for (int shift = 28; shift >= 0; shift -= 4) digest += "0123456789abcdef"[word >> shift & 0xf];
    }
    return digest;
}
