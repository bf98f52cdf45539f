#pragma once

#include <array>
#include <cstdint>

#include "slot/SymbolId.h"

// A byte for every symbol there could be, as the backend may send any character. All start at 0.
class SymbolTable {
public:
    std::uint8_t& operator[](SymbolId id) { return bytes[static_cast<unsigned char>(id)]; }
    std::uint8_t operator[](SymbolId id) const { return bytes[static_cast<unsigned char>(id)]; }

private:
    std::array<std::uint8_t, 256> bytes{};
};
