#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/GameIds.h"
#include "app/GameplayUI_Overlayer.h"
#include "engine/Color.h"
#include "engine/Geometry.h"

enum kWinLinePathAnimation : int {
    kWinLinePathNone = 0,
    kWinLinePathTintCycle = 1,
    kWinLinePathLineColor = 2,
};

enum kCardStyle : int {
    kCardStyleStandard = 0,
    kCardStyleDrelvin = 1,
    kCardStyleOskavir = 2,
};

// Any other value eases out too.
enum kSpinEaseType : int {
    kSpinEaseOut = 0,
    kSpinEaseInOut = 1,
    kSpinEaseOutEven = 2,     // every reel the same short way
    kSpinEasePlain = 3,       // without the closing bounce
    kSpinEaseOutWithRuns = 4, // over a strip of symbols in runs of one to five
};

// How the open machine looks and sounds. Its screen resets the record, its definition overwrites what differs, and the
// values stay after the screen has closed. Times are in seconds; an empty sound name is silence.
struct GameplayUI {
    static GameplayUI& I();

    void initDefaults(kGameplayId id);

    // Drawn anew at every call.
    int slotMachineSpinLengthIconCounts() const;
    int slotMachineSpinLengthIconBetweenCols() const;

    kGameplayId gameplayId = kGameplayUndefined;

    std::string fontName = "fonts/basic-white.fnt";
    float labelScale = 0.78f;
    Color labelColor = kWhite;
    kCardStyle cardStyle = kCardStyleStandard;

    Size iconSize{160, 160};
    float iconSpacingX = 16;
    float iconSpacingY = 0;
    Size slotMachineSize{884, 480};
    Size slotMachineAreaSize{884, 480}; // what the scene fits between its bars
    Vec2 slotMachineOffset;

    float spinColumnDelay = 0;
    float spinTimePerIcon = 0.066f;
    int spinLengthIconsMin = 9;
    int spinLengthIconsMax = 15;
    int spinLengthBetweenColsMin = 3;
    int spinLengthBetweenColsMax = 7;
    kSpinEaseType spinEaseType = kSpinEaseOut;
    std::array<int, 6> columnSpinReversed{};

    kWinLinePathAnimation tuneIntA = kWinLinePathLineColor; // a winning cell's frame and the win value's back
    kWinLinePathAnimation tuneIntB = kWinLinePathLineColor; // the connectors
    Size winDimLayerSize;                                   // empty for no layer
    Color winDimLayerColor = kBlack.withAlpha(200);
    std::uint8_t winIconsOpacity = 255;
    float winIconsScale = 1;
    bool showLinesSelection = true;
    float autoSpinDelayNoWin = 0.7f;
    float autoSpinDelayAfterWin = 0.7f;

    std::vector<GameplayUI_Overlayer> overlayers;
    bool showPersonOnBigWin = false;
    int bigWinMinInterval = 30;
    int fireworksCount = 30;
    float magicParticlesDensity = 60;
    float themedFlyObjectChance = 0;
    std::string themedFlyObjectSprite;
    int launchInfoCount = 0;
    bool showSnow = false;

    std::string soundClickOnButton = "std-click-button";
    std::string soundClickOnPaytableButton = "std-click-button-paytable";
    std::string soundBoostUse = "std-boost-use-v0";
    std::string soundBoostCoinsInc = "std-show-winline-v0";
    std::string soundFlyObjectDidArrive = "std-fly-did-arrive";
    std::string soundDidUnlockGameplay = "std-show-reward";
    std::string soundShowReward = "std-show-reward";
    std::string soundShowRewardBigWin = "std-show-reward-bigwin";
    std::string soundShowRewardLevelUp = "std-show-reward-levelup";
    std::string soundShowRewardLose = "std-show-reward-lose";
    std::string soundShowRewardUnlock = "std-show-reward-unlock";
    std::string soundShowRewardFreeSpins = "std-show-reward-freespins";
    std::string soundShowRewardAnyCurrency = "std-show-reward-anycurrency";
    std::string soundPokerCardDoTurn = "std-poker-card-flip";
    std::string soundSlideObject = "std-slide";
    std::string soundBonusMoneyTick = "std-show-reward-unlock";

    std::string soundBackgroundLoop;
    std::string soundGameplayLaunched;
    std::string musicAutoSpin;
    std::string soundSpinStart = "std-sm-spin-start-v0";
    std::string soundSpinStartAlt;
    std::string soundSpinStopOneColumn = "std-sm-spin-stop-reel-v0";

    // These four may hold a "%d" for the number of such columns so far in the spin.
    std::string soundSpinStopColumnWithBonus = "std-sm-spin-stop-reel-bonus-v0";
    std::string soundSpinStopColumnWithScatter;
    std::string soundSpinStopColumnWithWild;
    std::string soundSpinStopColumnWithJackpot = "std-sm-spin-stop-reel-jackpot-v0";

    std::string soundFxScaleByWave = "std-magic-v0";
    std::string soundClickOnSlotMachineControlButton = "std-click-button";
    std::string soundClickOnDoubleWinButton = "std-click-button-double-win-v0";
    std::string soundShowWinLine = "std-show-winline-v0";
    std::string soundShowWinLinesAfterAll;
    std::string soundDoubleGameGood = "std-double-good";
    std::string soundDoubleGameBad = "std-double-bad";
    std::string soundShowPersonBigWin = "std-slide";
    std::string soundPushRight;
    std::string soundPushRightComplete;
    std::string soundCascadeRemoveIteration;
    std::string soundCascadeComplete;
};
