/*
 * Draws one symbol cell and runs the extras that an active one carries. The factory fills in the
 * cell's identity, then picks the picture; without a picture the cell stays empty and nothing else
 * starts. Video, deal and experience symbols share one badge, and the first two also share a tap
 * area and a sparkle timer, which are taken down together when the offer ends. The video's
 * placement, reward and sparkle kind are drawn as a set before anything is shown, so badge and
 * payment agree. Win animations work on the picture or lay a node over it, and must be stopped to
 * bring the symbol back.
 */
#include "gameview/SlotMachineIconNode.h"

#include <algorithm>

#include "backend/AnalyticsManager.h"
#include "core/EngineExt.h"
#include "core/Helper.h"
#include "core/HelperConvertor.h"
#include "core/HelperLabel.h"
#include "core/PlexoraBasicGateway.h"
#include "core/SoundsManager.h"
#include "dialogs/DealBannerNode.h"
#include "economy/DealsManager.h"
#include "economy/GiftManager.h"
#include "gameview/HelperUI.h"
#include "platform/NimbrelGateway.h"
#include "scenes/DummyScene.h"
#include "scenes/SceneManager.h"
#include "scenes/VideoRewardNode.h"
#include "slot/BetsManager.h"
#include "slot/ModelLevel.h"
#include "slot/RewardManager.h"
#include "slot/SpellbookManager.h"
#include "slot/SpinSequenceManager.h"
#include "widgets/Pictures.h"
#include "widgets/RewardAmountNode.h"

namespace {

// The explosion bursts behind the symbol, while frames cover it and the badge lies over both.
enum : int { kZExplosion = 5, kZSymbol = 10, kZFrames = 20, kZBadge = 50, kZTapArea = 200, kZSparkle = 200 };

constexpr const char* kMagicTimer = "magicStateDraw";
constexpr const char* kDealTimer = "dealFireTimer";
constexpr const char* kBadgeTimer = "followSymbolOpacity";

constexpr float kMagicTickSeconds = 0.025f;
constexpr float kMagicSpread = 0.95f;
// At 0.025 s a tick, a period of 150 lasts 3.75 s.
constexpr int kMagicPeriod = 150; // ticks: one lap, then a pause
constexpr int kMagicLap = 100;
// About 0.6 s of sparkles, a quarter of a lap.
constexpr int kMagicAutoSpinTicks = 25;

constexpr float kAmountScale = 0.16f;
// Stands for a coin and the word "MORE".
constexpr std::string_view kCoinMoreMark = "{COIN}MORE";

// `magic` picks the sparkles that go with the reward, so it has to match the currency in the same
// row.
struct VideoOffer {
    const char* placement;
    int weight;
    kMagicType magic;
    UserCurrency reward = {}; // none for coins, whose amount is not fixed
};

// The weights add up to 15: coins come up 5 times in 15, the 5x boost once. They are relative, so
// a new row lowers the odds of the others.
constexpr VideoOffer kVideoOffers[] = {
    {"rwv-ingame-coins", 5, kMagicCoin},
    {"rwv-ingame-bpoints", 4, kMagicBonusPoint, {.bonusPoints = 4}},
    {"rwv-ingame-boosts2x", 3, kMagicBoost2x, {.boosts2x = 3}},
    {"rwv-ingame-boosts3x", 2, kMagicBoost3x, {.boosts3x = 2}},
    {"rwv-ingame-boosts5x", 1, kMagicBoost5x, {.boosts5x = 1}},
};

// Each offer is put into the pool as often as its weight says, and a plain even draw then follows
// the weights. The pool is built once and holds pointers into the constant table, which outlives
// it.
const VideoOffer& drawVideoOffer() {
    static const auto pool = [] {
        std::vector<const VideoOffer*> offers;
        for (const VideoOffer& offer : kVideoOffers) offers.insert(offers.end(), offer.weight, &offer);
        return offers;
    }();
    return *tarvol::Helper::pickRandom(pool);
}

// A configured coin gift decides the amount if it is above zero. Otherwise it is a tenth of the
// median bet for the player's level, so a median of 5000 gives 500.
UserMoney videoCoins() {
    const GiftConfig* gift = GiftManager::manager().getConfigByType(GiftManager::kGiftCoins);
    if (gift && gift->rw > 0) return gift->rw;
    const int level = PlexoraBasicGateway::gateway().getLevel();
    return BetsManager::manager().getMedianTotalBet_forRewardsCounts(level).value / 10;
}

// Shows a single kind of reward, the first that is above zero in the order coins, bonus points,
// boosts, experience. A reward that mixed kinds would show just the first of them. With nothing to
// show the result is null, and drawRewardNodes turns to its text instead.
Ref<RewardAmountNode> createAmount(const UserCurrency& reward, std::int64_t experience) {
    if (reward.coins > 0) {
        Ref<RewardAmountNode> coins = RewardAmountNode::createWithCoinsShort(reward.coins);
        coins->drawAnimatedCoins(0, reward.coins, 0.66f);
        return coins;
    }
    if (reward.bonusPoints > 0) return RewardAmountNode::createWithBonusPoints(reward.bonusPoints);
    if (const auto boosts = BoostAmount::firstOf(reward); boosts.count > 0) {
        return RewardAmountNode::createWithBoosts(boosts);
    }
    return experience > 0 ? RewardAmountNode::createWithExperience(experience) : nullptr;
}

// A badge fades with its symbol, so that it never stands out over reels that the win show has dimmed.
void setOpacityOfAll(Node& node, int opacity) {
    node.setOpacity(opacity);
    for (const Ref<Node>& child : node.children()) setOpacityOfAll(*child, opacity);
}

} // namespace

