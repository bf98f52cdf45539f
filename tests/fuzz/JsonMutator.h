#pragma once

#include <optional>
#include <string>

// A JSON text with some of its values made extreme, odd or of the wrong type, and some repeated. Many change at once,
// for targets too slow to try them one by one. Nothing if the text is not JSON.
std::optional<std::string> mutateJson(const std::string& text, unsigned seed);

// The same in the fuzzer's buffer, for its custom mutator: where the text is no JSON or grows too long, the fuzzer's
// own mutation takes its place.
std::size_t mutateJsonInPlace(char* data, std::size_t size, std::size_t maxSize, unsigned seed);

// Where the names that it puts in to leave a temporary data folder would lead.
inline constexpr const char* kEscapedFile = "/tmp/orvelle-escaped.png";
