#pragma once

// RapidJSON's document and writer, with the game's readers. Include this in place of RapidJSON's own headers: its stack
// adds an offset to a null pointer while it is still empty, which does no harm but would stop a sanitized run.
#include <cstring>
#include <iterator>
#include <new>
#include <utility>

#pragma clang attribute push(__attribute__((no_sanitize("pointer-overflow"))), apply_to = function)
#include <rapidjson/internal/stack.h>
#pragma clang attribute pop

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "core/HelperJSON.h"
