/*
 * Plays rounds with five tiles that take their ranks from a shuffled list of nine.
 * startNextRoundGame lays the tiles and opens the dealer's, clickOnItem settles and opens the
 * player's, and finishRound closes both and begins anew if the base allows it. An index means the
 * same tile in `tiles`, `values`, `kTilePlaces` and the item's tag. Everything that belongs to one
 * round hangs under roundNode, so removing that clears the table.
 */
#include "minigames/DoubleGameNusqethNode.h"

#include <numeric>

#include "core/EngineExt.h"
#include "core/Shuffle.h"
#include "core/SoundsManager.h"
#include "widgets/Pictures.h"

namespace {

constexpr int kDealer = 0;
constexpr int kLowestValue = 1;
constexpr int kHighestValue = 9;
constexpr float kMultiplier = 2;

constexpr Vec2 kLogoPlace{0, 200};
constexpr Vec2 kTilePlaces[] = {{-80, 80}, {80, 80}, {-160, -70}, {0, -70}, {160, -70}};
// In order of rank: 1 to 5 go up the left side, 6 to 9 up the right.
constexpr Vec2 kLegendPlaces[] = {{-431, -152}, {-431, -76}, {-431, 0}, {-431, 76}, {-431, 152},
                                  {429, -76},   {429, 0},    {429, 76}, {429, 152}};
constexpr float kTileScale = 0.9f;
constexpr int kZFlyingCopy = 10;

// Frames 0 to 9 open any tile. The eight from ten times its value on bring out its sign.
constexpr const char* kTileFrames = "double-game/anim/f%02d.png";

std::string firstFrameOf(int value) {
    return std::to_string(10 * value);
}

// The result also serves as part of a file name with two digits. The lowest value gives 17, so no
// leading zero is needed.
std::string lastFrameOf(int value) {
    return std::to_string(10 * value + 7);
}

void playStoneSound() {
    SoundsManager::manager().playEffect("std-slide-stone");
}

} // namespace

void DoubleGameNusqethNode::initialize() {
    DoubleGameDummyNode::initialize();
    setIsAllowUserAction(false);
    container = add(make<Node>());
    container->add(picture("double-game/back.png"));
    container->add(
        EngineExt::createSpriteWithAnimation("panels/anim-logo/logo_anim_%02d.png", "0-22;21-1;", 0.05f, true),
        kLogoPlace);
    container->add(EngineExt::createSpriteWithAnimation("panels/anim-logo-sun/main_logo%d.png", "1-14;", 0.05f, true),
                   kLogoPlace);
    startNextRoundGame();
}

void DoubleGameNusqethNode::startNextRoundGame() {
    // The fresh list puts 1 on the dealer's tile, so the loop always shuffles at least once. It
    // repeats until the dealer holds 2 to 8, which leaves both a higher and a lower rank among the
    // others. The last four values stay off the table.
    std::iota(values.begin(), values.end(), kLowestValue);
    while (values[kDealer] == kLowestValue || values[kDealer] == kHighestValue) shuffle(values);
    pickedIndex = -1;

    roundNode.remove();
    roundNode = container->add(make<Node>());
    for (int index = 0; index < std::ssize(tiles); ++index) {
        MenuItem* item = roundNode->add(MenuItem::create(picture("double-game/icon-back.png"), {}), kTilePlaces[index]);
        item->setTag(index);
        item->setScale(kTileScale);
        item->setAction([this, item] { clickOnItem(item); });
        tiles[index].item = item;
    }
    // Taps are let in only once the dealer's rank is being shown.
    after(0.5f, [this] {
        openItemByIndex(kDealer);
        setIsAllowUserAction(true);
    });
}

void DoubleGameNusqethNode::clickOnItem(const Node* item) {
    if (!isAllowUserAction() || item->tag() == kDealer) return;
    setIsAllowUserAction(false);
    pickedIndex = item->tag();
    // All values differ, so there is no tie to settle. A 6 beats a dealer's 5; a 4 loses to it.
    drawRound(values[kDealer] < values[pickedIndex], kMultiplier);
    openItemByIndex(pickedIndex);
    // The copy that flies to the legend needs 0.66 seconds of waiting and 0.66 of flight, so the
    // verdict comes just as it lands.
    after(1.33f, [this] { finishRound(); });
}

void DoubleGameNusqethNode::finishRound() {
    if (!doLogicFinalizeRound()) return;
    const Action closeTiles = call([this] {
        closeItemByIndex(kDealer);
        closeItemByIndex(pickedIndex);
        playStoneSound();
    });
    // The second after the closing gives the tiles time to shut before the next round replaces
    // them.
    run(sequence(delay(2), closeTiles, delay(1), call([this] { startNextRoundGame(); })));
}

void DoubleGameNusqethNode::openItemByIndex(int index) {
    const int value = values[index];
    // A tile of value 3 plays "1-9;30-37;". The picture is kept so that closeItemByIndex can take
    // it away.
    tiles[index].openPicture = playOnTile(index, "1-9;" + firstFrameOf(value) + "-" + lastFrameOf(value) + ";");
    tiles[index].item->setVisible(false);
    playStoneSound();
    pointOutInLegend(index);
}

void DoubleGameNusqethNode::closeItemByIndex(int index) {
    const int value = values[index];
    // The opening in reverse, "37-30;9-0;" for value 3. It is added before the open picture goes,
    // so the place is not left bare.
    playOnTile(index, lastFrameOf(value) + "-" + firstFrameOf(value) + ";9-0;");
    tiles[index].openPicture.remove();
}

// Answers null when the animation could not be made, which the weak openPicture can hold.
Node* DoubleGameNusqethNode::playOnTile(int index, const std::string& script) {
    Node* animation =
        roundNode->add(EngineExt::createSpriteWithAnimation(kTileFrames, script, 0.033f, false), kTilePlaces[index]);
    if (animation) animation->setScale(kTileScale);
    return animation;
}

void DoubleGameNusqethNode::pointOutInLegend(int index) {
    const int value = values[index];
    const Vec2 legendPlace = kLegendPlaces[value - kLowestValue];

    Sprite* highlight = roundNode->add(picture("double-game/icon-highlight.png"), legendPlace);
    highlight->setOpacity(0);
    highlight->after(0.75f, [highlight] { highlight->run(forever(sequence(fadeIn(0.25f), fadeOut(0.25f)))); });

    Sprite* copy =
        roundNode->add(picture("double-game/anim/f" + lastFrameOf(value) + ".png"), kTilePlaces[index], kZFlyingCopy);
    copy->setScale(kTileScale);
    // Stays unseen while the tile opens, then appears over it and shrinks and fades on its way to
    // the legend.
    copy->setOpacity(0);
    copy->run(sequence(delay(0.66f), fadeTo(0, 200),
                       easeIn(1.8f, spawn(moveTo(0.66f, legendPlace), scaleTo(0.66f, 0.5f), fadeOut(0.66f))),
                       removeSelf()));
}