Ref<SlotMachineIconNode> SlotMachineIconNode::create(GameEventsProtocol* events, SymbolId id, int col, int row,
                                                     kLook look) {
    auto icon = make<SlotMachineIconNode>();
    icon->protocol = events;
    icon->symbolId = id;
    icon->colIndex = col;
    icon->rowIndex = row;
    // Comes after the fields, because choosing the picture reads the protocol and the symbol id.
    icon->initialize(look);
    return icon;
}

void SlotMachineIconNode::initialize(kLook look) {
    sprite = add(createSymbolSprite(look == kLookMoving), kZSymbol);
    // An empty cell stops here, so activate and the timers it starts use the sprite without a
    // check.
    if (!sprite) return;
    if (symbolId == protocol->objModel()->logic_symbolIdDeal) {
        const Size cell = GameplayUI::I().iconSize;
        // The smaller ratio makes the whole picture fit and keeps its proportions. In a cell of
        // 100 by 100, a picture of 200 by 125 gets 0.5, not 0.8.
        sprite->setScale(std::min(cell.width / sprite->width(), cell.height / sprite->height()));
    }
    if (look == kLookActive) activate();
}

// Null means an empty cell: an id that the machine has no parameters for, or a jackpot or
// collection picture that can't be had yet.
Ref<Node> SlotMachineIconNode::createSymbolSprite(bool isMoving) const {
    const ModelLevel& model = *protocol->objModel();
    const auto params = model.logic_symbolsParams.find(symbolId);
    if (params == model.logic_symbolsParams.end()) return nullptr;

    if (symbolId == model.logic_symbolIdJackpot || symbolId == model.logic_symbolIdCollectionItem) {
        const ServerWinSequenceStruct& sequence = SpinSequenceManager::manager().serverWinSequences_getCurrent();
        // The picture's path and scale are taken from the sequence only once it is finalized.
        // Until then the cell is empty, and a later redraw has to make a new one.
        if (!sequence.isFinalized) return nullptr;
        Ref<Sprite> downloaded = Sprite::create(sequence.iconPath);
        if (downloaded) downloaded->setScale(sequence.iconScale);
        return downloaded;
    }

    const std::string name = "gameplay/slot-icon-" + params->second.iconName;
    Ref<Sprite> blurred = isMoving ? Sprite::create(name + "-motion.png") : nullptr;
    // A machine without a blurred picture spins with the still one.
    return blurred ? blurred : picture(name + ".png");
}

