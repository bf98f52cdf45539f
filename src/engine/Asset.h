#pragma once

#include <string>

#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/formats/FormatError.h"

// Answers what `parse` makes of a file's bytes. When the file is missing or `parse` throws a FormatError, it answers
// an empty value and logs one line that names the kind of asset, the file and the reason.
template <class Parse>
auto loadAsset(const std::string& kind, const std::string& file, Parse parse) -> decltype(parse(std::string())) {
    try {
        auto bytes = Engine::files().read(file);
        if (!bytes) throw FormatError("there is no such file");
        return parse(std::move(*bytes));
    } catch (const FormatError& error) {
        Log::warning("Cannot load the " + kind + " " + file + ": " + error.what());
        return {};
    }
}
