#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/GameIds.h"
#include "app/GameplayUI.h"
#include "core/Helper.h"
#include "core/PlexoraBasicGateway.h"
#include "slot/BetsManager.h"
#include "slot/LinesManager.h"
#include "slot/ModelBuilder.h"
#include "slot/ModelLevel.h"
#include "slot/SpellbookManager.h"
#include "slot/SpinSequenceManager.h"
#include "support/HeadlessEngine.h"

// A small 5x3 machine that a test can reckon with: the symbols "1" to "6", three straight lines, a bet of 10 on each
// and no paytable yet. A grid is written row by row from the bottom.
class SlotRig : public testing::Test {
protected:
    SlotRig() {
        PlexoraBasicGateway::gateway().setLevel(1);
        LinesManager::manager().buildLinesTable_slot5x3(3);
        LinesManager::manager().buildLinesChooses(model, 3);
        BetsManager::manager().buildBetsListForModel_standard(model);
        model.logic_gameplayId = kGameplayQuenvath;
        model.logic_slotColsCount = 5;
        model.logic_slotRowsCount = 3;
        ModelBuilder::logic_setSymbolBasics(model, true, {});
        for (const SymbolId id : std::string_view("123456")) ModelBuilder::logic_setSymbol(model, id, "", 5, 10);
        model.state_betValue = 10;
        model.state_linesCount = 3;

        tarvol::Helper::setRandSeed(1);
        generator.resetManagerData();
        generator.setSequenceGenParams(plainParams());
    }

    // No special symbols but the near misses.
    static SequenceGenParams plainParams() {
        SequenceGenParams params;
        params.scatterChance = params.bonusChance = params.experienceSymbolChance = 0;
        params.dealSymbolChance = params.videoAdSymbolChance = 0;
        return params;
    }

    // Swaps the small machine for one of the game's, at its top stake.
    void useMachine(kGameplayId id) {
        model = {};
        GameplayUI::I().initDefaults(id);
        ModelBuilder::initModelStatesAndGameplayUI(id, model);
        model.state_betValue = model.betValue_getMax();
        model.state_linesCount = model.linesCount_getMax();
    }

    void pay(const std::string& pattern, int payout, bool isWildAllowed = true) {
        ModelBuilder::logic_setWinRule(model, pattern, payout, isWildAllowed, {});
    }

    void open() { generator.newGameplayLaunched(&model); }

    // With a grid, forces it.
    const LastSpinEventParamsStruct& spin(const std::string& forced = "", bool isNewSpin = true) {
        generator.setNextVerboseSequence(forced);
        generator.generateNextState(model, isNewSpin);
        return model.state_lastSpin;
    }

    std::string grid() const {
        std::string cells;
        for (int row = 0; row < model.logic_slotRowsCount; ++row) {
            for (int col = 0; col < model.logic_slotColsCount; ++col) cells += model.logic_slotSymbols.at(col, row);
        }
        return cells;
    }

    int countOf(SymbolId id) const { return static_cast<int>(std::ranges::count(grid(), id)); }

    HeadlessEngine engine;
    ModelLevel model;
    SpinSequenceManager& generator = SpinSequenceManager::manager();
    SpellbookManager& spellbook = SpellbookManager::manager();
};
