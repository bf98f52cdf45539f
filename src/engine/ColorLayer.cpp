/*
 * Fills a node's rectangle with one colour, whose alpha is kept as the node's opacity until draw
 * joins them again.
 */
#include "engine/ColorLayer.h"

#include "engine/Canvas.h"

Ref<ColorLayer> ColorLayer::create(Color color, Size size) {
    auto layer = make<ColorLayer>();
    layer->setColor(color.withAlpha(255));
    layer->setOpacity(color.a);
    layer->setSize(size);
    return layer;
}

void ColorLayer::draw(Canvas& canvas, const Transform& toWorld) {
    canvas.fill(toWorld, {{}, size()}, color().withAlpha(opacity()));
}
