#pragma once

#include <string>
#include <string_view>

// Bytes that are not UTF-8 are left out.
std::u32string decodeUtf8(std::string_view bytes);

void appendUtf8(std::string& text, char32_t character);
