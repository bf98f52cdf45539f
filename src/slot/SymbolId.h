#pragma once

// A symbol of a slot machine is one character, so a pattern, a pool or a whole grid can be written as a string.
using SymbolId = char;

// An empty cell, or a special symbol that the machine does not have.
inline constexpr SymbolId kNoSymbol = '\0';
