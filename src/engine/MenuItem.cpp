/*
 * Makes a button out of one or two child nodes. `initialize` adds the faces, takes the size of the
 * normal one and listens for touches. While a touch is held, each move decides anew which face
 * shows, and the end of the touch runs the action. Whether the item is enabled is asked at each of
 * these moments, so switching it off takes effect in the middle of a press.
 */
#include "engine/MenuItem.h"

#include "engine/Menu.h"

Ref<MenuItem> MenuItem::create(Ref<Node> face, Callback action) {
    return create(std::move(face), nullptr, std::move(action));
}

Ref<MenuItem> MenuItem::create(Ref<Node> face, Ref<Node> pressedFace, Callback action) {
    auto item = make<MenuItem>();
    item->initialize(std::move(face), std::move(pressedFace), std::move(action));
    return item;
}

void MenuItem::initialize(Ref<Node> face, Ref<Node> pressedFace, Callback callback) {
    action = std::move(callback);
    // A missing face becomes an empty node, so `normal` can be used without a check from here on.
    normal = addFace(face ? std::move(face) : make<Node>());
    pressed = addFace(std::move(pressedFace));
    setSize(normal->size());
    setAnchor({0.5, 0.5});
    showPressed(false);

    const auto follow = [this](const Touch& touch) {
        const bool isOnItem = isEnabled() && contains(touch.position);
        showPressed(isOnItem);
        return isOnItem;
    };
    listen({.began = follow,
            .moved = follow,
            .ended =
                [this](const Touch& touch) {
                    // The face springs back even if the item was disabled or the touch has left
                    // it.
                    showPressed(false);
                    if (isEnabled() && contains(touch.position)) activate();
                },
            .cancelled = [this](const Touch&) { showPressed(false); }});
}

Node* MenuItem::addFace(Ref<Node> face) {
    if (!face) return nullptr;
    // A face is placed by its anchor, so this shift brings its lower-left corner to the item's. An
    // unscaled 100 by 40 face anchored at its centre goes to (50, 20).
    const Vec2 anchorOffset{face->anchor().x * face->width(), face->anchor().y * face->height()};
    return add(std::move(face), anchorOffset);
}

bool MenuItem::isEnabled() const {
    // Only a direct parent counts; a menu further up has no say.
    const auto* menu = dynamic_cast<const Menu*>(parent());
    return enabled && (!menu || menu->isEnabled());
}

void MenuItem::setOpacity(int opacity) {
    Node::setOpacity(opacity);
    for (const Ref<Node>& child : children()) child->setOpacity(opacity);
}

void MenuItem::setColor(Color color) {
    Node::setColor(color);
    for (const Ref<Node>& child : children()) child->setColor(color);
}

void MenuItem::activate() {
    // A copy, as the action may replace itself.
    if (const Callback callback = action) callback();
}

void MenuItem::showPressed(bool isPressed) {
    // With a single face there is nothing to swap, and the normal one must stay visible.
    if (!pressed) return;
    normal->setVisible(!isPressed);
    pressed->setVisible(isPressed);
}
