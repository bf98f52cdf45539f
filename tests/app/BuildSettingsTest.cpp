/*
 * Checks that settings load as a whole or not at all: a missing file and four damaged copies of a
 * good one must each give a complaint before the good one is accepted.
 */
#include "app/BuildSettings.h"
#include "core/Helper.h"
#include "support/HeadlessEngine.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::Optional;

TEST(BuildSettings, LoadWholeOrSayWhatIsWrongWithoutShowingAKey) {
    const HeadlessEngine engine;
    const std::string path = engine.data / "settings.json";
    EXPECT_THAT(BuildSettings::load(path), Optional(AllOf(HasSubstr(path), HasSubstr("can't be read"))));

    const std::string good = R"({"backendSecureAddress": "a", "backendPlainAddress": "b", "requestKey": "c",
        "responseKey": "d", "textureKey": "00000001000000FFabcdef01ffffffff", "storeAddress": "e",
        "supportAddress": "f", "socialPageAddress": "g", "developerId": "h"})";
    const struct {
        const char* from;
        const char* to;
        const char* complaint;
    } faults[] = {
        {"}", "", "JSON"},
        {R"("h")", "8", "developerId"},
        {"ffffffff", "fffffff", "textureKey"},
        {"ffffffff", "fffffffg", "textureKey"},
    };
    // Each edit spoils one thing: the closing brace goes, a string becomes a number, the key
    // shrinks to 31 digits, or it gets a letter that is no hex digit.
    for (const auto& [from, to, complaint] : faults) {
        Engine::files().write(path, tarvol::Helper::replaceAll(good, from, to));
        EXPECT_THAT(BuildSettings::load(path), Optional(AllOf(HasSubstr(complaint), Not(HasSubstr("abcdef01")))));
        // A failed load leaves the current settings as they were.
        EXPECT_EQ(BuildSettings::current().requestKey, "");
    }

    Engine::files().write(path, good);
    EXPECT_EQ(BuildSettings::load(path), std::nullopt);
    EXPECT_EQ(BuildSettings::current().responseKey, "d");
    // The 32 digits are read as four words of 8, in either letter case.
    EXPECT_THAT(BuildSettings::current().textureKeyParts, ElementsAre(1, 0xff, 0xabcdef01, 0xffffffff));
}
