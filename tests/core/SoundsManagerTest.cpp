/*
 * Switches sounds off and on and spins columns through the shared sounds manager, then reads from
 * the headless audio what was played and how loud the music is.
 */
#include "app/GameplayUI.h"
#include "core/SoundsManager.h"
#include "support/HeadlessEngine.h"

using testing::ElementsAre;
using testing::Pair;

TEST(SoundsManager, TheSwitchSilencesEffectsAndMutesMusic) {
    const HeadlessEngine engine;
    auto& sounds = SoundsManager::manager();
    sounds.setIsSoundsEnabled(false);
    EXPECT_EQ(engine.store->getInt("options:isSoundOn", 1), 0);
    EXPECT_EQ(sounds.playEffect("bell"), 0);
    sounds.bgMusicPlay("first");
    // Unmuting must not override the switch, so the volume stays at 0.
    sounds.bgMusicUnmute();
    EXPECT_EQ(engine.audio->musicVolume, 0);

    sounds.setIsSoundsEnabled(true);
    sounds.bgMusicPlay("second");
    // The first track was playing silently all along, and asking for a second doesn't replace it.
    EXPECT_EQ(engine.audio->music, "music/first.mp3");
    EXPECT_EQ(engine.audio->musicVolume, 1);
    EXPECT_EQ(sounds.playEffectFromList(""), 0);
    EXPECT_THAT(engine.audio->timesPlayed, testing::Not(testing::Contains(testing::Key("sounds/bell.ogg"))));
}

TEST(SoundsManager, CountsSpecialColumnsAnewInEverySpin) {
    const HeadlessEngine engine;
    auto& sounds = SoundsManager::manager();
    GameplayUI::I().soundSpinStopColumnWithBonus = "bonus%d";
    // Spins of two columns and then one play bonus1 twice and bonus2 once. A count that ran on
    // would ask for bonus3.
    for (const int columns : {2, 1}) {
        sounds.GpPlaySlotMachineSpinStart(false);
        for (int i = 0; i < columns; ++i) EXPECT_TRUE(sounds.GpPlaySlotMachineSpinStopColumnWithBonus());
        EXPECT_FALSE(sounds.GpPlaySlotMachineSpinStopColumnWithWild());
    }
    EXPECT_THAT(engine.audio->timesPlayed, ElementsAre(Pair("sounds/bonus1.ogg", 2), Pair("sounds/bonus2.ogg", 1)));
}
