/*
 * Builds each configured machine in turn and asks the sound manager for its music, its launch and
 * background sounds and the sounds of its animations. The engine here has silent audio over the
 * built assets, and a clean run is one that leaves no warning in its log.
 */
#include <gtest/gtest.h>

#include "app/CfgGameplay.h"
#include "app/GameplayUI.h"
#include "core/SoundsManager.h"
#include "slot/ModelBuilder.h"
#include "slot/ModelLevel.h"
#include "support/HeadlessEngine.h"

TEST(MachineSounds, AreAllInThePackage) {
    const auto package = std::make_shared<Files>("build/assets", "build/assets");
    const HeadlessEngine engine({.audio = std::make_shared<SilentAudio>(package)});
    SoundsManager& sounds = SoundsManager::manager();
    GameplayUI& ui = GameplayUI::I();

    for (const kGameplayId id : CfgGameplay::cfg().allGameplayIds) {
        ModelLevel model;
        // The defaults go in first, because the builder then fills both the model and this shared
        // object, whose sound names are read below.
        ui.initDefaults(id);
        ModelBuilder::initModelStatesAndGameplayUI(id, model);

        sounds.GpPreload();
        sounds.GpPlayAutoSpinMusic();
        sounds.GpStopAutoSpinMusic();
        sounds.preloadEffect(ui.soundBackgroundLoop + ';' + ui.soundGameplayLaunched);
        sounds.preloadEffect(model.logic_winAnimationWild.soundName);
        for (const auto& rule : model.logic_winRules) sounds.preloadEffect(rule.animation.soundName);
        for (const auto& rule : model.logic_specialRules) sounds.preloadEffect(rule.animation.soundName);
        for (const auto& [symbol, drop] : model.logic_dropAnimations) sounds.preloadEffect(drop.soundName);
    }
    EXPECT_EQ(engine.log.warnings, std::vector<std::string>{});
}
