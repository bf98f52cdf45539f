/*
 * Each class here adds only a look and a way to create it; delivery and opacity come from the
 * shared base. Objects are made through the static functions, which attach the picture that a bare
 * instance lacks.
 */
#pragma once

#include "app/GameIds.h"
#include "gameview/FlyObjectNode.h"

// The looks of the things that fly.

class CoinObjectNode : public FlyObjectNode {
public:
    static Ref<CoinObjectNode> create();
};

class GemObjectNode : public FlyObjectNode {
public:
    static Ref<GemObjectNode> createGem();
    static Ref<GemObjectNode> createPart();

private:
    static Ref<GemObjectNode> create(const std::string& name);
};

class BonusPointObjectNode : public FlyObjectNode {
public:
    static Ref<BonusPointObjectNode> create();
};

class ExperienceObject : public FlyObjectNode {
public:
    static Ref<ExperienceObject> createStatic();
    static Ref<ExperienceObject> createAnimated();

private:
    // Kept by createStatic() so that createAnimated() can run the frames on that same sprite.
    Sprite* sprite = nullptr;
};

class BoosterObject : public FlyObjectNode {
public:
    static Ref<BoosterObject> create(kBoostType type);
};
