/*
 * Sets a level and its experience on the shared gateway, then checks how gains carry over into
 * further levels and how progress turns into a level with a fraction and back.
 */
#include "core/PlexoraBasicGateway.h"
#include "support/HeadlessEngine.h"

namespace {

class Experience : public testing::Test, public HeadlessEngine {
protected:
    using Progress = std::pair<int, std::int64_t>;

    Experience() {
        // Levels 1 to 3 need 100, 200 and 300; from level 4 on the 0 means that there is no limit
        // to fill.
        player.setExperienceForLevelCallback([](int level) { return level <= 3 ? level * 100 : 0; });
    }

    void set(Progress progress) {
        player.setLevel(progress.first);
        player.setLevelExperience(progress.second);
    }
    Progress get() const { return {player.getLevel(), player.getLevelExperience()}; }

    PlexoraBasicGateway& player = PlexoraBasicGateway::gateway();
};

} // namespace

TEST_F(Experience, CarriesOverIntoEveryLevelThatHasALimit) {
    const struct {
        Progress before;
        std::int64_t gain;
        Progress after;
    } cases[] = {
        {{1, 50}, 30, {1, 80}},  {{1, 50}, 60, {2, 10}},        {{1, 50}, 400, {3, 150}}, {{1, 150}, 1, {2, 0}},
        {{3, 50}, 250, {3, 50}}, {{1, 50}, INT64_MAX, {1, 50}}, {{4, 0}, 10, {4, 0}},
    };
    // From 50 in level 1, a gain of 400 makes 450: 100 and 200 are used up and 150 remain in level
    // 3. A gain that would fill level 3, or overflow, changes nothing.
    for (const auto& [before, gain, after] : cases) {
        set(before);
        EXPECT_EQ(player.setExperienceGain(gain), after.first > before.first);
        EXPECT_EQ(get(), after);
    }
}

TEST_F(Experience, GoesToTheServerAndBackAsAFraction) {
    // 50 of 200 adds a quarter; 900 counts as a full level.
    for (const auto& [progress, stamp] : std::map<Progress, float>{{{2, 50}, 2.25}, {{2, 900}, 3}, {{4, 50}, 4}}) {
        set(progress);
        EXPECT_EQ(player.getLevelStamp(), stamp);
    }
    // Half of 300 is 150, while a fraction above one stops at 297, just short of the next level.
    for (const auto& [fraction, experience] : std::map<float, int>{{-0.2f, 0}, {0.5f, 150}, {1.5f, 297}}) {
        player.setLevelFromServerSide(3, fraction);
        EXPECT_EQ(get(), Progress(3, experience));
    }
}
