#pragma once

#include "slot/LastSpinEventParamsStruct.h"

class ModelLevel;

// Reads what the model's grid wins and adds it to the record of a step. It credits nothing and draws no random number.
class WinEvaluator {
public:
    WinEvaluator(const ModelLevel& model, LastSpinEventParamsStruct& result) : model(model), result(result) {}

    void addSpecialWins();
    void addLineWins();

private:
    // Adds a win to the totals at the machine's scale, and answers the amount to show for it.
    UserMoney award(UserMoney win);

    const ModelLevel& model;
    LastSpinEventParamsStruct& result;
};
