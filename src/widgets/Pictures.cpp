/*
 * Builds sprites and buttons, all loaded through picture(), and adds helpers for scaling and for
 * popping a node in.
 */
#include "widgets/Pictures.h"

#include <algorithm>

#include "core/EngineExt.h"
#include "core/Helper.h"

Ref<Sprite> picture(const std::string& name) {
    return EngineExt::createSpriteSafely(name);
}

Ref<Sprite> stretchedPicture(const std::string& name, Size size) {
    Ref<Sprite> sprite = picture(name);
    // Each axis gets its own factor, so the proportions may change.
    sprite->setScale(size.width / sprite->width(), size.height / sprite->height());
    return sprite;
}

Ref<Sprite> tapPicture(const std::string& name, Callback action) {
    Ref<Sprite> sprite = picture(name);
    sprite->onTap(std::move(action));
    return sprite;
}

Ref<Sprite> closePicture(const std::string& name, Callback action) {
    // The action is copied here, not moved, because the back key needs it too.
    Ref<Sprite> sprite = tapPicture(name, action);
    sprite->onBackKey(std::move(action));
    return sprite;
}

Ref<MenuItem> pictureButton(const std::string& name, Callback action) {
    // "ui/a.png" is paired with "ui/a2.png".
    const std::string pressedName = tarvol::Helper::replaceAll(name, ".png", "2.png");
    return MenuItem::create(picture(name), picture(pressedName), std::move(action));
}

Ref<Sprite> processingMarker(float scale) {
    Ref<Sprite> marker = picture(kProcessingMarker);
    marker->setScale(scale);
    marker->run(forever(rotateBy(1, -180)));
    return marker;
}

float scaleToCover(const Node& node, Size area) {
    // The larger ratio leaves no gap: 100 by 50 over 200 by 200 gives 4, and the width overhangs.
    return std::max(area.width / node.width(), area.height / node.height());
}

void popIn(Node* node, float wait, float seconds, float elasticPeriod, float scale) {
    // Shrunk before the wait, so that the node doesn't show at its former size during the delay.
    node->setScale(kTinyScale);
    node->run(sequence(delay(wait), elasticOut(elasticPeriod, scaleTo(seconds, scale))));
}
