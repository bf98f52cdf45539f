/*
 * Builds the lobby bar and keeps its wheel in step with the time of the next spin. The setup adds
 * the decoration, the side buttons and the wheel in turn, and ends by dimming the buttons
 * collected in onlineButtons. From then on timers drive the bar: a tick each second asks
 * secondsUntilSpin() and switches the wheel between loading, countdown and ready. A tap on a ready
 * wheel stops that tick, asks GiftManager for the gift and starts the tick again once the answer
 * is in. The flag isSpinReady links the two sides: the tick sets it, the tap clears it, and the
 * wheel's turning speed follows it.
 */
#include "gameview/BottomBarInMainmenuNode.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "app/Dim.h"
#include "backend/HelperLogic.h"
#include "backend/ServerQueryManager.h"
#include "core/HelperConvertor.h"
#include "core/PlexoraBasicGateway.h"
#include "core/SoundsManager.h"
#include "core/UserStoreManager.h"
#include "dialogs/MsgBoxNode.h"
#include "economy/FacebookManager.h"
#include "economy/GiftManager.h"
#include "gameview/HelperUI.h"
#include "scenes/DummyScene.h"
#include "scenes/SceneManager.h"
#include "slot/KeptBonusGames.h"
#include "widgets/BadgeCounterNode.h"
#include "widgets/Pictures.h"
#include "widgets/TextStyles.h"

namespace {

const std::string kFolder = "ui-bottombar/mainmenu/";

constexpr Vec2 kMiddle = BottomBarNode::kPlainSize.center();
constexpr Vec2 kWheelPosition = kMiddle + Vec2{0, -25};
constexpr float kExplosionScale = 1.5f;
constexpr int kOfflineOpacity = 100;

constexpr const char* kWheelTimer = "fireWheelTimer";
constexpr const char* kStarTimer = "animateNextStar";
constexpr const char* kOnlineTimer = "IsReadyChecker";

constexpr int kStarArms = 6;
constexpr int kStarStepDegrees = 5;
constexpr int kStarStepsPerLap = 360 / kStarStepDegrees;

// None while the backend has named no time.
std::optional<int> secondsUntilSpin() {
    // The time left is clamped at zero, so a moment already past reads as ready: with readyTs
    // 1000, a clock at 940 gives 60 and a clock at 1010 gives 0. A readyTs of 0 must be caught
    // first, or it would pass for a time long gone and show the wheel as ready.
    const int readyTs = GiftManager::manager().getConfigByType(GiftManager::kGiftWheel)->readyTs;
    if (readyTs == 0) return std::nullopt;
    return static_cast<int>(std::max<std::int64_t>(0, readyTs - HelperLogic::tsNow()));
}

} // namespace

void BottomBarInMainmenuNode::initialize(GameEventsProtocol* events, kBottomBarType type) {
    // The base stores the protocol that the buttons' callbacks use later to find the scene.
    BottomBarNode::initialize(events, type);
    setSize(kPlainSize);
    addBack();
    addSocialButtons();
    addGiftsButton();
    const auto openBonusGames = [] {
        SceneManager::manager().runSceneBonusGamesMenu();
        SoundsManager::manager().SysPlayClickOnButton();
    };
    // This button is not put into onlineButtons, so it keeps its full opacity while the others are
    // dimmed.
    add(tapPicture(kFolder + "btn-bonus-games.png", openBonusGames), kMiddle + Vec2{211, -10});
    addWheel();
    // Comes last because it dims just the buttons that are in onlineButtons by now.
    dimButtonsUntilOnline();
}

void BottomBarInMainmenuNode::addBack() {
    const float endY = kMiddle.y - 100;
    addStretchedBack({0, -12});
    // The two sweeps wait 5.75 seconds per round in all (0.75 + 5 here, 0 + 5.75 below) and move
    // for equally long, so their loops keep the same period and the narrow light stays 0.75
    // seconds ahead of the wide one. Changing one wait alone makes them drift apart.
    addGlowSweep(this, {.start = kMiddle + Vec2{0, 25}, .endY = endY, .waitBefore = 0.75f, .waitAfter = 5});
    addByCorner(this, picture(kFolder + "back-over.png"), {});
    addGlowSweep(this, {.start = kMiddle + Vec2{0, 40}, .endY = endY, .scaleX = 1, .waitAfter = 5.75f});
}

