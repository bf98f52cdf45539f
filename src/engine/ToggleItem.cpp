/*
 * Holds its state in the visibility of its two faces alone, so setOn always changes both and
 * activate flips them before the action.
 */
#include "engine/ToggleItem.h"

Ref<ToggleItem> ToggleItem::create(Ref<Node> offFace, Ref<Node> onFace, Callback action) {
    auto item = make<ToggleItem>();
    item->initialize(std::move(offFace), nullptr, std::move(action));
    // An empty node stands in for a missing face, because isOn and setOn use other unchecked.
    item->other = item->addFace(onFace ? std::move(onFace) : make<Node>());
    item->setOn(false);
    return item;
}

void ToggleItem::setOn(bool isOn) {
    face()->setVisible(!isOn);
    other->setVisible(isOn);
}

void ToggleItem::activate() {
    setOn(!isOn());
    MenuItem::activate();
}
