/*
 * Plays bonus games through their scene and compares what the popup shows with what the wallet
 * gains and what the completion report says. A case usually sets up a jackpot or multiplier, opens
 * a game, plays it until its prize shows, reads that prize and then collects it. The reading has
 * to come first, because collecting returns to the scene beneath. The fixture's machine and the
 * jackpot manager share a gameplay id, which is how the jackpot wheel gets its record. The last
 * case stands apart and compares two background pictures pixel by pixel.
 */
#include <algorithm>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "app/CfgGameplay.h"
#include "app/Screens.h"
#include "core/Helper.h"
#include "core/UserStoreManager.h"
#include "engine/Files.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/drivers/ImageCodec.h"
#include "engine/headless/SilentAudio.h"
#include "gameview/BottomBarNode.h"
#include "gameview/TopBarNode.h"
#include "minigames/BonusGamePlayScene.h"
#include "minigames/PokerCardNode.h"
#include "minigames/PrizeWheelNode.h"
#include "scenes/SceneManager.h"
#include "slot/JackpotSimpleManager.h"
#include "slot/ModelLevel.h"
#include "slot/RewardManager.h"
#include "support/BonusPlayer.h"
#include "support/Game.h"
#include "widgets/RewardAmountNode.h"
#include "widgets/RewardNotificationNode.h"

namespace {

using tarvol::Helper;

constexpr kBonusGameId kGames[] = {
    kBonusGameNineCards, kBonusGameWheelOfFortune, kBonusGameJackpot,  kBonusGameVelmaro,
    kBonusGameBramblo,   kBonusGameNusqeth,        kBonusGameGrevholm, kBonusGamePumbrel,
    kBonusGameJolvenna,  kBonusGameOskavir,        kBonusGameRosquin,  kBonusGameDontasco,
    kBonusGameTuttavel,  kBonusGameYulbrand,       kBonusGameHarpello, kBonusGameTrapezzo,
};

constexpr const char* kReport = "a.bonusgame.complete";
constexpr const char* kQuarterStep = "btn-inc-multiplier-0x25.png";
// Counted in gems, the 'd' entry of the wallet.
constexpr int kDoublePrice = 3;

// The field of the report that holds each currency.
const std::map<char, std::string> kReportFields{{'c', "bgcbrc"},  {'d', "bgcbrg"},  {'b', "bgcbrbp"},
                                                {'i', "bgcbrb2"}, {'o', "bgcbrb3"}, {'p', "bgcbrb5"}};

// Keyed by the same signs that a Prize carries, so a prize can be added to a snapshot directly and
// the whole wallet compared at once. A payment in the wrong currency then fails as surely as a
// wrong amount.
std::map<char, std::int64_t> wallet() {
    const UserStoreManager& store = UserStoreManager::manager();
    return {{'c', store.getCoinsAmount().value},       {'d', store.getGemsAmount()},
            {'b', store.getBonusPointsAmount()},       {'i', store.getBoostCounts(kBoostType2x)},
            {'o', store.getBoostCounts(kBoostType3x)}, {'p', store.getBoostCounts(kBoostType5x)}};
}

class BonusGame : public testing::Test {
protected:
    BonusGame() { machine.logic_gameplayId = kGameplayTarquell; }

    // Files the record under the id of `machine`, so it matters to games that are opened with that
    // machine. Without this call the machine has no jackpot.
    void setJackpot(DealJackpotStruct::kType type, std::int64_t baseCoins) {
        DealJackpotStruct jackpot;
        jackpot.type = type;
        jackpot.amount = 9'000'000;
        jackpot.divisorStandard = 100;
        jackpot.baseCoinAmount = baseCoins;
        JackpotSimpleManager::manager().setJackpotRecord(machine.logic_gameplayId, jackpot);
    }

    // The popup is in front of all other amounts.
    Prize shownPrize() const { return readPrize(*game.find<RewardAmountNode>()); }
    // Takes the latest report by value, so callers may index the fields freely. At least one
    // report must have been sent, as back() needs a non-empty list.
    Game::Fields report() const { return game.calls(kReport).back(); }