void SlotMachineIconNode::activate() {
    const ModelLevel& model = *protocol->objModel();
    if (symbolId == model.logic_symbolIdVideoAd) {
        rewardedVideoDrawIcon();
    } else if (symbolId == model.logic_symbolIdExperience) {
        experienceDrawIcon();
        // The value depends on the total bet, which can change while the cell stands, so it is
        // asked for again five times a second.
        every(0.2f, "checkAndShowExperienceValue", [this] { experienceDrawIcon(); });
    } else if (symbolId == model.logic_symbolIdDeal) {
        dealDrawIcon();
    }

    const auto object = model.logic_symbolMagicObjects.find(symbolId);
    if (object == model.logic_symbolMagicObjects.end() || object->second.empty()) return;
    const int count = static_cast<int>(GameplayUI::I().magicParticlesDensity);
    HelperUI::drawMagicState(kMagicThemed, object->second, sprite, 2, kMagicSpread, count);
}

// Pulse and swing run until stopWinAnimation; the caller times the show with getAnimationDuration.
// An empty cell ignores the call.
void SlotMachineIconNode::startWinAnimation(const SymbolAnimation& animation) {
    if (!sprite) return;
    const float half = animation.duration / 2;
    switch (animation.type) {
        case SymbolAnimation::kTypePulse: sprite->run(forever(sequence(scaleTo(half, 0.66f), scaleTo(half, 1)))); break;
        case SymbolAnimation::kTypeSwing:
            // A quarter, a half and a quarter of the duration make one full swing: 0.8 s is split
            // into 0.2, 0.4 and 0.2, and ends upright, ready for the next round.
            sprite->run(forever(sequence(rotateTo(half / 2, -20), rotateTo(half, 20), rotateTo(half / 2, 0))));
            break;
        case SymbolAnimation::kTypeFrames: startFramesAnimation(animation); break;
        case SymbolAnimation::kTypeExplosion:
            winAnimation = add(HelperUI::createExplosionPack2(), kZExplosion);
            popIn(winAnimation.get(), 0, 0.5f, 0.9f, 1.33f);
            break;
        // Shrinks in the first half of the duration and stays tiny for the rest.
        case SymbolAnimation::kTypeShrinkAway: sprite->run(scaleTo(half, kTinyScale)); break;
        default: break;
    }
}

void SlotMachineIconNode::startFramesAnimation(const SymbolAnimation& animation) {
    winAnimation = add(make<Node>(), animation.offset, kZFrames);
    winAnimation->setScale(animation.scale);
    if (!animation.staticImage.empty()) winAnimation->add(picture(animation.staticImage));
    const Ref<Sprite> frames = EngineExt::createSpriteWithAnimation(animation.framesFormat, animation.framesScript,
                                                                    animation.duration, animation.isLoop);
    // The symbol is hidden only if the frames could be added; otherwise it stays in view.
    if (winAnimation->add(frames, 5)) sprite->setVisible(false);
}

void SlotMachineIconNode::stopWinAnimation() {
    winAnimation.remove();
    if (!sprite) return;
    // The actions have to end first, since a pulse or swing still running would overwrite the
    // values set below. This also ends a fade that fadeTo has begun.
    sprite->stopActions();
    sprite->setScale(1);
    sprite->setRotation(0);
    sprite->setVisible(true);
}

// Tells how long the caller should let an animation run. For pulse, swing and shrinking,
// `duration` is one round; for frames it is a single frame, so 0.05 s with 12 frames and 2 repeats
// makes 1.2 s. The remaining kinds ignore the repeat count.
float SlotMachineIconNode::getAnimationDuration(const SymbolAnimation& animation) {
    const float repeated = animation.duration * static_cast<float>(animation.repeatCount);
    switch (animation.type) {
        case SymbolAnimation::kTypeNone:
        case SymbolAnimation::kTypeExplosion:
        case SymbolAnimation::kTypeUnset: return animation.duration;
        case SymbolAnimation::kTypePulse:
        case SymbolAnimation::kTypeSwing:
        case SymbolAnimation::kTypeShrinkAway: return repeated;
        case SymbolAnimation::kTypeFrames: {
            const auto names =
                EngineExt::createSpriteAnimationFrameNames(animation.framesFormat, animation.framesScript);
            return repeated * static_cast<float>(names.size());
        }
    }
    return 0;
}

void SlotMachineIconNode::fadeTo(float seconds, int opacity) {
    // The leading colons pick the engine's action, which this method's own name would otherwise
    // hide.
    if (sprite && sprite->opacity() != opacity) sprite->run(::fadeTo(seconds, opacity));
}

