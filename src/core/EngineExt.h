#pragma once

#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Ref.h"

class Sprite;

// Sprites that never go missing in silence, frame animations from a short script, and a little layout.
class EngineExt {
public:
    // A picture that is missing gives none if so asked, and otherwise a warning and a transparent dot.
    static Ref<Sprite> createSpriteSafely(const std::string& name, bool nullIfMissing = false);

    // A script is segments with ";" between them: a number, a range that may count down, or "*" for an empty frame,
    // each with an optional repeat count. "0-2;1-0:2;*" gives the frames 0 1 2 1 0 1 0 and an empty one.
    static std::vector<std::string> createSpriteAnimationFrameNames(const std::string& format,
                                                                    const std::string& script);

    // A sprite that is already running through the frames; none if there are no frames.
    static Ref<Sprite> createSpriteWithAnimation(const std::vector<std::string>& frameNames, float frameDelay,
                                                 bool loop, float startDelay = 0, bool removeWhenDone = false);
    static Ref<Sprite> createSpriteWithAnimation(const std::string& format, const std::string& script, float frameDelay,
                                                 bool loop, float startDelay = 0, bool removeWhenDone = false);

    // Adds the nodes side by side in a row that is centred on the point.
    static void alignNodesList(const std::vector<Ref<Node>>& nodes, Node* parent, Vec2 center, int z = 0);

    // The node's scaled size around its position, whatever its anchor.
    static Rect rectByNode(const Node* node);
};
