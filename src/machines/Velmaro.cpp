// Velmaro: five reels and 24 lines that pay from either side, with no wild and no free spins.

#include "app/GameplayUI.h"
#include "machines/Machines.h"

namespace {

using enum SymbolAnimation::kIntroType;

// Lays one shared run of frames over the still picture the caller names, so the win recipes below
// differ in icon and sound alone. A change to the script or the 0.04 reaches all eight.
constexpr AnimationRecipe glow(const char* icon) {
    return frames("gameplay/anim-win-effect/f%02d.png", "87-136;*:10;", 0.04f).over(icon);
}

// The sound goes by rank: 8, 7 and 6 name the v2 sound, 5, 4 and 3 the v1, while 2 and 1 name
// none.
constexpr auto kWin8 = glow("gameplay/slot-icon-108.png").sound("velmaro-sm-win-v2");
constexpr auto kWin7 = glow("gameplay/slot-icon-107.png").sound("velmaro-sm-win-v2");
constexpr auto kWin6 = glow("gameplay/slot-icon-106.png").sound("velmaro-sm-win-v2");
constexpr auto kWin5 = glow("gameplay/slot-icon-105.png").sound("velmaro-sm-win-v1");
constexpr auto kWin4 = glow("gameplay/slot-icon-104.png").sound("velmaro-sm-win-v1");
constexpr auto kWin3 = glow("gameplay/slot-icon-103.png").sound("velmaro-sm-win-v1");
constexpr auto kWin2 = glow("gameplay/slot-icon-102.png");
constexpr auto kWin1 = glow("gameplay/slot-icon-101.png");
// Shared by the three bonus rules, so they look and sound alike whatever their count. The script
// lists frames 21 to 27 ahead of 0 to 20.
constexpr auto kBonus = frames("gameplay/anim-bonus/f%02d.png", "21-27;0-20", 0.05f)
                            .times(2)
                            .intro(kIntroPopToCluster)
                            .sound("std-show-reward-levelup");

// The weights add up to 95, so they can't be read as percentages. B has weight 0 and no row in
// kPays; its reward is set in kBonusRules.
constexpr MachineDefinition::Symbol kSymbols[] = {
    {.id = '1', .icon = "101", .maxCount = 5, .weight = 17},
    {.id = '2', .icon = "102", .maxCount = 5, .weight = 16},
    {.id = '3', .icon = "103", .maxCount = 5, .weight = 15},
    {.id = '4', .icon = "104", .maxCount = 5, .weight = 14},
    {.id = '5', .icon = "105", .maxCount = 5, .weight = 13},
    {.id = '6', .icon = "106", .maxCount = 5, .weight = 12},
    {.id = '7', .icon = "107", .maxCount = 5, .weight = 5},
    {.id = '8', .icon = "108", .maxCount = 5, .weight = 3},
    // Special symbols.
    {.id = 'B', .icon = "203", .maxCount = 5, .weight = 0},
};

// Pay runs against weight: five of 8 bring 1000 at weight 3, five of 1 bring 10 at weight 17. A
// change to either table shifts that balance.
constexpr MachineDefinition::Pay kPays[] = {
    {.id = '8', .x5 = 1000, .x4 = 400, .x3 = 100, .animation = kWin8},
    {.id = '7', .x5 = 500, .x4 = 200, .x3 = 50, .animation = kWin7},
    {.id = '6', .x5 = 400, .x4 = 100, .x3 = 30, .animation = kWin6},
    {.id = '5', .x5 = 200, .x4 = 50, .x3 = 20, .animation = kWin5},
    {.id = '4', .x5 = 100, .x4 = 30, .x3 = 10, .animation = kWin4},
    {.id = '3', .x5 = 50, .x4 = 10, .x3 = 5, .animation = kWin3},
    {.id = '2', .x5 = 20, .x4 = 5, .x3 = 3, .animation = kWin2},
    {.id = '1', .x5 = 10, .x4 = 3, .x3 = 2, .animation = kWin1},
};

// Picks and level both rise with the count, from 3 picks at level 1 to 10 at level 3. Two symbols
// or fewer have no row.
constexpr MachineDefinition::BonusRule kBonusRules[] = {
    {.count = 5, .picks = 10, .level = 3, .animation = kBonus},
    {.count = 4, .picks = 5, .level = 2, .animation = kBonus},
    {.count = 3, .picks = 3, .level = 1, .animation = kBonus},
};

void present(GameplayUI& ui) {
    ui.cardStyle = kCardStyleDrelvin;
    ui.iconSize = {148, 148};
    ui.iconSpacingX = 8;
    ui.slotMachineSize = {800, 520};
    ui.slotMachineAreaSize = {1100, 520};
    ui.slotMachineOffset = {0, -20};
    ui.spinTimePerIcon = 0.1f;
    ui.spinLengthIconsMin = 10;
    ui.spinLengthBetweenColsMin = 2;
    ui.spinLengthBetweenColsMax = 5;
    // Five columns and three rows of 148 make 740 by 444, with the spacing of 8 left out, so this
    // has to follow iconSize.
    ui.winDimLayerSize = {740, 444};
    ui.winDimLayerColor = {0, 39, 45, 200};
    ui.showSnow = true;

    // The assignment replaces the whole list. The first picture is still and so has no script.
    ui.overlayers = {
        {.image = "gameplay/slot-overlayer1.png"},
        {.image = "gameplay/anim-overlayer-logo/f%02d.png",
         .offset = {0, 276},
         .scale = 1.11f,
         .framesScript = "4-23;4:100;"},
        {.image = "gameplay/anim-overlayer-person/f%02d.png",
         .offset = {440, -30},
         .scale = 1.11f,
         .framesScript = "0-33;"},
        {.image = "gameplay/anim-fire/f%02d.png",
         .offset = {-560, -270},
         .scale = 1.11f,
         .framesScript = "0-10;",
         .frameDelay = 0.033f},
    };

    ui.soundBackgroundLoop = "velmaro-main-back";
    ui.musicAutoSpin = "std-music3";
    ui.soundSpinStart = "std-sm-spin-start-v4";
}

} // namespace

// constinit makes the compiler reject an initializer that would need to run at startup, so the
// definition is ready before dynamic initialization in other files. The designated fields must
// keep the order in which MachineDefinition declares them.
constinit const MachineDefinition kVelmaroMachine{
    .columns = 5,
    .rows = 3,
    .lines = 24,
    .symbols = kSymbols,
    .pays = kPays,
    .paysBothWays = true,
    .bonusRules = kBonusRules,
    .bonusGame = kBonusGameVelmaro,
    .doubleGame = kDoubleGameCardMatch,
    .experience = kPulse,
    .spriteBatches = 2,
    .paytablePages = 7,
    .present = present,
};
