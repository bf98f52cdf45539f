#pragma once

#include <string>

#include "engine/MenuItem.h"
#include "engine/Sprite.h"

// The small pieces that every screen is put together from.

// Never none: a missing picture is warned about and comes as a transparent dot. For one that may be missing there is
// `Sprite::create`.
Ref<Sprite> picture(const std::string& name);

// A picture scaled to cover exactly this size.
Ref<Sprite> stretchedPicture(const std::string& name, Size size);

// A picture that follows the tap rule.
Ref<Sprite> tapPicture(const std::string& name, Callback action);

// The same, for the button that closes a dialog or a popup: the back key presses it too, while it shows and nothing in
// front of it listens for the key.
Ref<Sprite> closePicture(const std::string& name, Callback action);

// A button of two pictures: while it is held, "btn-go.png" gives way to "btn-go2.png".
Ref<MenuItem> pictureButton(const std::string& name, Callback action);

inline constexpr const char* kProcessingMarker = "ui-basic/processing-marker.png";

// The marker that turns for as long as something is awaited.
Ref<Sprite> processingMarker(float scale = 1);

// The scale that an animation starts from or shrinks to, where 0 would leave the node without a transform.
inline constexpr float kTinyScale = 0.0001f;

// Adds a centre-anchored node by its lower-left corner.
template <class T>
T* addByCorner(Node* parent, Ref<T> child, Vec2 corner, int z = 0) {
    const Vec2 position = corner + child->center();
    return parent->add(std::move(child), position, z);
}

// The scale at which `node` leaves nothing of `area` uncovered.
float scaleToCover(const Node& node, Size area);

// Shrinks the node to nothing, waits, and lets it spring to `scale`.
void popIn(Node* node, float wait, float seconds, float elasticPeriod, float scale = 1);
