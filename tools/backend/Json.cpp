/*
 * Converts between JSON text and the Json variant: parsing builds a RapidJSON document and copies
 * it recursively, and dumping walks the variant into a RapidJSON writer. The accessors go through
 * one helper that answers a shared empty value for the wrong kind, so a chain of lookups needs no
 * checks on the way. Members sit in a sorted map, so they are written in key order, whatever order
 * they were read in.
 */
#include "Json.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

// RapidJSON 1.1 measures the room in a stack that it has not allocated yet from a null pointer.
#pragma clang attribute push(__attribute__((no_sanitize("pointer-overflow"))), apply_to = function)
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/writer.h>
#pragma clang attribute pop

namespace local {
namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

// The empty value is static, so a reference to it outlives the call. A reference to a held value
// lasts only as long as the variant.
template <typename T, typename Variant>
const T& heldOrEmpty(const Variant& variant) {
    static const T empty{};
    const T* held = std::get_if<T>(&variant);
    return held ? *held : empty;
}

Json convert(const rapidjson::Value& value) {
    if (value.IsBool()) return value.GetBool();
    // Integers go first because IsNumber accepts them too. One beyond the signed 64-bit range,
    // such as 9223372036854775808, becomes a double.
    if (value.IsInt64()) return value.GetInt64();
    if (value.IsNumber()) return value.GetDouble();
    if (value.IsString()) return std::string(value.GetString(), value.GetStringLength());
    if (value.IsArray()) {
        Json::Array items;
        for (const auto& item : value.GetArray()) items.push_back(convert(item));
        return items;
    }
    if (value.IsObject()) {
        Json::Object members;
        // A name that occurs twice keeps its last value.
        for (const auto& member : value.GetObject()) members[member.name.GetString()] = convert(member.value);
        return members;
    }
    return {};
}

void write(Writer& writer, const Json& json) {
    if (json.isArray()) {
        writer.StartArray();
        for (const Json& item : json.items()) write(writer, item);
        writer.EndArray();
    } else if (json.isObject()) {
        writer.StartObject();
        for (const auto& [key, member] : json.members()) {
            // The key becomes a temporary Json, so it is written and escaped by the text branch.
            write(writer, key);
            write(writer, member);
        }
        writer.EndObject();
    } else if (json.isText()) {
        writer.String(json.text().data(), static_cast<rapidjson::SizeType>(json.text().size()));
    } else if (json.isInteger()) {
        writer.Int64(json.integer());
    } else if (json == true || json == false) {
        // Equality compares kinds as well, so the integer 1 isn't mistaken for true here.
        writer.Bool(json.isSet());
    } else if (json.isNull()) {
        writer.Null();
    } else {
        writer.Double(json.real());
    }
}

} // namespace

Json Json::parse(const std::string& text) {
    rapidjson::Document document;
    if (document.Parse(text.c_str()).HasParseError()) {
        const auto linesBefore = std::ranges::count(text.substr(0, document.GetErrorOffset()), '\n');
        throw std::runtime_error("line " + std::to_string(linesBefore + 1) + ": " +
                                 rapidjson::GetParseError_En(document.GetParseError()));
    }
    return convert(document);
}

Json Json::load(const std::filesystem::path& file) {
    const std::ifstream stream(file);
    if (!stream) throw std::runtime_error("cannot read " + file.string());
    try {
        return parse((std::ostringstream() << stream.rdbuf()).str());
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(file.string() + ", " + error.what());
    }
}

std::string Json::dump() const {
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    write(writer, *this);
    return {buffer.GetString(), buffer.GetSize()};
}

bool Json::isSet() const {
    return heldOrEmpty<bool>(value) || real() != 0 || !text().empty() || !items().empty() || !members().empty();
}

std::int64_t Json::integer() const {
    // A double isn't converted: 3.0 answers 0, so amounts read this way must be written without a
    // decimal point.
    return heldOrEmpty<std::int64_t>(value);
}

double Json::real() const {
    return isInteger() ? static_cast<double>(integer()) : heldOrEmpty<double>(value);
}

const std::string& Json::text() const {
    return heldOrEmpty<std::string>(value);
}

const Json::Array& Json::items() const {
    return heldOrEmpty<Array>(value);
}

const Json::Object& Json::members() const {
    return heldOrEmpty<Object>(value);
}

const Json& Json::operator[](std::string_view key) const {
    static const Json missing;
    const auto found = members().find(key);
    return found == members().end() ? missing : found->second;
}

const Json& Json::find(std::string_view key, const Json& wanted) const {
    static const Json missing;
    // Kinds must match: 5 doesn't find "5". An item without the key matches a wanted null.
    const auto found = std::ranges::find_if(items(), [&](const Json& item) { return item[key] == wanted; });
    return found == items().end() ? missing : *found;
}

Json Json::with(Object more) const {
    // insert leaves existing keys alone, so `more` wins: {"a":1,"b":2} with {"b":3} gives
    // {"a":1,"b":3}.
    more.insert(members().begin(), members().end());
    return more;
}

bool Json::operator==(const Json& other) const {
    return value == other.value;
}

} // namespace local
