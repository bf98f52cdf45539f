#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/UserMoney.h"
#include "engine/Node.h"
#include "slot/SymbolId.h"

enum kBoostType : int;
enum kSpecialWinAction : int;
class GameEventsProtocol;
class ModelLevel;
class RewardNotificationNode;
class SlotMachineIconNode;
class SlotMachineLineNode;
class SMWinLineConnectorNode;
struct RewardResultStruct;
struct SlotSpecialRuleStruct;
struct SlotWinSpecialStruct;
struct SlotWinLineStruct;
struct SymbolAnimation;

// The machine on screen: its reels behind a window, its decoration, and the show that follows every spin.
//
// The show is a chain of steps. Each presents one thing from the model's last spin, takes it off the record and calls
// `autoExecuteOnShowLastWinState_startToShow`, which picks the next from what is left: the special wins, the payment,
// all lines at once, line after line, and then the next step of a chain, the next auto-spin or the lines again.
class SlotMachineNode : public Node {
public:
    enum State : int {
        kStateIdle = 0,
        kStateSpinning = 1,
        kStateShowingSpecial = 2,
        kStateShowingAllLines = 3,
        kStateShowingOneLine = 4,
    };

    static Ref<SlotMachineNode> create(GameEventsProtocol* events);

    // From the view's centre to the lower-left corner of a reel.
    static Vec2 getLinePosition(const ModelLevel& model, int column);
    // The middle of a cell in the view.
    Vec2 getCellPosition(int column, int row) const;
    Node* getOverlayerSpriteByIndex(int index) const;
    State getState() const { return state; }

    void startSpinAnimation();
    void closeLastSpinAnimationIfRequired();
    void muteAllSoundsIfAllowOnThisWinsShows();
    // The player is leaving: ends the show for good, and gives unseen what the spin has won and the show has not given
    // yet, once, as the show would have: the boost and its token, experience, the collection item, free spins, the
    // coins, and a jackpot whose wheel has not opened.
    void abandonSpin();

    void redrawCurrentIconsStates();
    // A preview of the lines that are being played.
    void drawLinesSelection();
    void clearLinesSelection() { linesSelection.remove(); }

private:
    enum kFxAnimationType : int { kFxNone = 0, kFxScaleWave = 1, kFxPushRightDone = 2 };
    enum kLayer : int {
        kLayerDim = 90,
        kLayerReels = 100,
        kLayerConnector = 200,
        kLayerWinBacks = 300,
        kLayerWinIcons = 301,
        kLayerWinFrames = 302,
        kLayerLinesSelection = 350,
        kLayerOverlays = 400,
    };

    using Icons = std::vector<SlotMachineIconNode*>;

    // Darkens the reels under what the layer shows next. It is no dialog: the back key goes past it.
    static void dimReels(Node* layer, bool animated, int opacity);

    // A cell that is hidden while its copy celebrates above the lines.
    struct WinIcon {
        Weak<Node> cell;
        Weak<SlotMachineIconNode> copy;
    };

    // What the spin is to give, as decided when it starts: by the time a player who has left is settled, the machine's
    // managers may be another machine's.
    struct Decided {
        UserMoney win; // with the boost that the show applies, and owed in the wallet until it is paid
        kBoostType boost;
        std::int64_t experiencePerSymbol = 0;
        std::int64_t experienceOwed = 0; // of experience symbols whose stars have not flown, owed to the level
        std::string itemFound;           // the report of a collection item
    };

    // How far the special at the front of the record has gone while it is shown. It is back to the first as the special
    // leaves the record.
    enum class FrontSpecial : int {
        kCelebrating, // nothing given yet
        kPresented,   // its popup is up and holds what it shows: a bonus game's points, free spins
        kOpened,      // its bonus game or jackpot wheel is a scene of its own, which settles it
        kSettled,     // it has given what it owes
    };

    // A bonus game or jackpot wheel of the record, and the id by which `KeptBonusGames` keeps it until its scene takes
    // it over or it is settled unseen. They are in the order of their specials.
    struct KeptGame {
        kSpecialWinAction action;
        int id;
    };

    // When, in seconds, a winning symbol's animation and its sound begin.
    struct IntroCues {
        float show = 0;
        float sound = 0;
    };

    void initialize();
    void addOverlays();
    Icons getVisibleIcons() const;
    bool isShowingWin() const { return state > kStateSpinning; }

    std::vector<int> drawSpinLengths() const;
    int countOffersInColumn(int column) const;
    void fireCheckSpinAnimationComplete();
    void disableAllLinesHighlights();

    void fxAnimation_playAnimationWithDelay(kFxAnimationType type, float seconds);
    void fxAnimation_cancelLastAnimation();
    void fxAnimation_playAnimation();

