#pragma once

#include <string>
#include <vector>

#include "app/GameIds.h"
#include "core/UserCurrency.h"
#include "engine/Node.h"

class BonusGameEventsProtocol;
class BottomBarInBonusGameNode;
class ModelLevel;

// The base of every bonus game. A game fills in the fields below in its constructor, lists its sheets and sounds in
// `buildLoaderTasks`, builds itself in `initializeAfterAppear`, gathers its prize through the `reward_` operations and
// ends with `doUserRewardAndCloseGame`. Its children stand around its position, the middle of an area of 960 x 480.
class BonusGameDummyNode : public Node {
public:
    bool isWithBars() const { return withBars; }
    const std::string& getBackground() const { return background; }

    virtual std::vector<std::string> buildLoaderTasks() const { return {}; }
    // Once the tasks have run. The game starts a moment later.
    virtual void initialize(BonusGameEventsProtocol* events, ModelLevel* machine, int startMultiplier);

    // Ends a game that has been won and goes before its end. Its rest is played out unseen from where it stands, even
    // before its start, with the draws that it would have had, and the prize goes to `events` as at the end. Nothing
    // is drawn or played. A game that has ended already is left as it is.
    void finishUnseen(BonusGameEventsProtocol* events, ModelLevel* machine);

protected:
    // Takes up the deal that boosts this game, so the game's own constructor may already draw prizes.
    explicit BonusGameDummyNode(kBonusGameId id);

    // An override of either calls the base's first.
    virtual void initializeAfterAppear();
    void onDiscard() override;

    virtual void doUserRewardAndCloseGame();
    virtual void doUserRewardAndCloseGame_jackpotWins(int exitCode, kGameplayId gameplayId);

    // Brings the game to its end from where it stands: what is due from moves under way, and then the moves that
    // are left, drawn as the player's would be. Only the reward changes; the game may not have started.
    virtual void playRestUnseen() = 0;
    bool isPlayedUnseen() const { return isUnseen; }

    void setIsAllowUserAction(bool isAllowed) { allowUserAction = isAllowed; }
    bool isAllowUserAction() const { return allowUserAction; }

    // One to ten tenths of the game's base value.
    UserMoney drawRandomTenth() const;

    // The bar follows each of these, unless the game is played unseen. The coins that they gather go to the scene as
    // well; a prize that is set, such as the sector under a wheel's pointer, is the player's only at the end.
    void reward_incCoins(const UserMoney& coins);
    void reward_multiplyCoins(double factor);
    void reward_set(const UserCurrency& currency);
    const UserCurrency& getReward() const { return reward; }

    void showCompleteDotBacks(int count);
    void showCompletedDot(int number); // from 1
    void resetCompleteDots();

    void playSound_GameStart();
    void playSound_GameEnd();

    BottomBarInBonusGameNode* bar() const;
    bool hasModel() const { return model != nullptr; }

    const kBonusGameId bonusGameId;
    bool withBars = true;
    std::string background; // empty keeps the scene's
    std::string rulesText;
    std::string bgMusic;
    std::string loopEffect;
    std::string startEffect;
    std::string endEffect;
    ModelLevel* model = nullptr; // the open machine's, if there is one

private:
    void stopLastingSounds();
    void tellCoinsGathered() const;

    BonusGameEventsProtocol* protocol = nullptr;
    int multiplier = 0;
    bool allowUserAction = false;
    UserCurrency reward;
    unsigned loopEffectId = 0;
    bool isMusicPlaying = false;
    bool isUnseen = false;
    bool hasEnded = false;
};
