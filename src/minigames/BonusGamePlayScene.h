#pragma once

#include <cstdint>

#include "minigames/BonusGameEventsProtocol.h"
#include "scenes/DummyScene.h"

class BonusGameDummyNode;
class RewardNotificationNode;
struct RewardResultStruct;

// The pushed scene that one bonus game is played on. It loads the game, and when the game has ended it reports the
// result, has the bar multiply the prize and presents it. Collecting the prize closes the scene.
class BonusGamePlayScene : public DummyScene, public BonusGameEventsProtocol {
public:
    // `machine` is the open machine's model, if there is one. A multiplier of 0 is neither shown nor applied. A game
    // that is left before its end, whether won or bought, is played out unseen from where it stands, paid and reported
    // as at its end; a bought game's price and the experience that buying it gave stay spent and given. The game stays
    // kept as `keptAs` until its prize is reported and owed, a bought one with the coins that it has gathered.
    static Ref<BonusGamePlayScene> createScene(kBonusGameId id, ModelLevel* machine, int multiplier,
                                               const UserCurrency& pricePaid, std::int64_t experienceGiven,
                                               int keptAs = 0);

    BonusGamePlayScene(kBonusGameId id, ModelLevel* machine, int multiplier, const UserCurrency& pricePaid,
                       std::int64_t experienceGiven, int keptAs);

    void doUserRewardAndExit(const UserCurrency& reward, int exitCode, kGameplayId gameplayId) override;
    BottomBarInBonusGameNode* objBottomBarBonusGame() override;
    void onCoinsGathered(const UserMoney& coins) override;

private:
    void onCreate() override;
    void onEnter() override;
    void onDiscard() override;
    void Loader_finalize() override;

    void addGame(const Ref<BonusGameDummyNode>& game);
    void leaveWithoutGame();
    void changeBackground(const std::string& name);

    void onCounted(const UserCurrency& total, int exitCode);
    RewardParamsStruct createPopup(const UserCurrency& shown, const UserCurrency& credited);
    bool clickOnDoubleReward(RewardNotificationNode* popup, const RewardResultStruct& result);
    bool clickOnContinue();

    kBonusGameId bonusGameId;
    ModelLevel* machine;
    int multiplier;
    UserCurrency pricePaid;
    std::int64_t experienceGiven;
    int keptAs;

    Weak<Sprite> background;
    BonusGameDummyNode* bonusGameNode = nullptr;
    bool isPrizeDue = true; // until the game has ended
    bool isGoing = false;   // and shows nothing more
    UserCurrency owed;      // the prize, owed in the wallet until a popup has it
};