void SlotMachineIconNode::setOpacity(int opacity) {
    if (!sprite) return;
    // A fade still under way would change the opacity again on its next step. Stopping it also
    // stops a pulse or swing on the same picture.
    sprite->stopActions();
    sprite->setOpacity(opacity);
}

void SlotMachineIconNode::magicStateStart() {
    magicTick = 0;
    every(kMagicTickSeconds, kMagicTimer, [this] { magicStateDraw(); });
}

void SlotMachineIconNode::magicStateStop() {
    cancel(kMagicTimer);
}

// One step of the sparkle's way round the symbol. Ticks 0 to 100 of each 150 draw, 101 to 149 are
// the pause.
void SlotMachineIconNode::magicStateDraw() {
    // Counted before the checks, so the lap moves on unseen while the symbol is dimmed.
    const int tick = magicTick++;
    if (tick % kMagicPeriod > kMagicLap || sprite->opacity() < 255) return;

    const ModelLevel& model = *protocol->objModel();
    const Size ring = sprite->size() * kMagicSpread;
    if (symbolId == model.logic_symbolIdDeal || model.logic_gameplayId == kGameplayGravotte) {
        HelperUI::drawMagicStateByCircle(magicType, this, {}, ring, tick, kZSparkle);
    } else {
        HelperUI::drawMagicStateByEdge(magicType, this, {}, ring, true, tick, kZSparkle);
    }
    // The tick is not wrapped, so this holds once per start, in the first lap: during auto spin
    // the sparkles end early, while auto spin switched on later leaves them running.
    if (tick == kMagicAutoSpinTicks && SpellbookManager::manager().isAutoSpinEnabled()) magicStateStop();
}

// Replaces the badge with one that shows an amount, the coin with "MORE", or else the text. The
// sprite must exist, as its height and width place the parts: with a height of 120 the badge sits
// 30 below the middle.
void SlotMachineIconNode::drawRewardNodes(const UserCurrency& reward, std::int64_t experience,
                                          const std::string& text) {
    // Experience and repeated video offers come here again, and a badge left behind would show
    // through under the new one.
    badge.remove();
    badge = add(make<Node>(), {0, -0.25f * sprite->height()}, kZBadge);
    popIn(badge.get(), 0, 0.33f, 0.9f);
    badge->add(picture("gameplay/slot-icon-reward-back.png"));
    everyFrame(kBadgeTimer, [this, shown = sprite->opacity()]() mutable {
        if (std::exchange(shown, sprite->opacity()) != shown && badge) setOpacityOfAll(*badge, shown);
    });

    if (Node* amount = badge->add(createAmount(reward, experience))) {
        amount->setScale(kAmountScale);
    } else if (text != kCoinMoreMark) {
        // Kept for the deal, which passes no text and has dealFireTimer write the countdown into
        // this label.
        badgeLabel = badge->add(HelperLabel::create(text, 0.6f));
    } else {
        Node* coin = badge->add(HelperUI::getFlyObjectInstance(kMagicCoin), {-0.375f * sprite->width(), 3});
        if (coin) coin->setScale(0.8f);
        HelperLabel::fadeAnimated(badge->add(HelperLabel::create("MORE", 0.75f)), 0.5f, 0, 255);
    }
}

// The face is an empty node that only lends its size to the button. No earlier area is removed, so
// callers come with a fresh cell or after removeOffer.
void SlotMachineIconNode::addTapArea(Callback action) {
    const auto face = make<Node>();
    face->setSize(sprite->size());
    tapArea = add(MenuItem::create(face, std::move(action)), kZTapArea);
}

// Leaves videoReward and videoPlacement alone, because the click handler still reads them
// afterwards.
void SlotMachineIconNode::removeOffer() {
    tapArea.remove();
    badge.remove();
    cancel(kBadgeTimer);
    magicStateStop();
}

void SlotMachineIconNode::rewardedVideoDrawIcon() {
    // Has to come first: the badge shows the reward it draws, and the sparkles use its kind.
    rewardedVideoGenerateReward();
    drawRewardNodes(videoReward);
    rewardedVideoActivateIcon();
}

