/*
 * Builds the model and the interface settings of each configured machine, gathers the picture
 * names they mention and tries to create a sprite from each. Names come from three collectors:
 * animations, reel pieces and overlays, and loose files in the machine's own folder. Symbols are
 * checked apart because their size matters too, and the sheets' decoded size is held to a budget.
 * The sheets of a set must be loaded before its names are looked up.
 */
#include <set>

#include <gmock/gmock.h>

#include "app/CfgGameplay.h"
#include "app/GameplayUI.h"
#include "core/EngineExt.h"
#include "core/SpriteBatchesManager.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"
#include "machines/ModelBuilder_Dontasco.h"
#include "slot/ModelBuilder.h"
#include "slot/ModelLevel.h"
#include "support/Game.h"

namespace {

using Names = std::set<std::string>;

// 67,108,864 bytes, compared with the sum over one machine's sheets and not over the whole game.
constexpr long kMostTextureBytes = 64 << 20;

void addFrames(Names& names, const std::string& format, const std::string& script) {
    // The script is expanded into one name per frame; the set drops the repeats that a looping
    // script gives.
    for (const std::string& name : EngineExt::createSpriteAnimationFrameNames(format, script)) names.insert(name);
}

Names animationNames(const ModelLevel& model) {
    std::vector animations{model.logic_winAnimationWild};
    for (const auto& rule : model.logic_winRules) animations.push_back(rule.animation);
    for (const auto& rule : model.logic_specialRules) animations.push_back(rule.animation);
    for (const auto& icon : model.logic_paytableIcons) animations.push_back(icon.animation);
    for (const auto& [id, animation] : model.logic_dropAnimations) animations.push_back(animation);
    // This reveal comes from the machine's builder and isn't in the model's lists, so it has to be
    // added by hand.
    if (model.logic_gameplayId == kGameplayDontasco)
        animations.push_back(ModelBuilder_Dontasco::nextBombReveal().animation);

    Names names;
    for (const SymbolAnimation& animation : animations) {
        // Just the frame type has a format and script to expand. The static image is added for the
        // other types too and may be empty, which the test lets pass.
        if (animation.type == SymbolAnimation::kTypeFrames)
            addFrames(names, animation.framesFormat, animation.framesScript);
        names.insert(animation.staticImage);
    }
    return names;
}

Names reelNames(const ModelLevel& model, const GameplayUI& ui) {
    Names names{ui.themedFlyObjectSprite};
    for (const std::string piece :
         {"background", "icon-reward-back", "winline-border", "winline-border-back", "active-line-jackpot",
          "active-line-bonus", "active-line-scatter", "active-line-wild", "winline-value-end", "winline-value-middle",
          "winline-value-back-end", "winline-value-back-middle"}) {
        names.insert("gameplay/slot-" + piece + ".png");
    }
    // Numbered from zero: with three rows the script is "0-2".
    addFrames(names, "gameplay/slot-winline-connector%d.png", "0-" + std::to_string(model.logic_slotRowsCount - 1));
    for (const auto& [id, picture] : model.logic_symbolMagicObjects) names.insert(picture);
    for (const GameplayUI_Overlayer& overlay : ui.overlayers) {
        // Without a script the overlay's image is a picture's name; with one, the same field is a
        // format for the frames' names.
        if (overlay.framesScript.empty()) {
            names.insert(overlay.image);
        } else {
            addFrames(names, overlay.image, overlay.framesScript);
        }
    }
    return names;
}

Names looseNames(const std::string& set, const ModelLevel& model, const GameplayUI& ui) {
    Names names{"sloticons/" + set + ".png", set + "/background.jpg"};
    for (const std::string piece : {"back", "button-prev", "button-next", "button-close"}) {
        names.insert(set + "/gamerules/" + piece + ".png");
    }
    // Pages are numbered from one, unlike the connectors.
    addFrames(names, set + "/gamerules/page%d.png", "1-" + std::to_string(model.logic_rulesbookPagesCount));
    // A count of zero would make the script "1-0", so such machines are left out.
    if (ui.launchInfoCount > 0) addFrames(names, set + "/launch-info%d.png", "1-" + std::to_string(ui.launchInfoCount));
    if (ui.showPersonOnBigWin) names.insert(set + "/person.png");
    return names;
}

void expectSymbols(const ModelLevel& model, const GameplayUI& ui) {
    for (const auto& [id, params] : model.logic_symbolsParams) {
        // The server sends these two.
        if (id == model.logic_symbolIdJackpot || id == model.logic_symbolIdCollectionItem) continue;
        const std::string name = "gameplay/slot-icon-" + params.iconName;
        const Ref<Sprite> still = Sprite::create(name + ".png");
        // A failed ASSERT leaves this helper alone: the symbols after it go unchecked, but the
        // test carries on with the machine's other names.
        ASSERT_TRUE(still) << name;
        EXPECT_EQ(still->size(), ui.iconSize) << name;
        EXPECT_TRUE(Sprite::create(name + "-motion.png")) << name;
    }
}

// Adds up width by height by channels, the size of the decoded pixels and not of the files. A
// sheet that doesn't load fails the test and adds nothing, which keeps a null texture from being
// read.
long textureBytes(const std::string& set, int sheetCount) {
    long bytes = 0;
    for (const std::string& sheet : SpriteBatchesManager::getSpriteBatchList(set, true, sheetCount)) {
        const auto texture = Engine::textures().load(sheet + ".png");
        EXPECT_TRUE(texture) << sheet;
        if (texture) bytes += texture->size().area() * Image::kChannels;
    }
    return bytes;
}

TEST(MachinePictures, EveryNameOfEveryMachineLoadsAndItsSheetsFitTheBudget) {
    Game game;
    // Pins the number of machines, so that one dropped from the list can't go unnoticed. Adding a
    // machine means raising it.
    ASSERT_EQ(CfgGameplay::cfg().allGameplayIds.size(), 24u);
    for (const kGameplayId id : CfgGameplay::cfg().allGameplayIds) {
        const std::string set = CfgGameplay::getGameplaySetId(id);
        SCOPED_TRACE(set);
        ModelLevel model;
        // The model is new in each round but this object is shared, so the defaults must be set
        // before the builder writes its own values, or the last machine's would remain.
        GameplayUI& ui = GameplayUI::I();
        ui.initDefaults(id);
        ModelBuilder::initModelStatesAndGameplayUI(id, model);
        SpriteBatchesManager::manager().loadGameplaySet(set, model.logic_spriteBatchesCount);

        expectSymbols(model, ui);
        for (const Names& names : {animationNames(model), reelNames(model, ui), looseNames(set, model, ui)}) {
            for (const std::string& name : names) EXPECT_TRUE(name.empty() || Sprite::create(name)) << name;
        }
        EXPECT_LE(textureBytes(set, model.logic_spriteBatchesCount), kMostTextureBytes);
        // Comes after the budget check, so that the textures of 24 machines don't pile up in
        // memory.
        Engine::textures().dropUnused();
    }
}

} // namespace
