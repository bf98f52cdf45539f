/*
 * Converts between UTF-8 and code points. The decoder gathers payload bits byte by byte and drops
 * a sequence that a new lead byte interrupts; the encoder counts the following bytes, then writes
 * from the highest bits down.
 */
#include "engine/Utf8.h"

#include <bit>
#include <cstdint>
#include <span>

std::u32string decodeUtf8(std::string_view bytes) {
    std::u32string text;
    char32_t character = 0;
    int bytesToCome = 0;
    for (const auto byte : std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size())) {
        const int leadingOnes = std::countl_one(byte);
        const char32_t payload = byte & (0x7FU >> leadingOnes);
        if (leadingOnes == 0) {
            bytesToCome = 0;
            text += payload;
        } else if (leadingOnes > 1) {
            character = payload;
            // More than four leading ones start no sequence, so the continuation bytes after them
            // are skipped.
            bytesToCome = leadingOnes <= 4 ? leadingOnes - 1 : 0;
        } else if (bytesToCome > 0) {
            // For 0xC3 0xA9 the lead leaves 3, and 3 << 6 | 0x29 is 0xE9.
            character = character << 6 | payload;
            if (--bytesToCome == 0) text += character;
        }
    }
    return text;
}

void appendUtf8(std::string& text, char32_t character) {
    constexpr char32_t kLeads[] = {0x00, 0xC0, 0xE0, 0xF0};
    int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    text += static_cast<char>(kLeads[following] | character >> 6 * following);
    while (following-- > 0) text += static_cast<char>(0x80 | (character >> 6 * following & 0x3F));
}
