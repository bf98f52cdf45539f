#pragma once

// All that a set needs. docs/assets.md is the guide.

#include "assets/draw/Dice.h"
#include "assets/pack/Package.h"
#include "assets/paint/Figure.h"
#include "assets/paint/Furniture.h"
#include "assets/paint/Lettering.h"
#include "assets/paint/Light.h"
#include "assets/paint/Treasure.h"