// They move outwards on a wide screen.
void BottomBarInMainmenuNode::addSocialButtons() {
    // Space beyond the plain width of 960 is shared out, and a narrower screen counts as no extra.
    // A work area 1160 wide gives extra 200, so reach is 396 + 50 = 446 and spread is 42 + 6 = 48,
    // which puts the left pair at -494 and -398 from the middle.
    const float extra = std::max(0.0f, Dim::getWorkareaSize().width - kPlainSize.width);
    const float reach = 396 + extra * 0.25f;
    const float spread = 42 + extra * 0.03f;

    const bool isSocial = PlexoraBasicGateway::gateway().getLevel() > 1 || FacebookManager::manager().isLoggedIn();
    if (isSocial) {
        addMsgBoxButton("btn-leaderboards.png", {-reach - spread, -8}, "a.leaderboards");
        addMsgBoxButton("btn-friends.png", {-reach + spread, -8}, "a.profile:me:friends");
    }
    // A player without the social buttons still gets this one as soon as the collection holds an
    // item.
    if (isSocial || UserStoreManager::manager().getUserWinCollectionItemsCount() > 0) {
        addMsgBoxButton("btn-collections.png", {reach, -8}, "a.collections");
    }
}

void BottomBarInMainmenuNode::addMsgBoxButton(const std::string& name, Vec2 offset, const std::string& msgBoxId) {
    const auto open = [this, msgBoxId] { MsgBoxNode::show(protocol->objScene(), msgBoxId); };
    onlineButtons.push_back(add(tapPicture(kFolder + name, open), kMiddle + offset));
}

void BottomBarInMainmenuNode::addGiftsButton() {
    const auto openGifts = [this] {
        // A tap while a message box is up is dropped, so the gifts don't open on top of it.
        if (MsgBoxNode::isShowingNow()) return;
        MsgBoxNode::show(protocol->objScene(), "a.gifts");
        SoundsManager::manager().SysPlayClickOnButton();
    };
    onlineButtons.push_back(add(tapPicture(kFolder + "btn-gifts.png", openGifts), kMiddle + Vec2{-211, -10}));

    BadgeCounterNode* badge =
        add(BadgeCounterNode::create(BadgeCounterNode::kBadgeBlue, true), kMiddle + Vec2{-130, 20});
    // The count is polled about three times a second, so the badge follows the gifts without being
    // told of a change.
    every(0.33f, "GiftBadgeUpdater",
          [badge] { badge->setValue(GiftManager::manager().getReadyToCollectGiftsCount()); });
}

void BottomBarInMainmenuNode::addWheel() {
    explosion = add(HelperUI::createExplosionPack1(), kWheelPosition);
    explosion->setScale(kExplosionScale);
    explosion->setVisible(false);

    wheelBody = add(picture(kFolder + "wheel-body.png"), kWheelPosition);
    // The flag is read on each tick, so the speed changes without restarting the timer: 2 degrees
    // per 0.02 seconds is 100 degrees a second when ready, and 0.4 is 20 while waiting.
    every(0.02f, "RotateWheel",
          [this] { wheelBody->setRotation(normalizeRotationValue(wheelBody->rotation() + (isSpinReady ? 2 : 0.4f))); });
    wheelCover = add(picture(kFolder + "wheel-over.png"), kWheelPosition);
    wheelLabel = add(TrueTypeLabel::create("", barText(20, {200, 80})), kWheelPosition);
    wheelLoader = add(processingMarker(), kWheelPosition);

    startWheelTimer();
    // Called directly as well, so that the loader, cover and label get their state during setup
    // and don't depend on the first tick.
    fireWheelTimer();
    add(tapPicture(kFolder + "btn-wheel.png", [this] { clickOnWheel(); }), kMiddle);
}

void BottomBarInMainmenuNode::dimButtonsUntilOnline() {
    const bool isOnline = ServerQueryManager::manager().isInitComplete();
    for (Node* button : onlineButtons) button->setOpacity(isOnline ? 255 : kOfflineOpacity);
    // Arms a single new check half a second later, and so repeats until the backend is ready; the
    // pass that finds it online sets full opacity and arms nothing more.
    if (!isOnline) once(0.5f, kOnlineTimer, [this] { dimButtonsUntilOnline(); });
}

void BottomBarInMainmenuNode::startWheelTimer() {
    every(1, kWheelTimer, [this] { fireWheelTimer(); });
}

void BottomBarInMainmenuNode::fireWheelTimer() {
    const std::optional<int> seconds = secondsUntilSpin();
    // With no time known, the loader takes the place of the cover and label, and the rest of the
    // wheel's state is left as it was.
    wheelLoaderSetVisible(!seconds);
    if (!seconds) return;

    isSpinReady = *seconds == 0;
    if (!isSpinReady) {
        stopReadyAnimation();
        wheelLabel->setText("DAILY  SPIN\n" + HelperConvertor::secondsToTime(*seconds, false));
        explosion->setVisible(false);
        return;
    }

    startReadyAnimation();
    wheelLabel->setText("SPIN   NOW");
    // The tick comes back every second while the spin is ready. Without this check the burst would
    // shrink and pop up again each time; hiding it during the countdown is what lets it pop once
    // more for the next spin.
    if (explosion->isVisible()) return;
    explosion->setVisible(true);
    explosion->setScale(kTinyScale);
    explosion->run(scaleTo(0.5f, kExplosionScale));
}

