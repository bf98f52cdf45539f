/*
 * Parses JSON text, reads typed members with a fallback, and writes values back as text. The
 * readers go through getMember, which answers a shared null value for what is not there, so one
 * type check on its result covers a wrong receiver, a missing member and a wrong type. Currency
 * bundles are read, tested and written from one table of keys, which keeps the three in step.
 */
#include "core/HelperJSON.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "core/Drive.h"
#include "core/Helper.h"
#include "core/Json.h"

namespace {

// A double beyond the float range must not be converted to float: 1e38 passes, 1e39 does not.
// Infinity and NaN fail the comparison too.
bool fitsFloat(const HelperJSON::Value& value) {
    return value.IsNumber() && std::abs(value.GetDouble()) <= std::numeric_limits<float>::max();
}

// The parts of a bundle that a wallet holds, by their keys. The count of free spins is none of them.
constexpr const char* kCoinsKey = "c";
constexpr const char* kFreeSpinsKey = "cnt";
constexpr std::pair<const char*, int UserCurrency::*> kWalletCounts[] = {
    {"g", &UserCurrency::gems},      {"bp", &UserCurrency::bonusPoints}, {"b2", &UserCurrency::boosts2x},
    {"b3", &UserCurrency::boosts3x}, {"b5", &UserCurrency::boosts5x},
};

std::string textOr(const HelperJSON::Value& value, const std::string& fallback) {
    return value.IsString() ? std::string(value.GetString(), value.GetStringLength()) : fallback;
}

} // namespace

rapidjson::Document HelperJSON::parse(std::string_view text) {
    rapidjson::Document document;
    // An empty view may carry a null pointer, so it does not reach the parser; the document then
    // stays null, with no parse error set.
    if (!text.empty()) document.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    return document;
}

// The result refers into the object or to the shared null value, so it must not be used after the
// object is gone. FindMember may only be asked of an object, hence the check before it.
const HelperJSON::Value& HelperJSON::getMember(const Value& object, const char* name) {
    static const Value none;
    if (!object.IsObject()) return none;
    const auto found = object.FindMember(name);
    return found == object.MemberEnd() ? none : found->value;
}

bool HelperJSON::getBool(const Value& object, const char* name, bool fallback) {
    const Value& value = getMember(object, name);
    return value.IsBool() ? value.GetBool() : fallback;
}

// Type and range both count: 5.0 is held as a double and 2147483648 exceeds an int, so each gives
// the fallback.
int HelperJSON::getInt(const Value& object, const char* name, int fallback) {
    const Value& value = getMember(object, name);
    return value.IsInt() ? value.GetInt() : fallback;
}

std::int64_t HelperJSON::getInt64(const Value& object, const char* name, std::int64_t fallback) {
    const Value& value = getMember(object, name);
    return value.IsInt64() ? value.GetInt64() : fallback;
}

float HelperJSON::getFloat(const Value& object, const char* name, float fallback) {
    const Value& value = getMember(object, name);
    return fitsFloat(value) ? static_cast<float>(value.GetDouble()) : fallback;
}

double HelperJSON::getDouble(const Value& object, const char* name, double fallback) {
    const Value& value = getMember(object, name);
    return value.IsNumber() && std::isfinite(value.GetDouble()) ? value.GetDouble() : fallback;
}

std::string HelperJSON::getString(const Value& object, const char* name, const std::string& fallback) {
    return textOr(getMember(object, name), fallback);
}

// A point is taken whole or not at all: with only "x" given, the fallback supplies both
// coordinates.
Vec2 HelperJSON::getPoint(const Value& object, const char* name, Vec2 fallback) {
    const Value& point = getMember(object, name);
    const Value& x = getMember(point, "x");
    const Value& y = getMember(point, "y");
    return fitsFloat(x) && fitsFloat(y) ? Vec2{x.GetDouble(), y.GetDouble()} : fallback;
}

UserCurrency HelperJSON::getCurrency(const Value& object, const char* name) {
    const Value& bundle = getMember(object, name);
    UserCurrency currency{.coins = getInt64(bundle, kCoinsKey), .cx = getInt(bundle, kFreeSpinsKey)};
    for (const auto& [key, part] : kWalletCounts) currency.*part = getInt(bundle, key);
    return currency;
}

// Looks at types, not amounts, with the same tests as getInt64 and getInt: a coin count of 0 is a
// part, a count of free spins alone is not.
bool HelperJSON::holdsWalletValue(const Value& object, const char* name) {
    const Value& bundle = getMember(object, name);
    return getMember(bundle, kCoinsKey).IsInt64() || std::ranges::any_of(kWalletCounts, [&](const auto& count) {
               return getMember(bundle, count.first).IsInt();
           });
}

std::string HelperJSON::getStringByPath(const Value& object, const std::string& path, const std::string& fallback) {
    return getStringByPath(object, tarvol::Helper::splitString(path, '/'), fallback);
}

std::string HelperJSON::getStringByPath(const Value& object, const std::vector<std::string>& names,
                                        const std::string& fallback) {
    // Without this an empty path would read the receiver itself, if that is a string.
    if (names.empty()) return fallback;
    const Value* value = &object;
    // After a missing name the walk stays on the null value, so the end gives the fallback.
    for (const std::string& name : names) value = &getMember(*value, name.c_str());
    return textOr(*value, fallback);
}

// The keys are referenced, not copied, which their static lifetime allows. The allocator must be
// that of the document the bundle goes into.
HelperJSON::Value HelperJSON::currencyValue(const UserCurrency& currency,
                                            rapidjson::MemoryPoolAllocator<rapidjson::CrtAllocator>& allocator) {
    Value bundle(rapidjson::kObjectType);
    bundle.AddMember(rapidjson::StringRef(kCoinsKey), currency.coins.value, allocator);
    for (const auto& [key, part] : kWalletCounts) {
        bundle.AddMember(rapidjson::StringRef(key), currency.*part, allocator);
    }
    bundle.AddMember(rapidjson::StringRef(kFreeSpinsKey), currency.cx, allocator);
    return bundle;
}

std::string HelperJSON::write(const Value& value) {
    rapidjson::StringBuffer text;
    rapidjson::Writer<rapidjson::StringBuffer> writer(text);
    value.Accept(writer);
    return {text.GetString(), text.GetSize()};
}

void HelperJSON::storeNow(const char* key, const Value& value) {
    tarvol::Drive& drive = tarvol::Drive::shared();
    drive.setString(key, write(value));
    drive.saveLowLevelDataNow();
}
