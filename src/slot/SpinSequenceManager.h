#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/UserMoney.h"
#include "slot/LastSpinEventParamsStruct.h"
#include "slot/PaylineMatcher.h"
#include "slot/SequenceGenParams.h"
#include "slot/ServerWinSequenceStruct.h"
#include "slot/SymbolDrawer.h"
#include "slot/SymbolPlacer.h"
#include "slot/WinEvaluator.h"

class ModelLevel;
enum kGameplayId : int;

// Makes the outcome of every spin. It first decides whether the step is to win, then draws grids until one agrees or
// the attempts run out. The backend steers it with parameters, a symbol pool of its own and forced outcomes. Nothing is
// credited here. The order of the random draws is part of the odds, and of every replay from a seed.
class SpinSequenceManager {
public:
    // A chain ends at this step even if it still wins, so that no pool of symbols keeps the reels turning for ever.
    static constexpr int kMaxChainSteps = 50;

    static SpinSequenceManager& manager();

    void init();
    void resetManagerData() { init(); }
    // Forgets the last machine and, given a model, draws its opening grid.
    void newGameplayLaunched(ModelLevel* model);

    void setSequenceGenParams(const SequenceGenParams& newParams) { params = newParams; }

    // A new spin, or the next step of a chain that is still open. The result is the model's `state_lastSpin`.
    void generateNextState(ModelLevel& model, bool isNewSpin);
    // Decides whether the step is to win.
    bool generateSequenceWinParams(const ModelLevel& model);
    // The model's last-spin record with the wins of its grid added.
    LastSpinEventParamsStruct checkWinStates(ModelLevel& model, bool isNewSpin);

    // Once for each chain: moves the winning and losing streaks.
    void fixUserDidWinCoins(UserMoney win);
    // Now and then the reels spin for longer, to build suspense.
    bool isShouldExecLongSpin();
    // A symbol for a spinning reel to show on its way.
    SymbolId getNextRandomSymbolId(const ModelLevel& model);
    // Forces the grid of the next step, row by row from the bottom.
    void setNextVerboseSequence(std::string sequence) { nextVerboseSequence = std::move(sequence); }

    int getSpinsTotal() const { return spinsTotal; }
    int getHighBetSpinsTotal() const { return highBetSpinsTotal; }
    int getSpinsInGameplay() const { return spinsInGameplay; }
    int getHighBetSpinsInGameplay() const { return highBetSpinsInGameplay; }

    // While its id is above 0, the backend's symbols stand in for the machine's pool.
    void setServerSpinSequence(kGameplayId gameplayId, int sequenceId, std::string symbols);
    int getServerSpinSequenceId(kGameplayId gameplayId) const;

    void serverWinSequences_addRule(const ServerWinSequenceStruct& rule);
    void serverWinSequences_removeRuleBySequenceIndex(int index) { serverWinRules.erase(index); }
    void serverWinSequences_resetRules() { serverWinRules.clear(); }
    std::string serverWinSequences_getActiveIdsForServerSync() const;
    // Makes the rule that is due the current one, for a single step.
    void serverWinSequences_generateNextState(bool isNewSpin);
    // An empty record when the last step had none.
    const ServerWinSequenceStruct& serverWinSequences_getCurrent() const { return currentServerWinSequence; }

private:
    struct ServerSpinSequence {
        kGameplayId gameplayId{};
        int id = 0;
        std::string symbols;
    };

    // How a grid's wins end the step.
    struct Closing {
        bool isChainClosed = false;
        bool isBoosted = false;
        bool isBigWin = false;
        bool hasHiddenMagic = false;
    };

    SpinSequenceManager() { init(); }

    bool decideWin(const ModelLevel& model, UserMoney betMax);
    float winChanceFor(const ModelLevel& model, UserMoney betMax) const;
    void countStep(const ModelLevel& model);
    SymbolPlacer::Plan planSpecialSymbols(bool isOpeningGrid) const;
    int drawUntilAccepted(ModelLevel& model, const SymbolPlacer::Plan& plan, bool isNewSpin);
    bool isAcceptable(UserMoney win) const;
    // Settles what the wins add of the game's own, and lets the machine cover cells with hidden magic.
    Closing close(ModelLevel& model, const WinEvaluator::Wins& wins);
    // Adds the wins to the record of the step, which holds its stake and what the chain has won so far.
    void writeUp(const WinEvaluator& evaluator, const WinEvaluator::Wins& wins, const Closing& closing,
                 LastSpinEventParamsStruct& record) const;
    bool isBigWin(UserMoney totalWin, UserMoney totalBet) const;
    // Built again only when the machine's paytable or paylines change.
    const PaylineMatcher& matcherFor(const ModelLevel& model);
    std::string_view poolFor(const ModelLevel& model) const;

    // These count steps, the opening grid among them.
    int spinsTotal;
    int highBetSpinsTotal;
    int spinsInGameplay;
    int highBetSpinsInGameplay;

    // Early in a session, the values of `spinsTotal` at which these are set up for certain.
    int bonusForcedAtSpin;
    int scatterForcedAtSpin;

    int longSpinCounter;
    bool isLongSpinArmed;
    int winStreak;
    int loseStreak;

    SequenceGenParams params;
    SequenceWinParams winParams;
    UserMoney maxWinCoins; // Zero is no limit.
    std::string nextVerboseSequence;
    std::int64_t lastBigWinTime;
    std::int64_t pendingBigWinTime; // Of the attempt under way.
    UserMoney maxAllowTotalBet;     // Of the step under way.
    SymbolDrawer drawer;
    std::optional<PaylineMatcher> matcher;
    WinEvaluator::Wins attemptWins; // Kept for the room it has made.

    ServerSpinSequence serverSpinSequence;
    std::map<int, ServerWinSequenceStruct> serverWinRules;
    ServerWinSequenceStruct currentServerWinSequence;
};
