/*
 * Runs a clicker game whose length varies, because some hearts refill the row of stars. The base
 * class opens a heart through preValidateDecorObject, which decides at that moment whether it
 * holds stars, and then asks isClickedObjectOpened whether it counts. The base's openedCount
 * doubles as the number of stars put out, so a refill sets it back to zero. Play without a display
 * takes the same two steps but leaves the pictures alone.
 */
#include "minigames/BonusGameRosquinNode.h"

#include "core/Helper.h"
#include "core/SoundsManager.h"
#include "gameview/HelperFlyObjects.h"
#include "widgets/Pictures.h"

using tarvol::Helper;

namespace {

constexpr Vec2 kHeartPlaces[]{{-237, 98}, {-161, 131}, {-99, 199},  {-233, -15}, {-161, 34}, {-80, 82},  {-21, 149},
                              {10, 227},  {-132, -61}, {-60, -10},  {8, 43},     {77, 118},  {102, 185}, {45, -37},
                              {120, 31},  {168, 116},  {114, -103}, {189, -72},  {230, 0},   {246, 80}};
constexpr const char* kHeartFrames = "bonus-game/heart%ld.png";
constexpr const char* kStarPicture = "bonus-game/star.png";
constexpr const char* kStarHeartSound = "std-magic-v0";
constexpr int kCoinHeartsBeforeStar = 2;
// Keeps the game within its twenty hearts: a refill uses at most four coin hearts and the star
// heart itself, so three use 15, and five are left to put out the last stars.
constexpr int kMaxStarHearts = 3;
constexpr float kStarSeconds = 0.33f;

// Drawn once for as long as the process lives: four players in five are sure of one refill.
enum class Luck { undecided, good, bad };
Luck luck = Luck::undecided;
bool isSureRefillSpent = false;

bool oneIn(int count) {
    return Helper::getRandInt(1, count) == 1;
}

constexpr Vec2 starPosition(int index) {
    return {(index - 2) * 70 - 2, -215};
}

// The heart's scale has to be read before it is set to tiny. It then waits, grows to 60 to 100 per
// cent of that scale, and swings between its own low and high for good, at its own pace.
void startHeartbeat(Node* heart, float wait) {
    const float size = heart->scale() * Helper::getRandFloat(0.6f, 1);
    const float low = Helper::getRandFloat(0.7f, 0.9f);
    const float high = Helper::getRandFloat(1, 1.2f);
    const float beat = Helper::getRandFloat(0.4f, 1);
    heart->setScale(kTinyScale);
    heart->run(sequence(delay(wait), scaleTo(beat, size),
                        forever(sequence(scaleTo(beat, size * low), scaleTo(beat, size * high)))));
}

} // namespace

BonusGameRosquinNode::BonusGameRosquinNode() : BonusGameTplClickerNode(kBonusGameRosquin, kStars) {
    background = "gfx-rosquin/background.jpg";
    rulesText = "CHOOSE ANY " + std::to_string(objectsToOpen) + " HEARTS.\nSOME HAS COINS. SOME HAS STARS";
    loopEffect = "rosquin-bonus-back";
    startEffect = "rosquin-bonus-start";
    endEffect = "rosquin-show-reward-anycurrency";
    objectsPosition = {};

    int tag = kFirstTag;
    for (const Vec2 place : kHeartPlaces) {
        const UserMoney share = drawRandomTenth();
        BonusGameTplDecorObject heart{
            .tag = tag++,
            .reward = share * Helper::getRandFloat(0.8f, 1),
            .idle = {.pattern = kHeartFrames, .frames = "1;", .loop = false, .position = place * 0.93f - Vec2{0, 12}},
            .sound = "rosquin-bonus-click"};
        heart.opensWith(kHeartFrames, "1-15;");
        heart.open.frameDelay = 0.03f;
        decorObjects.push_back(heart);
    }
}

std::vector<std::string> BonusGameRosquinNode::buildLoaderTasks() const {
    return {
        "SpriteBatch:gfx-rosquin-bonus0", "SoundsFX:rosquin-bonus-start", "SoundsFX:rosquin-show-reward-anycurrency",
        "SoundsFX:rosquin-bonus-click",   "SoundsFX:std-magic-v0",        "SoundsFX:rosquin-bonus-show-star"};
}

