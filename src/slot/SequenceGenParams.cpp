/*
 * Draws the five symbol chances at random within fixed ranges, so records differ, while the other
 * dials keep the header's defaults.
 */
#include "slot/SequenceGenParams.h"

#include "core/Helper.h"

SequenceGenParams::SequenceGenParams()
    : scatterChance(tarvol::Helper::getRandFloat(0.025f, 0.035f)),
      bonusChance(tarvol::Helper::getRandFloat(0.015f, 0.022f)),
      videoAdSymbolChance(tarvol::Helper::getRandFloat(0.07f, 0.15f)),
      dealSymbolChance(tarvol::Helper::getRandFloat(0.07f, 0.15f)),
      experienceSymbolChance(tarvol::Helper::getRandFloat(0.07f, 0.12f)) {}
