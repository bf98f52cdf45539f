/*
 * Works out what each sector of a jackpot wheel holds and what a finished game pays.
 * getRewardForItemIndex reads the sector for the current level, and getPrizeOfItemIndex turns it
 * into coins and an exit code. levelUp changes what sectors 0, 8 and 16 hold, so a sector must be
 * read before the level is raised.
 */
#include "minigames/JackpotWheel.h"

#include <array>

#include "core/Helper.h"
#include "minigames/BonusGameEventsProtocol.h"
#include "minigames/PrizeWheelNode.h"
#include "slot/JackpotSimpleManager.h"

namespace {

using enum DealJackpotStruct::kType;

// What sectors 0, 8 and 16 hold, by the kind of the machine's jackpot and the level that the player has reached.
struct TierSectors {
    DealJackpotStruct::kType wheelKind;
    int level;
    std::array<DealJackpotStruct::kType, 3> tiers;
};

constexpr int kTierSectorSpacing = 8;
// Shares its value with "no tier", so isLevelUp is what tells a step up from plain coins.
constexpr DealJackpotStruct::kType kLevelUp = kTypeNone;

constexpr TierSectors kTierSectors[] = {
    {kTypeStandard, 1, {kTypeStandard, kTypeStandard, kTypeStandard}},
    {kTypeHuge, 1, {kLevelUp, kTypeStandard, kTypeStandard}},
    {kTypeHuge, 2, {kTypeStandard, kTypeHuge, kTypeStandard}},
    {kTypeRoyal, 1, {kLevelUp, kTypeStandard, kTypeStandard}},
    {kTypeRoyal, 2, {kTypeStandard, kLevelUp, kTypeHuge}},
    {kTypeRoyal, 3, {kTypeHuge, kTypeStandard, kTypeRoyal}},
};

// Indexed by the distance from kTypeStandard, so the order must follow that of the enum.
constexpr kBonusExitCode kTierExitCodes[] = {kBonusExitJackpot, kBonusExitJackpotHuge, kBonusExitJackpotRoyal};

constexpr int kLeastConsolation = 5; // millions of coins, as is the most
constexpr int kMostConsolation = 75;

} // namespace

JackpotWheel::JackpotWheel(kGameplayId machine) : jackpot(JackpotSimpleManager::manager().getJackpotRecord(machine)) {}

JackpotWheel::Sector JackpotWheel::getRewardForItemIndex(int index) const {
    for (const TierSectors& row : kTierSectors) {
        if (row.wheelKind != jackpot.type || row.level != tierLevel || index % kTierSectorSpacing != 0) continue;
        // On a royal machine at level 2, sector 8 gives entry 1, a step up, and sector 16 gives
        // entry 2, the huge tier. With three entries the index must stay below 24.
        const DealJackpotStruct::kType tier = row.tiers[index / kTierSectorSpacing];
        return {.isLevelUp = tier == kLevelUp, .tier = tier};
    }
    // Gives 2, 4, 6, 8 or 10 times the base amount. Sector 7 pays six times: 7 % 5 + 1 is 3,
    // doubled.
    return {.coins = UserMoney{jackpot.baseCoinAmount} * (2 * (index % 5 + 1))};
}

JackpotWheel::Prize JackpotWheel::getPrizeOfItemIndex(int index) const {
    const Sector sector = getRewardForItemIndex(index);
    // A step up would also pass this test and pay zero coins, so callers must rule it out first.
    if (sector.tier == kTypeNone) return {.coins = sector.coins, .exitCode = kBonusExitFirstSector + index};
    return {.coins = UserMoney{jackpot.getAmountOfTier(sector.tier)},
            .exitCode = kTierExitCodes[sector.tier - kTypeStandard]};
}

JackpotWheel::Prize JackpotWheel::getConsolation() {
    return {.coins = UserMoney{tarvol::Helper::getRandInt(kLeastConsolation, kMostConsolation) * 1'000'000},
            .exitCode = kBonusExitConsolation};
}

// Each level has fewer steps up than sectors, and the last has none, so the game ends.
JackpotWheel::Prize JackpotWheel::playUnseen(std::optional<int> sector) {
    if (!hasJackpot()) return getConsolation();
    const auto spin = [] { return tarvol::Helper::getRandInt(0, PrizeWheelNode::kSectorsCount - 1); };
    int index = sector ? *sector : spin();
    // The given sector counts for the first look only. On a royal machine at level 1, sector 0
    // raises the level to 2 and a new random spin follows.
    while (getRewardForItemIndex(index).isLevelUp) {
        levelUp();
        index = spin();
    }
    return getPrizeOfItemIndex(index);
}
