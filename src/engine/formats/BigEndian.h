#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/formats/FormatError.h"

// The unsigned number in `length` bytes (at most four) of a file. Throws a FormatError if the file ends before them.
inline std::uint32_t readBigEndian(std::string_view file, std::size_t offset, std::size_t length) {
    if (offset + length > file.size()) throw FormatError("it is cut short");
    std::uint32_t value = 0;
    for (const char byte : file.substr(offset, length)) value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

inline void appendBigEndian(std::string& file, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) file += static_cast<char>(value >> shift);
}
