#pragma once

#include "engine/Node.h"

// A rectangle of one colour, anchored at its lower-left corner. The colour's alpha becomes its opacity.
class ColorLayer : public Node {
public:
    static Ref<ColorLayer> create(Color color, Size size);

protected:
    void draw(Canvas& canvas, const Transform& toWorld) override;
};
