#pragma once

#include <random>
#include <vector>

#include "engine/Node.h"

struct TextureRegion;

// Soft flakes that drift down from the node's height to the bottom of the frame, across the frame's whole width. They
// take their chances from a generator of their own, so that snow never changes the course of a game.
class Snow : public Node {
public:
    // A flake falls at `speed`, give or take `speedVariance`, in the node's units a second; none rises or hangs still.
    static Ref<Snow> create(int flakeCount, float speed, float speedVariance);

    Snow(int flakeCount, float speed, float speedVariance);

protected:
    void draw(Canvas& canvas, const Transform& toWorld) override;

private:
    struct Flake {
        float across = 0;   // a fraction of the frame's width
        float progress = 0; // a fraction of the way down
        float speed = 0;
        float diameter = 0;
        float swayAngle = 0;
    };

    Flake makeFlake(float progress);
    float between(float least, float most);
    void fall(float seconds);

    float slowest;
    float fastest;
    std::minstd_rand chance;
    std::vector<Flake> flakes;
    std::shared_ptr<const TextureRegion> picture;
};
