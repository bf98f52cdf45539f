/*
 * Checks which node a tap reaches. Every button adds its letter to one shared string when tapped,
 * so the string shows who was hit and in what order. Taps go through the engine to the running
 * scene; some tests send the down, move and up separately, to change something in between. Touches
 * look for the front-most shown node that listens, through menus and plain nodes alike.
 */
#include <gtest/gtest.h>

#include "engine/Menu.h"
#include "engine/ToggleItem.h"
#include "support/HeadlessEngine.h"

namespace {

Ref<Node> square(float side = 100) {
    auto node = make<Node>();
    node->setSize({side, side});
    return node;
}

struct TouchTest : testing::Test {
    Callback note(char name) {
        return [this, name] { tapped += name; };
    }
    // A square of 100 that reports its letter; the parent owns it and the pointer only refers to
    // it.
    Node* button(Node& parent, char name, int z = 0) {
        Node* node = parent.add(square(), z);
        node->onTap(note(name));
        return node;
    }
    // Also returns and clears what earlier touches left in the string, so a tap that should have
    // missed shows up here.
    std::string tap(Vec2 position = {10, 10}) {
        engine.tap(position);
        return std::exchange(tapped, "");
    }

    HeadlessEngine engine;
    Scene& scene = engine.stage();
    std::string tapped;
};

TEST_F(TouchTest, GoesFromFrontToBackAcrossMenusAndListeners) {
    Node* parent = button(scene, 'p');
    Node* first = button(*parent, '1');
    Node* second = button(*parent, '2');
    Node* menu = scene.add(Menu::create({MenuItem::create(square(), note('m'))}), 1);
    Node* top = button(scene, 't', 2);
    button(scene, 'b', -1);

    std::string order;
    // Each round taps and then hides the node that was hit, which uncovers the next. Children come
    // before their parent, and the later of two siblings before the earlier.
    for (Node* node : {top, menu, second, first, parent}) {
        order += tap();
        node->setVisible(false);
    }
    // Shown again but inside a hidden parent, it stays out of reach, and the tap falls through to
    // b.
    first->setVisible(true);
    EXPECT_EQ(order + tap(), "tm21pb");
}

TEST_F(TouchTest, FollowsTheWholeTransform) {
    Node* holder = scene.add(make<Node>(), {500, 300});
    // Mirrored, stretched and turned, the square covers 500 to 600 across and 300 to 500 upwards,
    // so (590, 490) hits and (590, 290) misses.
    holder->setScale(-2, 1);
    holder->setRotation(90);
    Node* node = button(*holder, 'n');
    EXPECT_EQ(tap({590, 490}), "n");
    EXPECT_EQ(tap({590, 290}), "");
    // Flattened to nothing, the node has no inverse transform and cannot be hit.
    node->setScale(0);
    EXPECT_EQ(tap({500, 300}), "");
}

TEST_F(TouchTest, ATapMustBeginAndEndOnAnOpaqueNodeOfTheRunningScene) {
    Node* node = button(scene, 'n');
    Engine::director().touchDown({10, 10});
    // The button ends at 100, so the finger is lifted just outside.
    Engine::director().touchUp({110, 10});
    node->setOpacity(0);
    EXPECT_EQ(tap(), "");

    node->setOpacity(1);
    Engine::director().touchDown({10, 10});
    // The scene changes under the finger: the release must not reach the button on which the touch
    // began.
    Engine::director().push(make<Scene>());
    engine.step();
    Engine::director().touchUp({10, 10});
    EXPECT_EQ(tap(), "");
}

TEST_F(TouchTest, MenuItemsShowThePressIgnoreOpacityAndCanBeDisabled) {
    button(scene, 'b');
    const auto pressed = square();
    const auto item = MenuItem::create(square(), pressed, note('i'));
    const auto toggle = ToggleItem::create(square(50), square(50), note('t'));
    Menu* menu = scene.add(Menu::create({item, toggle}), {80, 50});
    // Widths of 100 and 50 with a gap of 10 make 160, centred on 80. The item thus covers 0 to 100
    // and the toggle 110 to 160, which puts 111 just inside.
    menu->alignHorizontally(10);
    menu->setOpacity(0);

    Engine::director().touchDown({10, 10});
    EXPECT_TRUE(pressed->isVisible());
    Engine::director().touchMove({300, 10});
    EXPECT_FALSE(pressed->isVisible());

    EXPECT_EQ(tap(), "i");
    EXPECT_EQ(tap({111, 50}), "t");
    EXPECT_TRUE(toggle->isOn());
    // A disabled menu does not swallow the tap; it goes to the button behind.
    menu->setEnabled(false);
    EXPECT_EQ(tap(), "b");
}

} // namespace
