/*
 * Builds the table of paylines from fixed patterns or by counting through all ways, and looks
 * lines up by number. Each build clears the table, sets the limit, pushes the patterns and then
 * checks the count. That order matters, since clearing also sets the limit to 0 and a push beyond
 * the limit is dropped.
 */
#include "slot/LinesManager.h"

#include <cmath>
#include <string>

#include "app/AppMain.h"
#include "slot/ModelLevel.h"

namespace {

// In these lists a line's place decides its number, and a machine with fewer lines plays the first
// ones, so moving or inserting a pattern changes what machines play. These 27 are all the ways
// through a 3x3 grid.
constexpr std::string_view kLines3x3[] = {
    "111", "222", "000", "210", "012", "212", "010", "121", "101", "202", "020", "112", "110", "011",
    "211", "001", "221", "100", "122", "002", "220", "022", "200", "021", "201", "102", "120",
};

constexpr std::string_view kLines5x3[] = {
    "11111", "22222", "00000", "21012", "01210", "12221", "10001", "22100", "00122", "10121", "12101", "21112", "01110",
    "21212", "01010", "11211", "11011", "22022", "00200", "20002", "02220", "10201", "12021", "20202", "02020", "20120",
    "02102", "12010", "10212", "20102", "02120", "01221", "21001", "12121", "10101", "21210", "01012", "01022", "21200",
    "02210", "20012", "10022", "12200", "22110", "00112", "00212", "22010", "22000", "00222", "21011",
};

constexpr std::string_view kLines5x4[] = {
    "33333", "22222", "11111", "00000", "32123", "21012", "12321", "01210", "33211", "22100", "11233", "00122",
    "32221", "21110", "12223", "01112", "33212", "22101", "11232", "00121", "33321", "22210", "11123", "00012",
    "32111", "21000", "12333", "01222", "23332", "10001", "30003", "03330", "03030", "30303", "20302", "13031",
    "33033", "00300", "20002", "13331", "32323", "21212", "10101", "01010", "12121", "23232", "33233", "00100",
    "31313", "02020", "12221", "01110", "21112", "32223", "00111", "11222", "22333", "33222", "22111", "11000",
    "13131", "20202", "03230", "30103", "03130", "30203", "03000", "30333", "12111", "21222", "32333", "01000",
    "33300", "00033", "22200", "11133", "03210", "30123", "01230", "32103",
};

constexpr std::string_view kLines6x4[] = {
    "333333", "222222", "111111", "000000", "321123", "210012", "012210", "123321", "323232", "232323",
    "212121", "121212", "101010", "010101", "313131", "131313", "202020", "020202", "322223", "211112",
    "100001", "011110", "122221", "233332", "303303", "030030", "330033", "003300", "112211", "221122",
    "223321", "112210", "110012", "221123", "232101", "101232", "232121", "101212", "121012", "212321",
    "303132", "030201", "202123", "131210", "110033", "223300", "330011", "003322", "333000", "000333",
};

// Three rows to the power of five columns. The 5x3 list holds only 50 patterns, so this count is
// generated instead.
constexpr int kAllWays5x3 = 243;

} // namespace

LinesManager& LinesManager::manager() {
    static LinesManager instance;
    return instance;
}

void LinesManager::buildLinesTable_slot3x3(int count) {
    buildLinesTable(kLines3x3, count);
}

void LinesManager::buildLinesTable_slot5x3(int count) {
    if (count == kAllWays5x3) {
        buildLinesTable_allVariants(5, 3);
    } else {
        buildLinesTable(kLines5x3, count);
    }
}

void LinesManager::buildLinesTable_slot5x4(int count) {
    buildLinesTable(kLines5x4, count);
}

void LinesManager::buildLinesTable_slot6x4(int count) {
    buildLinesTable(kLines6x4, count);
}

void LinesManager::buildLinesTable_allVariants(int columns, int base) {
    clearLines();
    // Must come before the loop, which runs up to the limit, and before `pushLine`, which checks
    // it.
    setLinesLimit(static_cast<int>(std::pow(base, columns)));
    for (int way = 0; way < limit; ++way) {
        std::string pattern;
        // Writes the way's number in the given base, lowest digit first, so that each way gives a
        // different pattern: with 5 columns and base 3, way 5 becomes "21000".
        for (int col = 0, rest = way; col < columns; ++col, rest /= base) {
            pattern += static_cast<char>('0' + rest % base);
        }
        pushLine(pattern);
    }
    postCheck();
}

void LinesManager::buildLinesTable(std::span<const std::string_view> patterns, int count) {
    clearLines();
    setLinesLimit(count);
    // Patterns past `count` are dropped by the limit. A count larger than the list leaves a
    // shorter table and a warning: 60 lines on the 5x3 grid give 50.
    for (const std::string_view pattern : patterns) pushLine(pattern);
    postCheck();
}

void LinesManager::buildLinesChooses(ModelLevel& model, int count) const {
    for (int choice = 1; choice <= count; ++choice) model.linesCount_add(choice);
}

void LinesManager::buildLinesChooses(ModelLevel& model, const std::vector<int>& counts) const {
    for (const int choice : counts) model.linesCount_add(choice);
}

const SlotLineRuleStruct& LinesManager::getLineRuleByLineNumber(int number) const {
    // The reference points into the table, so it must not be held across a rebuild.
    if (number >= 1 && number <= std::ssize(lines)) return lines[number - 1];

    AppMain::WARNING("LinesManager::getLineRuleByLineNumber",
                     "CANNOT FIND LINE BY NUMBER #" + std::to_string(number) + " (is it ONE-BASE?)");
    // Static, so that the reference returned stays valid after the call.
    static const SlotLineRuleStruct kNoLine;
    return kNoLine;
}

void LinesManager::clearLines() {
    lines.clear();
    limit = 0;
    // Counted here as well as on each push, so that a table emptied and refilled to the same size
    // still shows a new revision.
    ++changes;
}

void LinesManager::pushLine(std::string_view pattern) {
    if (std::ssize(lines) >= limit) return;

    SlotLineRuleStruct line{.number = static_cast<int>(lines.size()) + 1, .pattern = std::string(pattern)};
    // Keeps the rows as numbers beside the text: "210" becomes 2, 1, 0.
    for (const char digit : pattern) line.rows.push_back(digit - '0');
    lines.push_back(std::move(line));
    ++changes;
}

void LinesManager::postCheck() const {
    // A limit of 0 means that no table was asked for, which is no cause to warn.
    if (limit == 0 || std::ssize(lines) == limit) return;

    AppMain::WARNING("LinesManager::postCheck", "After build lines-table lines count(" + std::to_string(lines.size()) +
                                                    ") not equal to requried(" + std::to_string(limit) + ")");
}
