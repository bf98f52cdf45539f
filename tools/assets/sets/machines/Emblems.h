#pragma once

#include "assets/draw/Picture.h"
#include "assets/sets/machines/Theme.h"
#include "slot/SymbolId.h"

// What stands for a machine and for each of its symbols.
namespace art {

struct Machine;

// With its outline and shadow. Ranks are set in the face.
void subject(Picture& p, const Subject& what, Box box, Face face);

// A symbol is painted in three layers, so that its subject can move between the other two.
enum class SymbolLayer { ground, subject, lettering };

void symbolLayer(Picture& p, const Machine& machine, SymbolId id, Box box, SymbolLayer layer);
void symbol(Picture& p, const Machine& machine, SymbolId id, Box box);

// The machine's name in its own lettering.
void logo(Picture& p, Box box, const Theme& theme);

// The machine's tile, as in the lobby.
void machineIcon(Picture& p, Box box, const Theme& theme);

} // namespace art
