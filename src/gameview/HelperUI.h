#pragma once

#include <string>

#include "app/GameIds.h"
#include "app/GameplayUI.h"
#include "engine/Sprite.h"

class FlyObjectNode;

// The small effects that every screen shares: sparkles, explosions, snow and the colours of the paylines.
class HelperUI {
public:
    // May answer the open machine's themed object instead; none if that picture is missing.
    static Ref<Node> getFlyObjectInstance(kMagicType kind, const std::string& objectName = {});
    static Ref<FlyObjectNode> getFlyObjectBoosterInstance(kBoostType type);

    // A burst of sparkles around the node. `spread` scales the ring; a count of 0 goes by the duration.
    static void drawMagicState(kMagicType kind, Node* node, float duration, float spread, int count);
    static void drawMagicState(kMagicType kind, const std::string& objectName, Node* node, float duration, float spread,
                               int count);

    // One beat of sparkles that run clockwise round a rectangle or an ellipse, 100 positions to the lap.
    static void drawMagicStateByEdge(kMagicType kind, Node* node, Vec2 center, Size size, bool allSides, int position,
                                     int z = 0, float scale = 1);
    static void drawMagicStateByCircle(kMagicType kind, Node* node, Vec2 center, Size size, int position, int z = 0,
                                       float scale = 1);

    // `phase` picks one of four starting points in the loop. One that doesn't loop removes itself.
    static Ref<Sprite> createExplosionA(int phase, bool loop);
    static Ref<Sprite> createExplosionB(int phase, bool loop);
    static Ref<Sprite> createExplosionC(int phase, bool loop);
    static Ref<Sprite> createExplosionD(int phase, bool loop);
    static Ref<Node> createExplosionPack1();
    static Ref<Node> createExplosionPack2();

    // `relativePosition` is in fractions of the work area.
    static void showSnow(Node* node, int z, Vec2 relativePosition);
    static Sprite* fxGrayscale(Sprite* sprite);

    static Color getLineColorByLineNumber(int line);
    static Action getSpriteTintAnimation(int offset);
    static void runSpriteTintAnimation(Node* sprite, int offset);
    static void runWinLinePathAnimation(kWinLinePathAnimation animation, Node* sprite, int line);
};