void BottomBarInMainmenuNode::startReadyAnimation() {
    // Called on every ready tick, so the flag keeps a second set of endless actions from piling up
    // on the label and cover.
    if (isReadyAnimationRunning) return;
    isReadyAnimationRunning = true;
    wheelLabel->run(forever(sequence(scaleTo(0.5f, 1.15f), scaleTo(0.5f, 0.85f))));
    wheelCover->run(forever(sequence(moveTo(0.5f, kWheelPosition - Vec2{0, 15}), moveTo(0.5f, kWheelPosition))));
    every(0.04f, kStarTimer, [this] { animateNextStar(); });
}

void BottomBarInMainmenuNode::stopReadyAnimation() {
    if (!isReadyAnimationRunning) return;
    isReadyAnimationRunning = false;
    // Stopping leaves the label and cover wherever the loop had brought them, hence the reset of
    // scale and position.
    wheelLabel->stopActions();
    wheelLabel->setScale(1);
    wheelCover->stopActions();
    wheelCover->setPosition(kWheelPosition);
    cancel(kStarTimer);
}

void BottomBarInMainmenuNode::animateNextStar() {
    for (int arm = 0; arm < kStarArms; ++arm) {
        // The arms stand 60 degrees apart and all advance 5 degrees a tick: with starCounter 1,
        // arm 2 is at 5 + 120 = 125. After 72 steps the counter wraps to 0, where the pattern
        // repeats, so a lap takes 72 * 0.04 = 2.88 seconds.
        const int degrees = starCounter * kStarStepDegrees + arm * (360 / kStarArms);
        createOneAnimationStarOutsideWithRotation(static_cast<float>(degrees));
    }
    starCounter = (starCounter + 1) % kStarStepsPerLap;
}

void BottomBarInMainmenuNode::createOneAnimationStarOutsideWithRotation(float degrees) {
    // The star sits off the holder's origin, so turning the holder swings the star around the
    // wheel's centre to the wanted angle. Being a child of the wheel body, it is carried along by
    // the wheel's own rotation too.
    Node* holder = wheelBody->add(make<Node>(), wheelBody->center());
    holder->setScale(0.5f);
    holder->setAnchor({0, 0.5});
    holder->setRotation(normalizeRotationValue(degrees));

    Sprite* star = holder->add(picture(kFolder + "wheel-star.png"), {203, 0});
    star->setScale(1.4f);
    // Removing the holder takes the star with it. Six are created on each tick, so without this
    // last step they would pile up for as long as the spin is ready.
    star->run(sequence(spawn(scaleTo(0.5f, kTinyScale), fadeOut(0.5f), rotateBy(0.5f, 180)),
                       call([holder] { holder->remove(); })));
}

float BottomBarInMainmenuNode::normalizeRotationValue(float degrees) {
    // Brings an angle into the range from 0 up to 360. Rounding down makes it work for negative
    // angles too: 365 becomes 5, and -30 becomes -30 + 360 = 330.
    return degrees - 360 * std::floor(degrees / 360);
}

void BottomBarInMainmenuNode::wheelLoaderSetVisible(bool isLoading) {
    wheelLoader->setVisible(isLoading);
    wheelCover->setVisible(!isLoading);
    wheelLabel->setVisible(!isLoading);
}

void BottomBarInMainmenuNode::clickOnWheel() {
    // The time is read afresh because the flag may be up to a tick old. An empty optional also
    // compares unequal to 0, so a tap is ignored when the time has become unknown.
    if (!isSpinReady || secondsUntilSpin() != 0) return;
    // Clearing the flag blocks a second tap while the request is under way. The tick has to stop
    // as well, since it would set the flag again and hide the loader before the answer arrives.
    isSpinReady = false;
    wheelLoaderSetVisible(true);
    cancel(kWheelTimer);
    wheelLabel->setText("");
    SoundsManager::manager().SysPlayClickOnButton();

    // A spin that the backend has granted is played even if the player has left the lobby meanwhile.
    GiftManager::manager().fixUserDesireCollectGift(
        GiftManager::kGiftWheel, [bar = Weak<BottomBarInMainmenuNode>(this)](bool success) {
            if (success) {
                SceneManager::manager().runSceneBonusGamePlay(kBonusGameWheelOfFortune, nullptr, 0, {}, 0,
                                                              KeptBonusGames::manager().keepDailySpin());
            }
            // Needed after a refusal as well as a success, because the tap cancelled the tick; the
            // next one reads the time again and leaves the loading state. The weak reference is
            // empty if the bar is gone.
            if (bar) bar->startWheelTimer();
        });
}
