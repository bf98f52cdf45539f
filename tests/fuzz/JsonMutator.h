#pragma once

#include <optional>
#include <string>

// A JSON text with some of its values made extreme, odd or of the wrong type, and some repeated. Many change at once,
// for targets too slow to try them one by one. Nothing if the text is not JSON.
std::optional<std::string> mutateJson(const std::string& text, unsigned seed);

// Where the names that it puts in to leave a temporary data folder would lead.
inline constexpr const char* kEscapedFile = "/tmp/orvelle-escaped.png";