    // The label of the sector that stands upright under the wheel's pointer.
    const Node& labelUnderPointer() const {
        const Node& wheel = *game.find("wheel-of-fortune/back.png");
        const auto isHolder = [](const Ref<Node>& node) { return !node->children().empty(); };
        const Node* top = nullptr;
        // A holder's right end, at half its height, is its outer end. Taken to world coordinates
        // it is highest for the sector that stands upright, whatever the wheel's rotation.
        const auto reach = [](const Node& holder) { return holder.toWorld({holder.width(), holder.height() / 2}).y; };
        for (const Ref<Node>& holder : wheel.children()) {
            // Children of the wheel that have no children of their own carry no label and are
            // passed over.
            if (isHolder(holder) && (!top || reach(*holder) > reach(*top))) top = holder.get();
        }
        return *top->children().front();
    }

    // Declared before the game and so destroyed after it: scenes are handed a pointer to it.
    ModelLevel machine;
    Game game{{.coins = 10'000, .gems = 100}};
};

class EveryBonusGame : public BonusGame, public testing::WithParamInterface<kBonusGameId> {};

// Seed 1 collects the plain prize, seed 2 doubles it, and seed 3 doubles it on top of a multiplier
// of 2. Doubling is tried where the prize is in coins or bonus points and the game was not opened
// from a machine.
TEST_P(EveryBonusGame, PaysWhatItShowsReportsOnceAndReturns) {
    const kBonusGameId id = GetParam();
    const bool isFromMachine = id == kBonusGameJackpot;
    // The price is passed on to be reported. `expected` never subtracts it, so opening the game
    // must leave the 40 bonus points in the wallet.
    const UserCurrency price{.bonusPoints = isFromMachine ? 0 : 40};
    const Scene* beneath = game.scene();

    for (const int seed : {1, 2, 3}) {
        SCOPED_TRACE(seed);
        const int multiplier = seed == 3 ? 2 : 1;
        Helper::setRandSeed(seed);
        setJackpot(DealJackpotStruct::kTypeRoyal, 5'000);
        // Taken before the game opens, so that anything the scene pays or charges on its way shows
        // up in the comparison.
        auto expected = wallet();
        openBonusGame(game, id, multiplier, price, isFromMachine ? &machine : nullptr);
        playBonusGame(game);

        const Prize prize = shownPrize();
        expected[prize.sign] += prize.amount;
        const bool canDouble = !isFromMachine && prize.amount > 0 && (prize.sign == 'c' || prize.sign == 'b');
        ASSERT_EQ(game.shows("Double"), canDouble);
        if (canDouble && seed > 1) {
            game.tap("Double");
            game.wait(4);
            EXPECT_EQ(shownPrize().amount, 2 * prize.amount);
            // The first amount was added above, so doubling adds it once more. A prize of 500
            // coins shows 1,000 afterwards, and the wallet ends 1,000 coins up and 3 gems down.
            expected[prize.sign] += prize.amount;
            expected['d'] -= kDoublePrice;
        }
        collectBonusPrize(game);
        EXPECT_EQ(game.scene(), beneath);
        EXPECT_EQ(wallet(), expected);
        EXPECT_TRUE(game.audio->loops.empty());

        // One more report per round: doubling and collecting must not send another.
        ASSERT_EQ(std::ssize(game.calls(kReport)), seed);
        Game::Fields fields = report();
        EXPECT_EQ(std::stoi(fields["bgcid"]), id);
        EXPECT_EQ(std::stoi(fields["bgcdp"]), !isFromMachine);
        // The report holds the prize before the multiplier and before doubling. With seed 3, a
        // reported 500 goes with a first popup of 1,000.
        EXPECT_EQ(std::stoll(fields[kReportFields.at(prize.sign)]) * multiplier, prize.amount);
        EXPECT_EQ(std::stof(fields["bgcmpi"]), multiplier);
        EXPECT_EQ(std::stof(fields["bgcmpu"]), multiplier);
        EXPECT_EQ(std::stoi(fields["bgcbcv"]), RewardManager::manager().bonusgameGetBaseCoinsValue(id));
        EXPECT_EQ(std::stoi(fields["bgcspbp"]), price.bonusPoints);
        EXPECT_EQ(fields["bgcjpid"] != "0", isFromMachine);
        EXPECT_EQ(std::stoi(fields["bgcjpgpid"]), isFromMachine ? machine.logic_gameplayId : kGameplayUndefined);
    }
}

// The empty prefix leaves the suite's name as it is, and each case is named after its printed
// parameter.
INSTANTIATE_TEST_SUITE_P(, EveryBonusGame, testing::ValuesIn(kGames), testing::PrintToStringParamName());

TEST_F(BonusGame, AnUnknownGameLeavesByItself) {
    const Scene* beneath = game.scene();
    game.expectWarnings("Cannot detect bonusGameId 1020");
    // The scene does open for this id, then leaves within 1.5 seconds and reports nothing.
    SceneManager::manager().runSceneBonusGamePlay(kBonusGameId{1020}, nullptr, 1, {});
    game.waitForScene<BonusGamePlayScene>();
    game.wait(1.5);
    EXPECT_EQ(game.scene(), beneath);
    EXPECT_TRUE(game.calls(kReport).empty());
}

// Unlike an unknown id, the undefined one does not make the scene leave: it is still there after 3
// seconds.
TEST_F(BonusGame, NoGameKeepsTheSceneWithItsBackgroundAndBothBars) {
    SceneManager::manager().runSceneBonusGamePlay(kBonusGameUndefined, nullptr, 1, {});
    BonusGamePlayScene& scene = game.waitForScene<BonusGamePlayScene>();
    game.wait(3);
    EXPECT_EQ(game.scene(), &scene);
    EXPECT_TRUE(scene.objTopBar()->isVisible());
    EXPECT_TRUE(scene.objBottomBar()->isVisible());
    EXPECT_TRUE(game.shows("background-default.jpg"));
    EXPECT_TRUE(game.calls(kReport).empty());
}

TEST_F(BonusGame, NineCardsPayTheFirstThreeTimesAMultiplierThatVideosRaiseByTwoAtMost) {
    openBonusGame(game, kBonusGameNineCards);
    // Eight steps of 0.25 lead from 1x to 3x. Waiting for each label makes sure that a step has
    // counted before the next tap.
    for (const char* label : {"1.25x", "1.5x", "1.75x", "2x", "2.25x", "2.5x", "2.75x", "3x"}) {
        const Node& button = game.waitFor(kQuarterStep);
        game.wait(2);
        game.tap(button);
        game.waitFor(label);
    }
    game.wait(3);
    EXPECT_FALSE(game.shows(kQuarterStep));

    const std::vector<PokerCardNode*> cards = game.findAll<PokerCardNode>();
    ASSERT_EQ(cards.size(), 9u);
    // The second tap on card 0 and the tap on the fourth card must add nothing: the sum below
    // takes cards 0, 1 and 2 once each.
    for (const int index : {0, 0, 1, 2, 3}) game.tap(*cards[index]);
    std::int64_t won = 0;
    for (const int index : {0, 1, 2}) {
        won += RewardManager::manager()
                   .bonusgameGetCoinsRewardInRound(kBonusGameNineCards, cards[index]->getCardAttrs().value, 14)
                   .value;
    }
    playBonusGame(game);
    EXPECT_EQ(shownPrize().amount, 3 * won);
    // The multiplier at the start and the one after the videos are reported separately.
    EXPECT_EQ(report()["bgcmpi"], "1.000000");
    EXPECT_EQ(report()["bgcmpu"], "3.000000");
    EXPECT_TRUE(std::ranges::all_of(cards, &PokerCardNode::isFrontSideNow));
}

TEST_F(BonusGame, APrizeThatIsStillBeingCountedIsPaidWhenTheSceneIsReplaced) {
    const std::int64_t before = game.coins();
    openBonusGame(game, kBonusGameNineCards, 2);
    // Stops at the report rather than at the final popup, so the scene is replaced while the
    // amount may still be counting up. The payment must not depend on that animation's end.
    while (game.calls(kReport).empty()) {
        tapInBonusGame(game);
        game.wait(0.5);
    }
    SceneManager::manager().runSceneDisconnect();
    game.wait(1);
    EXPECT_EQ(game.coins() - before, 2 * std::stoll(report()["bgcbrc"]));
}

TEST_F(BonusGame, TheWheelOfFortunePaysTheSectorUnderItsPointer) {
    for (int spin = 0; spin < 4; ++spin) {
        openBonusGame(game, kBonusGameWheelOfFortune, 0);
        playBonusGame(game);
        // The label has to be read before collecting, while the wheel is still there. On this
        // wheel a sector's first child is a RewardAmountNode, which the cast relies on.
        const Prize label = readPrize(static_cast<const RewardAmountNode&>(labelUnderPointer()));
        EXPECT_EQ(shownPrize().amount, label.amount);
        EXPECT_EQ(shownPrize().sign, label.sign);
        EXPECT_FALSE(game.shows("back-multiplier.png"));
        collectBonusPrize(game);
    }
}

TEST_F(BonusGame, TheWheelOfFortuneAdvertisesOnlyWithALinkAndStopsByItself) {
    // The same link is set for both platforms, but the badge and its text may appear for "gp"
    // alone.
    for (const std::string platform : {"other", "gp"}) {
        Screens::current().setWheelPromoParams(platform, "com.example.other", "TRY IT");
        openBonusGame(game, kBonusGameWheelOfFortune, 0);
        game.wait(7);
        EXPECT_EQ(game.shows("available-googleplay.png"), platform == "gp");
        EXPECT_EQ(game.shows("TRY IT"), platform == "gp");
        game.tap("wheel-of-fortune/button.png");
        // Nothing is tapped between the wheel's button and this wait, so the wheel has to come to
        // rest unaided.
        game.waitFor("Collect");
        game.wait(4);
        collectBonusPrize(game);
    }
}

// The narrowest frame leaves the least room beside the wheel. Its gilded rim keeps within 0.95 of the picture's half
// width, and the rest is shadow.
TEST(WheelOfFortune, ItsStoreBadgeStandsClearOfTheWheelAndOnTheScreen) {
    constexpr Size kFrame{1024, 768};
    Game game{{.frame = kFrame}};
    Screens::current().setWheelPromoParams("gp", "com.example.other", "");
    openBonusGame(game, kBonusGameWheelOfFortune, 0);
    game.wait(7);

    const Node& wheel = game.waitFor("wheel-of-fortune/back.png");
    const Vec2 hub = wheel.toWorld(wheel.center());
    // Measured in world coordinates from the hub to the middle of the picture's left edge, so the
    // wheel's scale is included.
    const float rim = 0.95f * (wheel.toWorld({0, wheel.height() / 2}) - hub).length();
    const auto& badge = static_cast<const Sprite&>(game.waitFor("available-googleplay.png"));
    // The picture's content and the button's touch area are checked separately, as either could
    // reach over the wheel alone.
    const Rect ink = badge.toWorldTransform().enclose(Engine::frames().find(badge.name())->content);
    const Node& button = *badge.parent();
    const Rect taps = button.toWorldTransform().enclose({{}, button.size()});

    for (const Rect& area : {ink, taps}) {
        // Clamping the hub into the rectangle gives the rectangle's nearest point. For a hub at
        // (400, 300) and an area from (700, 500) to (900, 600) that is (700, 500), about 361 away.
        // A hub inside the area gives 0 and fails.
        const Vec2 nearest{std::clamp(hub.x, area.left(), area.right()), std::clamp(hub.y, area.bottom(), area.top())};
        EXPECT_GT((nearest - hub).length(), rim);
        EXPECT_LE(area.right(), kFrame.width);
    }
}

// With a base of 5 the plain sectors hold 10, 20 and 30 coins, among others.
TEST_F(BonusGame, TheJackpotWheelPaysTheSectorUnderItsPointerOnEveryLevel) {
    // Coins and exit code by the picture on the sector. The royal tier equals the whole amount
    // from setJackpot, and 90,000 is that amount divided by its standard divisor of 100.
    const std::map<std::string, std::pair<std::int64_t, int>> tiers{
        {"wheel-of-fortune/item-jackpot.png", {90'000, kBonusExitJackpot}},
        {"wheel-of-fortune/item-jackpot-huge.png", {9'000, kBonusExitJackpotHuge}},
        {"wheel-of-fortune/item-jackpot-royal.png", {9'000'000, kBonusExitJackpotRoyal}}};

    // Where each spin is made to end, by holding the wheel there.
    const std::vector<std::vector<int>> games{{1}, {8}, {0, 16}, {0, 8, 16}};
    std::set<int> exitCodes;
    for (const std::vector<int>& stops : games) {
        setJackpot(DealJackpotStruct::kTypeRoyal, 5); // each reply of the backend withdraws it
        openBonusGame(game, kBonusGameJackpot, 1, {}, &machine);
        Node& wheel = *game.find("wheel-of-fortune/back.png");
        // What a sector does depends on the level: 8 is the last stop of the second game, yet the
        // fourth game spins again after it.
        for (const int sector : stops) {
            const Node& button = *game.find("button-jackpot.png")->parent();
            // The button is animated between spins, so it is tapped once it is back at full size
            // and at rest.
            game.waitUntil("the button", [&] { return button.scale() == 1 && !button.hasActions(); });
            game.tap(button);
            while (game.find<PrizeWheelNode>()->hasTimer("doSpinRotation")) {
                // Set anew before every step, as the spin's own timer keeps turning the wheel.
                // Sector 0 stands under the pointer at 270 degrees, and each further one needs
                // kSectorDegrees less.
                wheel.setRotation(270 - static_cast<float>(sector) * PrizeWheelNode::kSectorDegrees);
                game.step();
            }
        }
        playBonusGame(game);

        const auto* item = dynamic_cast<const Sprite*>(&labelUnderPointer());
        // A label that is no Sprite is a plain amount, which the first game's stop on sector 1
        // makes 20 coins. An unlisted picture makes at() throw.
        const auto [coins, exitCode] = item ? tiers.at(item->name()) : std::pair<std::int64_t, int>{20, 1001};
        EXPECT_EQ(shownPrize().amount, coins);
        EXPECT_EQ(std::stoi(report()["bgcjpid"]), exitCode);
        exitCodes.insert(exitCode);
        collectBonusPrize(game);
    }
    // Four games must end with four different codes, so no tier can stand in for another.
    EXPECT_EQ(exitCodes.size(), games.size());
}

// Relies on setJackpot not having been called in this process, since the jackpot manager is shared
// by everything in it.
TEST_F(BonusGame, AMachineWithoutAJackpotPaysAConsolation) {
    openBonusGame(game, kBonusGameJackpot, 1, {}, &machine);
    playBonusGame(game);
    EXPECT_FALSE(game.find<PrizeWheelNode>());
    EXPECT_FALSE(game.shows("Double"));
    EXPECT_EQ(report()["bgcjpid"], "999");
    EXPECT_GE(shownPrize().amount, 5'000'000);
    EXPECT_EQ(shownPrize().amount % 1'000'000, 0);
}

TEST_F(BonusGame, MusicStopsWhenTheSceneIsReplacedInMidGame) {
    setJackpot(DealJackpotStruct::kTypeStandard, 5'000);
    openBonusGame(game, kBonusGameJackpot, 1, {}, &machine);
    EXPECT_TRUE(game.audio->music.find("std-music6") != std::string::npos);
    // The wheel is never spun, so the music has to end with the scene and not with the game.
    SceneManager::manager().runSceneDisconnect();
    game.wait(1);
    EXPECT_FALSE(game.audio->isMusicPlaying());
}

// Answers an empty image when the file cannot be read.
Image packagedPicture(const std::string& name) {
    const std::optional<std::string> file = Engine::files().read(name);
    return file ? decodePicture(*file, {}) : Image{};
}

// The cases' bonus game lays its panels over the room where the double-up game has its title: the title belongs to
// the double-up game alone.
TEST(CasesBonusGame, ItsRoomIsTheDoubleUpRoomWithoutTheTitle) {
    Game game;
    const std::string set = CfgGameplay::getGameplaySetId(kGameplayDontasco);
    const Image bonus = packagedPicture(set + "/background.bonus.jpg");
    const Image doubleUp = packagedPicture(set + "/background.double.jpg");
    ASSERT_EQ(bonus.size, doubleUp.size);
    // Two missing pictures would have equal sizes, so the area is checked too.
    ASSERT_GT(bonus.size.area(), 0);

    // The title's band, and the blocks of the picture's coding that it touches.
    constexpr int kBandTop = 144;
    // Exclusive: the band is rows 144 to 303.
    constexpr int kBandBottom = 304;
    int inBand = 0;
    int elsewhere = 0;
    for (int y = 0; y < bonus.size.height; ++y) {
        for (int x = 0; x < bonus.size.width; ++x) {
            // Compares three colour channels and lets each differ by up to 8, which leaves room
            // for the loss in JPEG coding: 10 and 18 are alike, 10 and 19 are not.
            const bool isAlike = std::equal(bonus.at(x, y), bonus.at(x, y) + 3, doubleUp.at(x, y),
                                            [](int a, int b) { return std::abs(a - b) <= 8; });
            if (!isAlike) ++(y >= kBandTop && y < kBandBottom ? inBand : elsewhere);
        }
    }
    // The band must differ by more than ten full rows of pixels, which shows that the title is
    // gone, while no pixel outside it may differ.
    EXPECT_GT(inBand, bonus.size.width * 10);
    EXPECT_EQ(elsewhere, 0);
}

} // namespace
