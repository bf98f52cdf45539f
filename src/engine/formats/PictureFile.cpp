/*
 * Finds a picture's size from its file structure while checking that the file is complete.
 * `measurePicture` picks the format by the first bytes, not by a file name, and each path ends in
 * a size or a FormatError. Reads past the end throw in `readBigEndian`, which is also what ends
 * the loops on a truncated file.
 */
#include "engine/formats/PictureFile.h"

#include <zlib.h>

#include "engine/formats/BigEndian.h"

namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1A\n";
constexpr std::string_view kJpegStart = "\xFF\xD8";
constexpr std::string_view kJpegEnd = "\xFF\xD9";

enum JpegMarker : std::uint32_t {
    kBaselineFrame = 0xFFC0,
    kProgressiveFrame = 0xFFC2,
    kStartOfScan = 0xFFDA,
    kPadding = 0xFFFF,
};

PixelSize sizeOf(std::uint32_t width, std::uint32_t height) {
    const PixelSize size{static_cast<int>(width), static_cast<int>(height)};
    if (!size.isSane()) throw FormatError("its size is impossible");
    return size;
}

// A chunk is its length, a type, the data and a checksum of the last two. The first begins with width and height.
PixelSize measurePng(std::string_view file) {
    constexpr std::size_t kWord = 4;
    const std::string_view chunks = file.substr(kPngSignature.size());
    for (std::size_t at = 0;;) {
        // Counts the type as well as the data, since the checksum covers both. A header chunk with
        // 13 bytes of data gives 17: its checksum is at 21 and the next chunk at 25.
        const std::size_t length = kWord + readBigEndian(chunks, at, kWord);
        // Reading the checksum first proves that the whole chunk is there before it is cut out.
        const std::uint32_t checksum = readBigEndian(chunks, at + kWord + length, kWord);
        const std::string_view chunk = chunks.substr(at + kWord, length);
        if (crc32_z(0, reinterpret_cast<const Bytef*>(chunk.data()), chunk.size()) != checksum) {
            throw FormatError("it is damaged");
        }
        if (chunk.starts_with("IEND")) break;
        at += kWord + length + kWord;
    }
    if (!chunks.substr(kWord).starts_with("IHDR")) throw FormatError("it has no header");
    // Words 0 and 1 are the length and the type, so the width is word 2 and the height word 3.
    return sizeOf(readBigEndian(chunks, 2 * kWord, kWord), readBigEndian(chunks, 3 * kWord, kWord));
}

// A segment is a marker and a length. A frame's goes on with a byte of precision, the height and the width.
PixelSize measureJpeg(std::string_view file) {
    std::optional<PixelSize> size;
    std::size_t at = kJpegStart.size();
    for (std::uint32_t marker = 0; (marker = readBigEndian(file, at, 2)) != kStartOfScan;) {
        if (marker >= kBaselineFrame && marker <= kProgressiveFrame) {
            // Two bytes of marker, two of length and one of precision put the height at 5 and the
            // width at 7.
            size = sizeOf(readBigEndian(file, at + 7, 2), readBigEndian(file, at + 5, 2));
        }
        // A marker may follow extra 0xFF bytes, so padding moves on by one: in FF FF C0 the second
        // read finds FFC0. A segment's length counts its own two bytes but not the marker's.
        at += marker == kPadding ? 1 : 2 + readBigEndian(file, at + 2, 2);
    }
    if (!size) throw FormatError("it has no header");
    if (file.find(kJpegEnd, at) == std::string_view::npos) throw FormatError("it is cut short");
    return *size;
}

} // namespace

PixelSize measurePicture(std::string_view file, const TextureKey& key) {
    if (file.starts_with(kPngSignature)) return measurePng(file);
    if (file.starts_with(kJpegStart)) return measureJpeg(file);
    if (TextureContainer::recognises(file)) return TextureContainer::measure(file, key);
    throw FormatError("it is not a picture");
}
