/*
 * Reads both secrets from one JSON settings file, and refuses a key that is absent, empty or not
 * text, naming the file and the key.
 */
#include "Keys.h"

#include <stdexcept>

#include "Json.h"

namespace local {

Keys Keys::read(const std::filesystem::path& settingsFile) {
    const Json settings = Json::load(settingsFile);
    const auto key = [&](const std::string& name) {
        if (settings[name].text().empty()) throw std::runtime_error(settingsFile.string() + " has no " + name);
        return settings[name].text();
    };
    return {.request = key("requestKey"), .response = key("responseKey")};
}

} // namespace local
