#pragma once

// The numbers of these enumerations are stored on the device and sent to the backend.

// A machine, or one of the two clubs that offer them all.
enum kGameplayId : int {
    kGameplayUndefined = 0,
    kGameplayQuenvath = 1001,
    kGameplayDrovask = 1002,
    kGameplayPellimar = 1003,
    kGameplayZindelo = 1004,
    kGameplayTarquell = 1005,
    kGameplayHollibrin = 1006,
    kGameplayGravotte = 1007,
    kGameplayVelmaro = 1008,
    kGameplayBramblo = 1009,
    kGameplayNusqeth = 1010,
    kGameplayGrevholm = 1011,
    kGameplayPumbrel = 1012,
    kGameplayJolvenna = 1013,
    kGameplayOskavir = 1014,
    kGameplayRosquin = 1015,
    kGameplayDontasco = 1016,
    kGameplayTuttavel = 1017,
    kGameplayYulbrand = 1018,
    kGameplayHarpello = 1019,
    kGameplayGyrolet = 1020,
    kGameplayTrapezzo = 1021,
    kGameplayElwenna = 1022,
    kGameplayRoarix = 1023,
    kGameplayGemmora = 1024,
    kGameplayOrvelle = 8001,
    kGameplaySovrella = 8002,
};

// A machine's own bonus game has the number of its machine.
enum kBonusGameId : int {
    kBonusGameUndefined = 0,
    kBonusGameNineCards = 101,
    kBonusGameWheelOfFortune = 102,
    kBonusGameJackpot = 501,
    kBonusGameVelmaro = 1008,
    kBonusGameBramblo = 1009,
    kBonusGameNusqeth = 1010,
    kBonusGameGrevholm = 1011,
    kBonusGamePumbrel = 1012,
    kBonusGameJolvenna = 1013,
    kBonusGameOskavir = 1014,
    kBonusGameRosquin = 1015,
    kBonusGameDontasco = 1016,
    kBonusGameTuttavel = 1017,
    kBonusGameYulbrand = 1018,
    kBonusGameHarpello = 1019,
    kBonusGameTrapezzo = 1021,
};

enum kDoubleGameType : int {
    kDoubleGameCardGuess = 51,
    kDoubleGameCardMatch = 52,
    kDoubleGameNusqeth = 1010,
    kDoubleGameDontasco = 1016,
};

enum kBoostType : int {
    kBoostTypeNone = 25000,
    kBoostType2x = 25002,
    kBoostType3x = 25003,
    kBoostType5x = 25005,
};

// What a sparkle or a firework is made of.
enum kMagicType : int {
    kMagicNone = 0,
    kMagicStar = 3001,
    kMagicStarAnimated = 3002,
    kMagicCoin = 3003,
    kMagicGem = 3004,
    kMagicBonusPoint = 3005,
    kMagicBoost2x = 3006,
    kMagicBoost3x = 3007,
    kMagicBoost5x = 3008,
    kMagicThemed = 3999, // a picture of the machine's own
};
