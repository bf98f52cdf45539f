/*
 * Lays out five clickable graves and draws what comes out of them, while the template base keeps
 * the course of the game. A click goes to `pickObject`, and the overrides `showResult` and
 * `showPrize` then draw the hand and the flying coins. Both take their place from
 * `getHandPosition`, so the coins leave from where the hand stands.
 */
#include "minigames/BonusGameGrevholmNode.h"

#include "core/EngineExt.h"
#include "core/Helper.h"
#include "core/SoundsManager.h"
#include "minigames/PrizeFlight.h"
#include "widgets/Pictures.h"

namespace {

struct Grave {
    Vec2 position;
    Vec2 handOffset;
};

// Indexed by the object's number minus one; `handOffset` shifts the hand from its grave.
constexpr Grave kGraves[]{
    {{-342, -103}, {5, 18}}, {{-148, -49}, {0, 0}},  {{97, -59}, {-8, 10}},
    {{290, -112}, {7, 0}},   {{379, 115}, {15, 18}},
};
// Shared by the base's start delay and the glow, which keeps the two in step.
constexpr float kStartDelay = 1.25f;

} // namespace

BonusGameGrevholmNode::BonusGameGrevholmNode()
    : BonusGameTplUntilStopNode(kBonusGameGrevholm, {.openSound = "grevholm-bonus-open-coffin",
                                                     .winSound = "grevholm-bonus-win",
                                                     .looseSound = "grevholm-bonus-loose",
                                                     .startDelay = kStartDelay,
                                                     .revealDelay = 0.75f,
                                                     .roundDelay = 0.9f,
                                                     .closingDelay = 1.5f}) {
    background = "gfx-grevholm/background.bonus.jpg";
    rulesText = "CLICK ON GRAVES & COLLECT COINS.\nKNIFE WILL STOP GAME";
    startEffect = "grevholm-bonus-start";
}

std::vector<std::string> BonusGameGrevholmNode::buildLoaderTasks() const {
    return {"SpriteBatch:gfx-grevholm-bonus0",     "SpriteBatch:gfx-grevholm-bonus1", "SoundsFX:grevholm-bonus-loose",
            "SoundsFX:grevholm-bonus-open-coffin", "SoundsFX:grevholm-bonus-start",   "SoundsFX:grevholm-bonus-win",
            "SoundsFX:grevholm-bonus-zombie1",     "SoundsFX:grevholm-bonus-zombie2", "SoundsFX:grevholm-bonus-zombie3",
            "SoundsFX:grevholm-bonus-zombie4",     "SoundsFX:grevholm-bonus-zombie5"};
}

Vec2 BonusGameGrevholmNode::getGravePosition(int number) {
    return isObjectNumber(number) ? kGraves[number - 1].position : Vec2{};
}

Vec2 BonusGameGrevholmNode::getHandPosition(int number, int result) {
    // The number is checked before the table is indexed, so 0 or 6 gives the origin instead of a
    // read outside the array.
    if (!isObjectNumber(number)) return {};
    // Grave 1 with result 2 gives {-342, -103} + {5, 18} + {25, -52} = {-312, -137}. A result that
    // isn't valid adds no rise.
    const Vec2 rise = isResult(result) ? Vec2{25, result == 2 ? -52 : -40} : Vec2{};
    return getGravePosition(number) + kGraves[number - 1].handOffset + rise;
}

void BonusGameGrevholmNode::playSound_ShowHand() {
    SoundsManager::manager().playEffect("grevholm-bonus-zombie" + std::to_string(tarvol::Helper::getRandInt(1, 5)));
}

void BonusGameGrevholmNode::addObjects() {
    gravesLayer = add(make<Node>(), kObjectsZ);
    gravesLayer->add(picture("bonus-game/background.png"));
    for (int number = 1; number <= kObjects; ++number) {
        const auto glow = picture("bonus-game/grave" + std::to_string(number) + ".png");
        glow->setScale(0.92f);
        glow->setOpacity(0);
        // The glow stays invisible for the start delay and then pulses once a second.
        glow->run(sequence(delay(kStartDelay), forever(sequence(fadeTo(0.5f, 255), fadeTo(0.5f, 1)))));

        MenuItem* grave = gravesLayer->add(MenuItem::create(glow, {}), getGravePosition(number));
        grave->setTag(number);
        // The action is set after creation because it captures the item itself.
        grave->setAction([this, grave] { clickOnGrave(grave); });
    }
}

void BonusGameGrevholmNode::clickOnGrave(MenuItem* grave) {
    // A pick that is refused leaves the grave in sight, so it can still be clicked later.
    if (pickObject(grave)) grave->setVisible(false);
}

void BonusGameGrevholmNode::showResult(int number, int result) {
    // The result goes in now and `%02d` is left for the frame number: result 2 gives
    // `bonus-game/hand_2_%02d.png`.
    const std::string pattern = "bonus-game/hand_" + std::to_string(result) + "_%02d.png";
    gravesLayer->add(EngineExt::createSpriteWithAnimation(pattern, "0-37;", 0.025f, false),
                     getHandPosition(number, result));
    playSound_ShowHand();
}

void BonusGameGrevholmNode::showPrize(int number, int result, UserMoney coins) {
    flyPrize(coins, kPrizeScale, this, getHandPosition(number, result));
}
