/*
 * Reads the release's addresses and keys from a JSON file and holds them for the whole program.
 * load fills a separate object, checks each entry, and passes it to install only when all are
 * good. current then answers the installed object, by reference.
 */
#include "app/BuildSettings.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "core/Json.h"

namespace {

using TextureKey = decltype(BuildSettings::textureKeyParts);

constexpr std::size_t kDigitsInKeyPart = 8;

struct TextSetting {
    const char* name;
    std::string BuildSettings::*field;
};

// Each row ties a JSON name to the member it fills. A text setting added here is also required in
// every file.
constexpr TextSetting kTextSettings[] = {
    {"backendSecureAddress", &BuildSettings::backendSecureAddress},
    {"backendPlainAddress", &BuildSettings::backendPlainAddress},
    {"requestKey", &BuildSettings::requestKey},
    {"responseKey", &BuildSettings::responseKey},
    {"storeAddress", &BuildSettings::storeAddress},
    {"supportAddress", &BuildSettings::supportAddress},
    {"socialPageAddress", &BuildSettings::socialPageAddress},
    {"developerId", &BuildSettings::developerId},
};

BuildSettings& installed() {
    static BuildSettings settings;
    return settings;
}

std::optional<TextureKey> parseTextureKey(const std::string& digits) {
    TextureKey key{};
    // Four parts of eight digits make exactly 32 characters; any other length is refused before
    // the pointers move.
    if (digits.size() != key.size() * kDigitsInKeyPart) return std::nullopt;
    const char* next = digits.data();
    for (std::uint32_t& part : key) {
        const char* end = next + kDigitsInKeyPart;
        // from_chars stops at the first character that is no hexadecimal digit, so a part counts
        // only if it was read to its end. Eight digits always fit 32 bits: "0000002a" gives 42.
        if (std::from_chars(next, end, part, 16).ptr != end) return std::nullopt;
        next = end;
    }
    return key;
}

} // namespace

std::optional<std::string> BuildSettings::load(const std::string& path) {
    const std::string subject = "the settings file " + path;
    std::ostringstream text;
    const std::ifstream file(path);
    if (!file) return subject + " can't be read";
    text << file.rdbuf();

    const rapidjson::Document json = HelperJSON::parse(text.str());
    if (!json.IsObject()) return subject + " is not a JSON object";

    BuildSettings settings;
    for (const auto& [name, field] : kTextSettings) {
        settings.*field = HelperJSON::getString(json, name);
        // An empty text is refused too, so after a successful load no text setting is empty.
        if ((settings.*field).empty()) return subject + " needs a text for \"" + name + '"';
    }
    const auto textureKey = parseTextureKey(HelperJSON::getString(json, "textureKey"));
    if (!textureKey) return subject + " needs 32 hexadecimal digits for \"textureKey\"";
    settings.textureKeyParts = *textureKey;

    install(std::move(settings));
    return std::nullopt;
}

void BuildSettings::install(BuildSettings settings) {
    installed() = std::move(settings);
}

// The reference stays valid for the process, but a later install changes what it shows.
const BuildSettings& BuildSettings::current() {
    return installed();
}