    // SlotMachineNode_WinShow.cpp
    void autoExecuteOnShowLastWinState_startToShow();
    bool autoExecuteOnShowLastWinState_startToShow_winRule_allWinLinesAtOnce();
    bool autoExecuteOnShowLastWinState_startToShow_winRule();
    bool autoExecuteOnShowLastWinState_postLogic_forSlotMachinePushRightOnWinType();
    bool autoExecuteOnShowLastWinState_postLogic_forSlotMachineCascadeType();
    void autoExecuteOnShowLastWinState_endShow();
    void autoExecuteOnShowLastWinState_endShow_andRunNextOne();
    void endStepAfter(float seconds);
    void decideSpin();
    void creditWin();
    bool finishChainIfOver();
    void continueChainAfter(float seconds);
    void awaitNextSpin();

    // SlotMachineNode_Specials.cpp
    bool autoExecuteOnShowLastWinState_startToShow_winSpecial();
    void autoExecuteOnShowLastWinState_startToShow_winSpecial_Experience(const Icons& icons);
    void autoExecuteOnShowLastWinState_startToShow_winSpecial_BoostApply();
    void autoExecuteOnShowLastWinState_startToShow_winSpecial_BoostApply_doLogic();
    void autoExecuteOnShowLastWinState_execSpecialLogic();
    float revealHiddenMagicSymbols();
    void presentFreeSpins(int count, int multiplier);
    void presentBonusGame(int points, int level);
    void presentBigWin();
    void presentCollectionItem();
    void keepFreeSpinsInFlight() const;
    // The experience of the rule's symbols, which is owed no more.
    std::int64_t takeOwedExperience(const SlotSpecialRuleStruct& rule);
    void settleUnshownSpecials();
    void settleUnopenedJackpots();
    void settleUnopenedBonusGames();
    void keepWonGames();
    // The id of the front special's game, which is kept no longer by this view.
    int takeFrontKeptGame();
    // Each goes from the settings in the save that reports it, so that an ended process neither loses it nor pays it
    // twice.
    void forgetFirstKeptGame(kSpecialWinAction action);
    void forgetKeptGames(kSpecialWinAction action);
    static void presentFreeSpinsWinsIfRequired();
    bool specialActionFreeSpinsDidComplete(RewardNotificationNode* popup, const RewardResultStruct& result);
    bool specialActionFreeSpinsDidDouble(RewardNotificationNode* popup, const RewardResultStruct& result);
    bool specialActionBonusGamesNeedToStartGame(RewardNotificationNode* popup, const RewardResultStruct& result);
    bool specialActionDefaultCloseAndContinue(RewardNotificationNode* popup, const RewardResultStruct& result);

    // SlotMachineNode_WinIcons.cpp
    void autoExecuteOnShowLastWinState_helpNodesPrepare();
    void autoExecuteOnShowLastWinState_helpNodesRelease();
    // The visible cells, column by column, that hold the special's symbol.
    Icons getSlotIconsListBySpecialRule(const SlotWinSpecialStruct& special) const;
    Icons getSlotIconsListBySymbol(SymbolId id) const;
    Icons getSlotIconsListByWinLine(const SlotWinLineStruct& win) const;
    // Answers how many seconds the animation takes.
    float winIconStartWinAnimation(UserMoney coins, SlotMachineIconNode* icon, const SymbolAnimation& animation,
                                   int line, int index, int count);
    IntroCues playIntro(Node* copy, const SymbolAnimation& animation, int index, int count);
    void playWinSound(const SymbolAnimation& animation);
    void winIconStopWinAnimationCurrentlyPlaying();

    GameEventsProtocol* protocol = nullptr;
    ModelLevel* model = nullptr;
    std::vector<SlotMachineLineNode*> columns;
    Weak<Node> linesSelection;
    State state = kStateIdle;
    kFxAnimationType pendingFx = kFxNone;

    Weak<Node> dimLayer;
    Weak<SMWinLineConnectorNode> connector;
    Weak<Node> winBacksLayer;
    Weak<Node> winIconsLayer;
    Weak<Node> winFramesLayer;
    std::vector<WinIcon> winIcons;

    int showCycle = 1;
    unsigned winSoundId = 0;
    bool isSoundsMuted = false;
    bool isAllLinesShown = false;
    bool hasSpun = false;      // the opening grid is no spin, and gives nothing however it is left
    bool isWinCredited = true; // likewise
    bool isAbandoned = false;
    FrontSpecial front = FrontSpecial::kCelebrating;
    int freeSpinsPresented = 0; // by the popup of the front special, doubled once the player has paid for it
    Decided decided{.boost = {}};
    std::vector<KeptGame> keptGames;
};
