/*
 * Groups nodes and spaces them in a line centred on the menu's origin, both alignments sharing one
 * routine.
 */
#include "engine/Menu.h"

namespace {

// `direction` is one unit along the line, from the first item towards the last.
void lineUp(const std::vector<Ref<Node>>& items, Vec2 direction, float gap) {
    const auto lengthOf = [&](const Node& item) {
        // Bounds are in the menu's space, so an item's scale and rotation count.
        const Size size = item.bounds().size;
        return direction.x != 0 ? size.width : size.height;
    };

    // Starts one gap short, as n items have n - 1 gaps between them. Lengths 40 and 60 with a gap
    // of 10 give 110, so the centres land at -35 and 25.
    float total = -gap;
    for (const Ref<Node>& item : items) total += lengthOf(*item) + gap;

    float start = -total / 2;
    for (const Ref<Node>& item : items) {
        const float length = lengthOf(*item);
        // This places the anchor, so an item sits in the middle of its slot only if it is anchored
        // at its centre.
        item->setPosition(direction * (start + length / 2));
        start += length + gap;
    }
}

} // namespace

Ref<Menu> Menu::create(std::vector<Ref<Node>> items) {
    auto menu = make<Menu>();
    for (Ref<Node>& item : items) menu->add(std::move(item));
    return menu;
}

void Menu::alignHorizontally(float gap) {
    lineUp(children(), {1, 0}, gap);
}

void Menu::alignVertically(float gap) {
    lineUp(children(), {0, -1}, gap);
}

void Menu::setOpacity(int opacity) {
    Node::setOpacity(opacity);
    for (const Ref<Node>& item : children()) item->setOpacity(opacity);
}
