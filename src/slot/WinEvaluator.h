#pragma once

#include <vector>

#include "core/UserMoney.h"
#include "slot/PaylineMatcher.h"

class ModelLevel;
struct LastSpinEventParamsStruct;

// Reads what the model's grid wins. The generator tries several grids for a step and keeps one, so a grid's wins are
// first told by the numbers of their rules and lines, which is enough to judge it; only the one that stands is written
// up in full. It credits nothing and draws no random number.
class WinEvaluator {
public:
    struct Wins {
        // A special rule that fired, by its place among the model's special rules.
        struct Special {
            int rule;
            UserMoney coins; // As shown.
        };

        std::vector<Special> specials;
        std::vector<PaylineMatcher::LineWin> lines; // Their wins as shown.
        UserMoney coinsWin;                         // Before boosts.
    };

    WinEvaluator(const ModelLevel& model, const PaylineMatcher& matcher) : model(model), matcher(matcher) {}

    // Special rules count on a new spin only. The deal symbol wins the stake, `totalBet`.
    void evaluate(bool isNewSpin, UserMoney totalBet, Wins& wins) const;
    // Adds the wins to the record of the step.
    void writeUp(const Wins& wins, LastSpinEventParamsStruct& record) const;

private:
    void addSpecialWins(UserMoney totalBet, Wins& wins) const;
    void addLineWins(Wins& wins) const;
    // Adds a win to the step's coins at the machine's scale, and answers the amount to show for it.
    UserMoney award(UserMoney win, Wins& wins) const;

    const ModelLevel& model;
    const PaylineMatcher& matcher;
};
