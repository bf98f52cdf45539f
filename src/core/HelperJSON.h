#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <rapidjson/fwd.h>

#include "core/UserCurrency.h"
#include "engine/Geometry.h"

struct InAppNotificationStruct;
struct MsgBoxItem;

// Reads JSON that comes from outside and may hold anything. No reader fails: it gives its fallback when the receiver is
// no object, the member is missing or of another type, or a number does not fit (a fraction is no integer). It also
// writes what the game keeps as JSON.
//
// Code that holds a document or looks at a value itself includes "core/Json.h".
class HelperJSON {
public:
    using Value = rapidjson::Value;

    // A null value when the text is malformed. No depth of nesting overflows the stack.
    static rapidjson::Document parse(std::string_view text);

    // A null value when there is no such member, so calls can be chained.
    static const Value& getMember(const Value& object, const char* name);

    static bool getBool(const Value& object, const char* name, bool fallback = false);
    static int getInt(const Value& object, const char* name, int fallback = 0);
    static std::int64_t getInt64(const Value& object, const char* name, std::int64_t fallback = 0);
    static float getFloat(const Value& object, const char* name, float fallback = 0);
    static double getDouble(const Value& object, const char* name, double fallback = 0);
    static std::string getString(const Value& object, const char* name, const std::string& fallback = {});
    static Vec2 getPoint(const Value& object, const char* name, Vec2 fallback = {});
    static UserCurrency getCurrency(const Value& object, const char* name);
    // Whether the bundle has a part of a wallet that `getCurrency` would read: coins, gems, bonus points or boosts.
    static bool holdsWalletValue(const Value& object, const char* name);

    // A path is the names of nested members, as a list or with "/" between them.
    static std::string getStringByPath(const Value& object, const std::string& path, const std::string& fallback = {});
    static std::string getStringByPath(const Value& object, const std::vector<std::string>& names,
                                       const std::string& fallback = {});

    // The backend's records, read beside their types. What is no object gives a notification that is not valid.
    static InAppNotificationStruct getInAppNotification(const Value& object);
    static InAppNotificationStruct getInAppNotification(const Value& object, const char* name);
    static MsgBoxItem getMsgBoxItem(const Value& object);

    // A bundle with every part, under the keys that `getCurrency` reads.
    static Value currencyValue(const UserCurrency& currency,
                               rapidjson::MemoryPoolAllocator<rapidjson::CrtAllocator>& allocator);
    static std::string write(const Value& value);
    // Writes the value to the settings store and saves the store at once, as what is kept there must outlive a process
    // that ends before the next save.
    static void storeNow(const char* key, const Value& value);
};
