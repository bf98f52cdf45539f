#pragma once

#include <optional>
#include <string>

#include "Form.h"
#include "Json.h"

// The signatures of requests and replies, and the integrity tag of the envelope (docs/protocol.md).
namespace local {

// Forty lower-case hexadecimal digits.
std::string sha1(const std::string& data);

// The fields inside a signed body; nothing when it isn't signed, or not with this key.
std::optional<Form> openSigned(const Form& body, const std::string& key);

Json sign(const Json& reply, const std::string& key);

// What "bz_crc" must be, given the envelope's figures and the random number after the tag's point.
std::string expectedTag(const Form& envelope);

} // namespace local
