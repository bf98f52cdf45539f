#pragma once

#include <optional>
#include <string_view>

#include "slot/SymbolId.h"

class ModelLevel;

// Lays the special symbols over a freshly drawn grid. Each goes to a cell of its own choosing, whatever lies there, so
// a later one can spoil what an earlier one set up.
class SymbolPlacer {
public:
    // What is settled once for a step, and holds for all its attempts.
    struct Plan {
        bool isOpeningGrid = false;
        // The chances of setting up a win. Without one there are only near misses.
        std::optional<float> scatterChance{};
        std::optional<float> bonusChance{};
        float experienceChance = 0;
        bool isDealDue = false;
        bool isVideoAdDue = false;
    };

    explicit SymbolPlacer(ModelLevel& model) : model(model) {}

    void placeSpecialSymbols(const Plan& plan);

    // A sequence spells out the grid row by row from the bottom, and may stop short. In the backend's, a space keeps
    // the symbol that is there.
    void generateNextState_serverWinSequences(std::string_view sequence) { overwrite(sequence, ' '); }
    void generateNextState_applyVerboseStatePostProcessing(std::string_view sequence) {
        overwrite(sequence, kNoSymbol);
    }

private:
    struct Trigger;

    void generateNextState_columnsInZeroState();
    void generateNextState_scatterSymbols(std::optional<float> chance);
    void generateNextState_bonusSymbols(std::optional<float> chance);
    void generateNextState_experienceSymbols(const Plan& plan);
    void generateNextState_dealSymbol_set();
    void generateNextState_videoAdSymbols_set();
    void generateNextState_wildSymbolsPostProcessing(bool isOpeningGrid);

    void placeTrigger(const Trigger& trigger, std::optional<float> chance);
    int drawWinningCount(const Trigger& trigger) const;
    void setSymboldAtRandomPosition(SymbolId id);
    void overwrite(std::string_view sequence, char skipped);

    ModelLevel& model;
};
