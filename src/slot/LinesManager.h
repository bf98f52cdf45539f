#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "slot/SlotRules.h"

class ModelLevel;

// The paylines of the machine being played, numbered from 1. A machine's definition rebuilds the table when it opens.
class LinesManager {
public:
    static LinesManager& manager();

    // Each takes the first `count` lines of its grid's list. 243 lines on the 5x3 grid are all the ways through it.
    void buildLinesTable_slot3x3(int count);
    void buildLinesTable_slot5x3(int count);
    void buildLinesTable_slot5x4(int count);
    void buildLinesTable_slot6x4(int count);
    void buildLinesTable_allVariants(int columns, int base);

    // The line counts that the player may choose: all from 1 to `count`, or the listed ones.
    void buildLinesChooses(ModelLevel& model, int count) const;
    void buildLinesChooses(ModelLevel& model, const std::vector<int>& counts) const;

    // An unknown number gives a warning and a line numbered `kNotFound`.
    const SlotLineRuleStruct& getLineRuleByLineNumber(int number) const;
    const std::vector<SlotLineRuleStruct>& getLines() const { return lines; }
    // Moves on whenever the table changes.
    int revision() const { return changes; }

    void clearLines();
    void setLinesLimit(int count) { limit = count; }
    // A row digit for each column. A line beyond the limit is dropped.
    void pushLine(std::string_view pattern);
    // Warns if the table is not full.
    void postCheck() const;

private:
    LinesManager() = default;

    void buildLinesTable(std::span<const std::string_view> patterns, int count);

    std::vector<SlotLineRuleStruct> lines;
    int limit = 0;
    int changes = 0;
};
