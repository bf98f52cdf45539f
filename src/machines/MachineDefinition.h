#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>

#include "app/GameIds.h"
#include "machines/AnimationRecipe.h"
#include "slot/SlotRules.h"

struct GameplayUI;
class ModelLevel;

// Everything that makes one machine, as constant tables. Rows enter the model in the order written, and that order
// counts: it lays out the symbol pool and settles a tie between two wins.
struct MachineDefinition {
    struct Symbol {
        SymbolId id;
        const char* icon;
        int maxCount;
        int weight;
    };

    // What a run of six, five ... two of a symbol pays for each coin on the line. A run left out pays nothing.
    struct Pay {
        SymbolId id;
        int x6 = 0;
        int x5 = 0;
        int x4 = 0;
        int x3 = 0;
        int x2 = 0;
        AnimationRecipe animation;
    };

    // Wins that are no plain run.
    struct PatternPay {
        const char* patterns; // Separated by spaces.
        int payout;
        bool isWildAllowed = true;
        AnimationRecipe animation;
    };

    struct BonusRule {
        int count;
        int picks;
        int level;
        AnimationRecipe animation;
    };

    struct ScatterRule {
        int count;
        int spins;
        int multiplier;
        AnimationRecipe animation;
    };

    struct PaytableIcon {
        int page;
        SymbolId id;
        Vec2 position;
        float scale = 1;
        AnimationRecipe animation;
    };

    template <class T>
    struct ForSymbols {
        std::string_view ids;
        T value{};
    };

    kSlotMachineType type = kSlotMachineStandardType;
    int columns;
    int rows;
    int lines;
    std::initializer_list<int> lineChoices; // None: every count up to `lines`.

    std::span<const Symbol> symbols;
    bool isStacked = false;
    std::initializer_list<float> zeroStateChances;
    std::initializer_list<float> wildChances;
    std::optional<int> expandingWildColumn;

    std::span<const Pay> pays;
    bool paysBothWays = false;
    std::span<const PatternPay> patternPays;
    std::span<const BonusRule> bonusRules;
    std::span<const ScatterRule> scatterRules;
    kBonusGameId bonusGame;
    kDoubleGameType doubleGame;

    std::optional<AnimationRecipe> experience; // None: the machine has no experience symbol.
    std::optional<AnimationRecipe> wildWin;    // None: a wild joins in the line's own animation.
    ForSymbols<AnimationRecipe> drop;
    ForSymbols<const char*> sparkle;
    int spriteBatches = 1;
    int paytablePages;
    std::span<const PaytableIcon> paytableIcons;
    void (*present)(GameplayUI& ui);

    // Fills a fresh model, and makes the machine's paylines the current ones.
    void initModelStates(ModelLevel& model) const;
    void initModelStatesAndGameplayUI(ModelLevel& model) const;
};
