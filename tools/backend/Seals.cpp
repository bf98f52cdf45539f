/*
 * Seals messages with a SHA-1 digest over the data, the salt and the key, in that order, and works
 * out the tag that an envelope should carry. Opening recomputes the digest from the received text
 * before parsing it, and signing hashes the very text that it sends. The tag uses no key: it is a
 * sum of products of the envelope's figures and the random number.
 */
#include "Seals.h"

#include <algorithm>
#include <array>
#include <limits>

#include <openssl/crypto.h>
#include <openssl/sha.h>

namespace local {
namespace {

struct Factor {
    int modulus;
    int addend;

    // With {7919, 17}, 8000 gives 81 + 17 = 98. A negative number keeps a negative remainder.
    std::int64_t of(std::int64_t number) const { return number % modulus + addend; }
};

constexpr std::size_t kSaltLength = 16;
constexpr double kLevelStampScale = 1024;
// Applied before the factor's own modulus, and both steps affect the result: 1000000010 is first
// reduced to 3.
constexpr std::int64_t kCoinsModulus = 1'000'000'007;

std::int64_t scaledLevelStamp(double stamp) {
    constexpr double kLargest = std::numeric_limits<std::int32_t>::max();
    // 2.5 gives 2560. Capping before the cast keeps it in range, and a NaN fails the comparison
    // and gives 0.
    return stamp > 0 ? static_cast<std::int64_t>(std::min(stamp * kLevelStampScale, kLargest)) : 0;
}

} // namespace

std::string sha1(const std::string& data) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::array<unsigned char, SHA_DIGEST_LENGTH> digest{};
    SHA1(reinterpret_cast<const unsigned char*>(data.data()), data.size(), digest.data());

    std::string text;
    for (const unsigned char byte : digest) text += {kDigits[byte / 16], kDigits[byte % 16]};
    return text;
}

std::optional<Form> openSigned(const Form& body, const std::string& key) {
    const std::string data = body.text("pckd");
    const std::string given = body.text("pckc");
    const std::string due = sha1(data + body.text("pcks") + key);
    // The sizes must match first, because CRYPTO_memcmp reads that many bytes from both. Its
    // duration doesn't reveal where they differ.
    if (given.size() != due.size() || CRYPTO_memcmp(given.data(), due.data(), due.size()) != 0) return {};
    return Form(data);
}

Json sign(const Json& reply, const std::string& key) {
    const std::string data = reply.dump();
    // The salt comes from the data, so equal replies get equal signatures.
    const std::string salt = sha1(data).substr(0, kSaltLength);
    return Json::Object{{"status", "success"}, {"pckd", data}, {"pcks", salt}, {"pckc", sha1(data + salt + key)}};
}

std::string expectedTag(const Form& envelope) {
    const std::string tag = envelope.text("bz_crc");
    // "5021.77" gives 77. Without a point, find answers npos, adding 1 wraps to 0, and the whole
    // tag is read.
    const std::int64_t random = leadingInteger(tag.substr(tag.find('.') + 1));
    const auto term = [&](std::int64_t figure, Factor ofFigure, Factor ofRandom) {
        return ofFigure.of(figure) * ofRandom.of(random);
    };
    const std::int64_t sum = term(envelope.integer("bz_iter"), {7919, 17}, {4513, 29}) +
                             term(scaledLevelStamp(envelope.real("bz_lvs")), {6271, 43}, {8117, 11}) +
                             term(envelope.integer("bz_amc") % kCoinsModulus, {9341, 71}, {2767, 53}) +
                             term(envelope.integer("bz_amg"), {3571, 23}, {7207, 67}) +
                             term(envelope.integer("bz_ambp"), {5449, 89}, {1931, 37}) +
                             term(envelope.integer("bz_amb2"), {2383, 31}, {6473, 79}) +
                             term(envelope.integer("bz_amb3"), {8689, 59}, {3259, 13}) +
                             term(envelope.integer("bz_amb5"), {1747, 97}, {5851, 47});
    return std::to_string(sum) + "." + std::to_string(random);
}

} // namespace local