void BonusGameRosquinNode::initializeAfterAppear() {
    BonusGameTplClickerNode::initializeAfterAppear();
    // The hearts pop up one after another in tag order, the twentieth after 19 * 0.036 = 0.684
    // seconds.
    for (const auto& [tag, heart] : itemsByTag) startHeartbeat(heart, (tag - kFirstTag) * 0.036f);

    // The base has just allowed clicks. They are held back until the last star lights, after 4 *
    // 0.25 + 0.33 = 1.33 seconds, or a heart could put out a star that is not lit yet.
    setIsAllowUserAction(false);
    for (int i = 0; i < kStars; ++i) {
        stars[i].picture = objectsLayer->add(picture(kStarPicture), starPosition(i));
        stars[i].picture->setScale(kTinyScale);
        after(i * 0.25f + 0.33f, [this, i] {
            setStarLit(i, true);
            if (i == kStars - 1) setIsAllowUserAction(true);
        });
    }
}

BonusGameTplDecorObject BonusGameRosquinNode::preValidateDecorObject(BonusGameTplDecorObject heart) {
    // openedCount restarts with a refill, so two coin hearts must come before every star heart,
    // not just the first.
    if (openedCount >= kCoinHeartsBeforeStar && drawStarHeart()) {
        ++starHeartsCount;
        heart.reward = UserMoney::ZERO;
        heart.sound = kStarHeartSound;
    }
    return heart;
}

// Const for the node, yet it changes the luck that all games of the process share.
bool BonusGameRosquinNode::drawStarHeart() const {
    if (luck == Luck::undecided) luck = oneIn(5) ? Luck::bad : Luck::good;
    if (luck == Luck::good && !isSureRefillSpent) {
        // The sure refill has a chance of one in three with two or three stars out, and is forced
        // with four out, since one more coin heart would end the game. A failed draw leaves it
        // unspent for the next heart.
        isSureRefillSpent = openedCount == kStars - 1 || oneIn(3);
        return isSureRefillSpent;
    }
    return starHeartsCount < kMaxStarHearts && oneIn(5);
}

bool BonusGameRosquinNode::isClickedObjectOpened(const BonusGameTplDecorObject& heart) {
    // Not told by its coins: a small prize may have been truncated to none.
    const bool isStarHeart = heart.sound == kStarHeartSound;
    if (isPlayedUnseen()) {
        // The false returned below keeps the base from counting this heart, so unseen play goes on
        // for five more coin hearts or until another refill.
        if (isStarHeart) openedCount = 0;
    } else if (isStarHeart) {
        refillStars(heart.open.position);
    } else {
        // The base raises openedCount after this call, so the stars go out from the right: the
        // first coin heart puts out star 4, the fifth star 0.
        setStarLit(kStars - 1 - openedCount, false);
    }
    return !isStarHeart;
}

// Clicks stay locked until the last flying star lands. At least two stars are out whenever a star
// heart is drawn, so there is a landing to unlock them.
void BonusGameRosquinNode::refillStars(Vec2 from) {
    setIsAllowUserAction(false);
    openedCount = 0;
    resetCompleteDots();
    for (int i = 0; i < kStars; ++i) {
        if (stars[i].isLit) continue;
        ++starsInFlight;
        const auto arrive = [this, i](Node*) {
            setStarLit(i, true);
            if (--starsInFlight == 0) setIsAllowUserAction(true);
        };
        HelperFlyObjects::flyAnimateObject(objectsLayer->add(picture(kStarPicture)), arrive, &Node::remove, from,
                                           starPosition(i), 1.5f, true);
    }
}

void BonusGameRosquinNode::setStarLit(int index, bool isLit) {
    Star& star = stars[index];
    star.isLit = isLit;
    // A scaling still under way would otherwise work against the new one.
    star.picture->stopActions();
    star.picture->run(scaleTo(kStarSeconds, isLit ? 1 : kTinyScale));
    if (isLit) after(kStarSeconds, [] { SoundsManager::manager().playEffect("rosquin-bonus-show-star"); });
}
