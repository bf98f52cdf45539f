#pragma once

#include <cstdint>
#include <string>

#include "Json.h"

namespace local {

class Content;

// Turns pieces of the content into plain JSON for one request: it fills in variables, follows "use", "each" and "if",
// scales coins and locates pictures (content/README.md).
class Expander {
public:
    // Where the pictures are served, after the backend's address.
    static constexpr std::string_view kPicturesPath = "/pictures/";

    Expander(const Content& content, std::string origin, std::int64_t level);

    Json expand(const std::string& name, const Json& variables = {}) const;

private:
    struct Scope;

    Json expandValue(const Json& value, const Scope& scope) const;
    Json expandArray(const Json& array, const Scope& scope) const;
    Json expandObject(const Json& object, const Scope& scope) const;
    void addMember(Json::Object& object, const std::string& key, Json value) const;

    const Content& content;
    std::string origin;
    std::int64_t coinScale;
};

} // namespace local
