/*
 * Looks up a machine's constant definition by gameplay id, and works out the largest line count,
 * bonus level and bonus picks over the configured ids. The limits go through the same lookup, so a
 * machine left out of the switch is missing from both.
 */
#include "machines/Machines.h"

#include <algorithm>

#include "app/CfgGameplay.h"

const MachineDefinition* findMachine(kGameplayId id) {
    // The pointers lead to constants that live as long as the program, so callers never free them.
    switch (id) {
        case kGameplayQuenvath: return &kQuenvathMachine;
        case kGameplayDrovask: return &kDrovaskMachine;
        case kGameplayPellimar: return &kPellimarMachine;
        case kGameplayZindelo: return &kZindeloMachine;
        case kGameplayTarquell: return &kTarquellMachine;
        case kGameplayHollibrin: return &kHollibrinMachine;
        case kGameplayGravotte: return &kGravotteMachine;
        case kGameplayVelmaro: return &kVelmaroMachine;
        case kGameplayBramblo: return &kBrambloMachine;
        case kGameplayNusqeth: return &kNusqethMachine;
        case kGameplayGrevholm: return &kGrevholmMachine;
        case kGameplayPumbrel: return &kPumbrelMachine;
        case kGameplayJolvenna: return &kJolvennaMachine;
        case kGameplayOskavir: return &kOskavirMachine;
        case kGameplayRosquin: return &kRosquinMachine;
        case kGameplayDontasco: return &kDontascoMachine;
        case kGameplayTuttavel: return &kTuttavelMachine;
        case kGameplayYulbrand: return &kYulbrandMachine;
        case kGameplayHarpello: return &kHarpelloMachine;
        case kGameplayGyrolet: return &kGyroletMachine;
        case kGameplayTrapezzo: return &kTrapezzoMachine;
        case kGameplayElwenna: return &kElwennaMachine;
        case kGameplayRoarix: return &kRoarixMachine;
        case kGameplayGemmora: return &kGemmoraMachine;
        default: return nullptr;
    }
}

const MachineLimits& machineLimits() {
    // The lambda runs on the first call and its result is kept. The configured ids must be in
    // place by then, as later changes to them go unnoticed.
    static const MachineLimits limits = [] {
        // The level starts at 1, so it is 1 even if no machine has a bonus rule.
        MachineLimits largest{.mostLines = 0, .largestBonusLevel = 1, .mostBonusPicks = 0};
        for (const kGameplayId id : CfgGameplay::cfg().allGameplayIds) {
            const MachineDefinition* machine = findMachine(id);
            if (!machine) continue;
            largest.mostLines = std::max(largest.mostLines, machine->lines);
            // A line choice may exceed `lines`, so both are compared. Nusqeth lists no choices and
            // counts with its 50 lines, and its bonus rules offer level 3 and 12 picks.
            for (const int choice : machine->lineChoices) largest.mostLines = std::max(largest.mostLines, choice);
            for (const MachineDefinition::BonusRule& rule : machine->bonusRules) {
                largest.largestBonusLevel = std::max(largest.largestBonusLevel, rule.level);
                largest.mostBonusPicks = std::max(largest.mostBonusPicks, rule.picks);
            }
        }
        return largest;
    }();
    return limits;
}
