/*
 * Packs an image into an enciphered, authenticated file and unpacks it again. `write` deflates the
 * pixels, derives the nonce, then enciphers and appends the tag; `read` and `measure` share
 * `decipher`, which undoes this up to the deflated bytes. `Cipher` wraps one OpenSSL context and
 * serves one message: construct it with the full header, call `apply`, then either `makeTag` or
 * `accepts`.
 */
#include "engine/formats/TextureContainer.h"

#include <charconv>

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <zlib.h>

#include "engine/formats/BigEndian.h"

namespace {

constexpr std::string_view kMagic = "OTX1";
constexpr std::size_t kWidthOffset = 4;
constexpr std::size_t kHeightOffset = 8;
constexpr std::size_t kNonceOffset = 12;
constexpr std::size_t kNonceLength = 12;
// 24 bytes: 4 of magic, 4 each for width and height, and 12 of nonce.
constexpr std::size_t kHeaderLength = kNonceOffset + kNonceLength;
constexpr std::size_t kTagLength = 16;
constexpr std::size_t kDigitsPerKeyPart = 8;

const std::uint8_t* bytes(std::string_view text) {
    return reinterpret_cast<const std::uint8_t*>(text.data());
}

std::uint8_t* writable(std::string& text) {
    return reinterpret_cast<std::uint8_t*>(text.data());
}

// Big-endian, so the 16 bytes stand in the order of the digits given to `parseKey`: a part of
// 0x00010203 becomes 00 01 02 03.
std::string keyBytes(const TextureKey& key) {
    std::string joined;
    for (const std::uint32_t part : key) appendBigEndian(joined, part);
    return joined;
}

// One pass of AES-128-GCM, under the header's nonce and with the header as associated data.
class Cipher {
public:
    // The values are those that `EVP_CipherInit_ex` expects: 0 to decipher, 1 to encipher.
    enum Direction : int { kDecipher, kEncipher };

    // The nonce is read from within `header`, which must be complete by now. Its 12 bytes are
    // GCM's default length, so none is set.
    Cipher(Direction direction, const TextureKey& key, std::string_view header) {
        int length = 0;
        check(EVP_CipherInit_ex(context.get(), EVP_aes_128_gcm(), nullptr, bytes(keyBytes(key)),
                                bytes(header) + kNonceOffset, direction));
        // A null output marks the input as associated data, which has to come before any content.
        check(EVP_CipherUpdate(context.get(), nullptr, &length, bytes(header), static_cast<int>(header.size())));
    }

    // GCM's output is as long as its input. When deciphering, the result is unverified until
    // `accepts` returns true.
    std::string apply(std::string_view input) {
        std::string output(input.size(), '\0');
        int length = 0;
        check(EVP_CipherUpdate(context.get(), writable(output), &length, bytes(input), static_cast<int>(input.size())));
        return output;
    }

    std::string makeTag() {
        std::string tag(kTagLength, '\0');
        // The tag exists only once the cipher is finished.
        check(finish());
        check(EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, kTagLength, tag.data()));
        return tag;
    }

    // The expected tag must be set before finishing, as that step compares them. A mismatch is an
    // answer here, not a failure, so it bypasses `check`.
    bool accepts(std::string tag) {
        check(EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, kTagLength, tag.data()));
        return finish() > 0;
    }

private:
    static void check(int status) {
        if (status <= 0) throw FormatError("the cipher failed");
    }

    int finish() {
        std::array<std::uint8_t, EVP_MAX_BLOCK_LENGTH> rest{};
        int length = 0;
        return EVP_CipherFinal_ex(context.get(), rest.data(), &length);
    }

    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context{EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free};
};

std::string deflated(const std::vector<std::uint8_t>& pixels) {
    uLongf length = compressBound(pixels.size());
    std::string packed(length, '\0');
    // The buffer has room for the worst case, so only a lack of memory is left to go wrong.
    if (compress(writable(packed), &length, pixels.data(), pixels.size()) != Z_OK) throw std::bad_alloc();
    packed.resize(length);
    return packed;
}

// GCM must not meet one nonce twice under the same key with different content. Hashing everything
// that will be stored, size included, makes the nonce follow the content; 12 of the digest's 32
// bytes are kept.
std::string nonceFor(std::string_view content, const TextureKey& key) {
    const std::string secret = keyBytes(key);
    std::string digest(EVP_MAX_MD_SIZE, '\0');
    HMAC(EVP_sha256(), secret.data(), static_cast<int>(secret.size()), bytes(content), content.size(), writable(digest),
         nullptr);
    return digest.substr(0, kNonceLength);
}

struct Contents {
    PixelSize size;
    std::string packed;
};

Contents decipher(std::string_view file, const TextureKey& key) {
    if (!TextureContainer::recognises(file)) throw FormatError("it is not an enciphered texture");
    // At exactly 24 + 16 = 40 bytes there would be a header and a tag but no pixels.
    if (file.size() <= kHeaderLength + kTagLength) throw FormatError("it is cut short");
    const PixelSize size{static_cast<int>(readBigEndian(file, kWidthOffset, 4)),
                         static_cast<int>(readBigEndian(file, kHeightOffset, 4))};
    if (!size.isSane()) throw FormatError("its size is impossible");

    Cipher cipher(Cipher::kDecipher, key, file.substr(0, kHeaderLength));
    std::string packed = cipher.apply(file.substr(kHeaderLength, file.size() - kHeaderLength - kTagLength));
    if (!cipher.accepts(std::string(file.substr(file.size() - kTagLength)))) {
        throw FormatError("the key is wrong or the file is damaged");
    }
    return {size, std::move(packed)};
}

} // namespace

std::optional<TextureKey> TextureContainer::parseKey(std::string_view digits) {
    TextureKey key{};
    if (digits.size() != key.size() * kDigitsPerKeyPart) return std::nullopt;
    for (std::uint32_t& part : key) {
        const char* end = digits.data() + kDigitsPerKeyPart;
        // Stopping early means a character that is no hexadecimal digit, which includes the "x" of
        // a "0x" prefix. "0000002A" gives 42.
        if (std::from_chars(digits.data(), end, part, 16).ptr != end) return std::nullopt;
        digits.remove_prefix(kDigitsPerKeyPart);
    }
    return key;
}

bool TextureContainer::recognises(std::string_view file) {
    return file.starts_with(kMagic);
}

std::string TextureContainer::write(const Image& image, const TextureKey& key) {
    const std::string packed = deflated(image.pixels);
    std::string file(kMagic);
    appendBigEndian(file, static_cast<std::uint32_t>(image.size.width));
    appendBigEndian(file, static_cast<std::uint32_t>(image.size.height));
    // The hash covers the magic, the size and the packed pixels. The nonce must be in `file`
    // before the cipher is made, as it belongs to the header.
    file += nonceFor(file + packed, key);

    Cipher cipher(Cipher::kEncipher, key, file);
    file += cipher.apply(packed);
    file += cipher.makeTag();
    return file;
}

Image TextureContainer::read(std::string_view file, const TextureKey& key) {
    const auto [size, packed] = decipher(file, key);
    Image image = Image::transparent(size);
    uLongf length = image.pixels.size();
    // `length` goes in as the room available and comes out as the bytes written. Too many pixels
    // fail in zlib, too few in the comparison.
    if (uncompress(image.pixels.data(), &length, bytes(packed), packed.size()) != Z_OK ||
        length != image.pixels.size()) {
        throw FormatError("its pixels do not match its size");
    }
    return image;
}

PixelSize TextureContainer::measure(std::string_view file, const TextureKey& key) {
    return decipher(file, key).size;
}
