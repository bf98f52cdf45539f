/*
 * Sets up a row of clickable coffins for its base class and draws what opening them shows. A
 * coffin's number ties the steps together: it is the menu item's tag, it gives the position, and
 * showResult and showPrize receive it to find the same place again. Everything is added to
 * coffinsLayer, so addObjects has to run before the other two.
 */
#include "minigames/BonusGamePumbrelNode.h"

#include "core/EngineExt.h"
#include "widgets/Pictures.h"

namespace {

// The torches stand at 360, midway between coffins 4 (240) and 5 (480), so the lower z keeps them
// behind both. The lid animation plays above the picture of the opened coffin.
enum Depth { kTorchZ = 9, kCoffinZ = 10, kLidZ = 11 };

constexpr float kTorchX = 360;
constexpr float kTorchScale = 0.75f;

} // namespace

BonusGamePumbrelNode::BonusGamePumbrelNode()
    : BonusGameTplUntilStopNode(kBonusGamePumbrel, {.openSound = "pumbrel-bonus-open-one",
                                                    .winSound = "pumbrel-bonus-win",
                                                    .looseSound = "pumbrel-bonus-loose",
                                                    .startDelay = 0.33f,
                                                    .revealDelay = 1,
                                                    .roundDelay = 0.2f,
                                                    .closingDelay = 1}) {
    background = "gfx-pumbrel/background.double.jpg";
    rulesText = "OPEN COFFINS AND COLLECT COINS.\nEMPTY COFFIN WILL STOP GAME";
    startEffect = "pumbrel-bonus-start";
}

std::vector<std::string> BonusGamePumbrelNode::buildLoaderTasks() const {
    return {"SpriteBatch:gfx-pumbrel-bonus0", "SoundsFX:pumbrel-bonus-loose", "SoundsFX:pumbrel-bonus-open-one",
            "SoundsFX:pumbrel-bonus-start", "SoundsFX:pumbrel-bonus-win"};
}

void BonusGamePumbrelNode::addObjects() {
    coffinsLayer = add(make<Node>(), kObjectsZ);
    coffinsLayer->setScale(0.8f);
    addTorch(-kTorchX);
    addTorch(kTorchX);
    for (int number = 1; number <= kObjects; ++number) {
        MenuItem* coffin = coffinsLayer->add(MenuItem::create(picture("bonus-game/anim-coffin-opening/f00.png"), {}),
                                             getCoffinPosition(number), kCoffinZ);
        coffin->setTag(number);
        coffin->setAction([this, coffin] { clickOnCoffin(coffin); });
    }
}

void BonusGamePumbrelNode::addTorch(float x) {
    coffinsLayer->add(picture("bonus-game/torch.png"), {x, 210}, kTorchZ)->setScale(kTorchScale);
    // Without the first frame of the fire the torch stays unlit, and no animation is built.
    if (!Sprite::exists("bonus-game/anim-fire/f00.png")) return;
    const auto fire = EngineExt::createSpriteWithAnimation("bonus-game/anim-fire/f%02d.png", "0-10;", 0.033f, true);
    coffinsLayer->add(fire, {x, 300}, kTorchZ)->setScale(kTorchScale);
}

// The closed coffin is hidden and stays in the layer. The full or empty picture takes its place at
// once, beneath the opening animation, which plays once over it.
void BonusGamePumbrelNode::showResult(int number, int result) {
    coffinsLayer->childByTag(number)->setVisible(false);
    const Vec2 position = getCoffinPosition(number);
    coffinsLayer->add(picture(result == kStop ? "bonus-game/coffin-empty.png" : "bonus-game/coffin-full.png"), position,
                      kCoffinZ);
    coffinsLayer->add(
        EngineExt::createSpriteWithAnimation("bonus-game/anim-coffin-opening/f%02d.png", "0-15;", 0.025f, false),
        position, kLidZ);
}

// The flight starts in coffinsLayer's own coordinates, the same ones the coffin was placed with,
// so the layer's scale of 0.8 needs no correction here.
void BonusGamePumbrelNode::showPrize(int number, int /*result*/, UserMoney coins) {
    flyPrize(coins, 0.33f, coffinsLayer, getCoffinPosition(number));
}
