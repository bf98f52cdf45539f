#pragma once

// The catalogue of machines. Each is defined in the file of its name.

#include "machines/MachineDefinition.h"

extern const MachineDefinition kQuenvathMachine;
extern const MachineDefinition kDrovaskMachine;
extern const MachineDefinition kPellimarMachine;
extern const MachineDefinition kZindeloMachine;
extern const MachineDefinition kTarquellMachine;
extern const MachineDefinition kHollibrinMachine;
extern const MachineDefinition kGravotteMachine;
extern const MachineDefinition kVelmaroMachine;
extern const MachineDefinition kBrambloMachine;
extern const MachineDefinition kNusqethMachine;
extern const MachineDefinition kGrevholmMachine;
extern const MachineDefinition kPumbrelMachine;
extern const MachineDefinition kJolvennaMachine;
extern const MachineDefinition kOskavirMachine;
extern const MachineDefinition kRosquinMachine;
extern const MachineDefinition kDontascoMachine;
extern const MachineDefinition kTuttavelMachine;
extern const MachineDefinition kYulbrandMachine;
extern const MachineDefinition kHarpelloMachine;
extern const MachineDefinition kGyroletMachine;
extern const MachineDefinition kTrapezzoMachine;
extern const MachineDefinition kElwennaMachine;
extern const MachineDefinition kRoarixMachine;
extern const MachineDefinition kGemmoraMachine;

// Null for an id that is no machine.
const MachineDefinition* findMachine(kGameplayId id);

// The largest figures of all the machines' tables.
struct MachineLimits {
    int mostLines;         // that a bet covers
    int largestBonusLevel; // at which a bonus game that a spin wins is played
    int mostBonusPicks;    // or bonus points, that come with it
};
const MachineLimits& machineLimits();
