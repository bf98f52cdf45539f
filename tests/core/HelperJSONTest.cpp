/*
 * Parses small texts and reads members by type, expecting the caller's fallback wherever a member
 * is absent, of another type or out of range, or the text doesn't parse. A currency bundle is also
 * written and read back.
 */
#include "core/Json.h"

TEST(HelperJSON, ReadsMembersOfTheRightType) {
    const auto json = HelperJSON::parse(R"({"on": false, "n": 12, "at": {"x": 3, "y": 0.5}, "half": {"x": 3},
        "rw": {"c": 5000000000, "g": 2, "bp": "3", "b2": 4, "b3": 5, "b5": 6, "cnt": 7}, "a": {"b": {"c": "u"}}})");
    EXPECT_FALSE(HelperJSON::getBool(json, "on", true));
    EXPECT_EQ(HelperJSON::getInt(json, "n"), 12);
    EXPECT_EQ(HelperJSON::getFloat(json, "n"), 12);
    EXPECT_EQ(HelperJSON::getPoint(json, "at"), Vec2(3, 0.5));
    // A point with one coordinate missing falls back as a whole; the x of 3 is not mixed in.
    EXPECT_EQ(HelperJSON::getPoint(json, "half", {1, 1}), Vec2(1, 1));
    // The bp member is a string, so that part alone reads as 0 while the rest are kept.
    EXPECT_EQ(HelperJSON::getCurrency(json, "rw"), (UserCurrency{5000000000, 2, 0, 4, 5, 6, 7}));
    EXPECT_EQ(HelperJSON::getCurrency(json, "n"), UserCurrency::ZERO);
    EXPECT_EQ(HelperJSON::getStringByPath(json, "a/b/c"), "u");
    // These paths end at nothing, at an object, below a string and below a number.
    for (const char* path : {"", "a/b", "a/b/c/d", "n/b"}) EXPECT_EQ(HelperJSON::getStringByPath(json, path, "-"), "-");
}

TEST(HelperJSON, WritesABundleThatReadsAsItWas) {
    const UserCurrency bundle{5000000000, 2, 3, 4, 5, 6, 7};
    rapidjson::Document json(rapidjson::kObjectType);
    json.AddMember("rw", HelperJSON::currencyValue(bundle, json.GetAllocator()), json.GetAllocator());
    EXPECT_EQ(HelperJSON::getCurrency(HelperJSON::parse(HelperJSON::write(json)), "rw"), bundle);
}

TEST(HelperJSON, FallsBackOnWhateverIsNoInteger) {
    // Half a million nested arrays would exhaust the stack of a parser that recurses once per
    // level.
    const std::string deep = std::string(500000, '[') + std::string(500000, ']');
    const std::string texts[] = {
        "",
        "[]",
        "3",
        R"({"n": 1)",
        R"({"n": 1} x)",
        R"({"n": "12"})",
        R"({"n": 1.5})",
        R"({"n": 9223372036854775808})",
        R"({"n": 1e999})",
        R"({"n": 1e-99999999999})",
        R"({"n": 0.01e-2147483647})",
        R"({"n": )" + deep + "}",
    };
    for (const std::string& text : texts) {
        const auto json = HelperJSON::parse(text);
        EXPECT_EQ(HelperJSON::getInt(json, "n", -7), -7) << text.substr(0, 40);
        EXPECT_EQ(HelperJSON::getInt64(json, "n", -7), -7) << text.substr(0, 40);
    }
    // One above the largest int, this is still a valid 64-bit number, so it can't join the texts
    // that both readers refuse.
    EXPECT_EQ(HelperJSON::getInt(HelperJSON::parse(R"({"n": 2147483648})"), "n", -7), -7);
}