void SlotMachineIconNode::rewardedVideoGenerateReward() {
    const VideoOffer& offer = drawVideoOffer();
    videoPlacement = offer.placement;
    // An empty reward in the table stands for coins. The amount is settled now, so the player gets
    // what the badge promised.
    videoReward = offer.reward.isEmpty() ? UserCurrency{.coins = videoCoins()} : offer.reward;
    magicType = offer.magic;
}

void SlotMachineIconNode::rewardedVideoActivateIcon() {
    addTapArea([this] { clickOnPlayVideoAd(); });
    magicStateStart();
}

// The cell may be redrawn before the video ends, so the reward travels by value and is handed to the scene.
void SlotMachineIconNode::clickOnPlayVideoAd() {
    // Taken down before anything else, so a second tap can't ask for a second video. If no video
    // is ready, the offer is gone from this cell.
    removeOffer();
    if (!NimbrelGateway::gateway().rewardedVideo_isReady()) return;

    SceneManager::manager().runSceneRewardedVideoPlayer([scene = Weak<Node>(protocol->objScene()),
                                                         cell = Weak<SlotMachineIconNode>(this), reward = videoReward,
                                                         placement = videoPlacement](bool success) {
        if (!success) return;
        VideoRewardNode::deliver(scene, reward);
        AnalyticsManager::logRwVideoComplete("SlotIconVideo", placement);
        // Only the next offer depends on the cell; the reward has been handed over by now, even if
        // the reel was redrawn meanwhile.
        if (cell) cell->after(0.1f, [cell] { cell->rewardedVideoDrawIconAgainIfAllow(); });
    });
    SoundsManager::manager().SysPlayClickOnButton();
}

// Looks again every quarter of a second until a video is ready, then puts a new offer on the same
// cell.
void SlotMachineIconNode::rewardedVideoDrawIconAgainIfAllow() {
    if (!NimbrelGateway::gateway().rewardedVideo_isReady()) {
        after(0.25f, [this] { rewardedVideoDrawIconAgainIfAllow(); });
        return;
    }
    // Read before the next line overwrites the reward.
    const bool hadCoins = videoReward.coins > 0;
    rewardedVideoGenerateReward();
    // Coins after coins show the coin and "MORE" in place of the number, though the amount is
    // fixed in videoReward all the same. Bonus points followed by coins show the number.
    if (hadCoins && videoReward.coins > 0) {
        drawRewardNodes({}, 0, std::string(kCoinMoreMark));
    } else {
        drawRewardNodes(videoReward);
    }
    rewardedVideoActivateIcon();
}

void SlotMachineIconNode::experienceDrawIcon() {
    const ModelLevel& model = *protocol->objModel();
    const std::int64_t experience =
        RewardManager::manager().experienceOnGameplayForSlotMachineSymbol(model.getTotalBet(), model.logic_gameplayId);
    // Redraws on a change only, as the badge would otherwise pop in anew at every poll. The field
    // starts at 0, so a symbol worth nothing gets no badge at first.
    if (std::exchange(shownExperience, experience) != experience) drawRewardNodes({}, experience);
}

void SlotMachineIconNode::dealDrawIcon() {
    addTapArea([this] { clickOnDeal(); });
    drawRewardNodes({});
    magicStateStart();
    // A little under a second, so that the countdown doesn't skip a second.
    every(0.95f, kDealTimer, [this] { dealFireTimer(); });
    // Fills the label at once instead of leaving it blank for the first 0.95 s. It comes after the
    // timer is set, so that a deal already over cancels that timer too.
    dealFireTimer();
}

void SlotMachineIconNode::dealFireTimer() {
    const int seconds = DealsManager::manager().getDeal().getDealSecondsLeft();
    if (seconds <= 0 || !badgeLabel) {
        dealDrawCancel();
        return;
    }
    // Two seconds in ten show the call to tap: at 62 and 61 left it reads "PUSH&DEAL", at 60 the
    // time again.
    const bool isBeckoning = seconds % 10 == 1 || seconds % 10 == 2;
    badgeLabel->setText(isBeckoning ? "PUSH&DEAL" : HelperConvertor::secondsToTime(seconds, false));
}

// Takes away the extras and the countdown; the deal's symbol itself stays on the reel.
void SlotMachineIconNode::dealDrawCancel() {
    removeOffer();
    cancel(kDealTimer);
}

void SlotMachineIconNode::clickOnDeal() {
    DealBannerNode::showBanner(protocol->objScene());
}
