/*
 * Lets callers loop over a list in a reply without checking it first; the spans and views point
 * into the JSON value, which must outlive them, while the vectors hold copies.
 */
#pragma once

#include <ranges>
#include <span>
#include <string>
#include <vector>

#include "core/Json.h"

// The elements of a JSON array that have the expected type. What is not an array has none.

inline std::span<const rapidjson::Value> elementsIn(const rapidjson::Value& list) {
    if (!list.IsArray()) return {};
    return {list.Begin(), list.End()};
}

inline auto objectsIn(const rapidjson::Value& list) {
    return elementsIn(list) | std::views::filter(&rapidjson::Value::IsObject);
}

inline std::vector<int> integersIn(const rapidjson::Value& list) {
    std::vector<int> integers;
    for (const rapidjson::Value& element : elementsIn(list)) {
        // A number such as 2.0 or 3000000000 is no int to RapidJSON and is skipped.
        if (element.IsInt()) integers.push_back(element.GetInt());
    }
    return integers;
}

inline std::vector<std::string> stringsIn(const rapidjson::Value& list) {
    std::vector<std::string> strings;
    for (const rapidjson::Value& element : elementsIn(list)) {
        // The explicit length keeps text that contains a null character whole.
        if (element.IsString()) strings.emplace_back(element.GetString(), element.GetStringLength());
    }
    return strings;
}
