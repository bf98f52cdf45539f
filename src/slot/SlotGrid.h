#pragma once

#include <array>

inline constexpr int kMaxSlotColumns = 6;
inline constexpr int kMaxSlotRows = 8; // With the extra row.

// A value for each cell of the largest machine. Beyond its edges every cell is empty, and stays so.
template <class T>
class SlotGrid {
public:
    T at(int col, int row) const { return contains(col, row) ? cells[col][row] : T{}; }

    void set(int col, int row, T value) {
        if (contains(col, row)) cells[col][row] = value;
    }

    bool isEmpty() const { return cells == Cells{}; }
    void clear() { cells = {}; }

private:
    using Cells = std::array<std::array<T, kMaxSlotRows>, kMaxSlotColumns>;

    static bool contains(int col, int row) {
        return col >= 0 && col < kMaxSlotColumns && row >= 0 && row < kMaxSlotRows;
    }

    Cells cells{};
};
