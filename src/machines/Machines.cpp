#include "machines/Machines.h"

const MachineDefinition* findMachine(kGameplayId id) {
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
