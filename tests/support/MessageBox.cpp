/*
 * Drives message boxes by touch and waits on the number of nodes on stage to tell when a page has
 * loaded. Opening, tapping and logging in all end in `waitForPage`, so a caller can tap as soon as
 * they return.
 */
#include "support/MessageBox.h"

#include <algorithm>

#include "dialogs/MsgBoxListNode.h"
#include "dialogs/MsgBoxNode.h"
#include "engine/Sprite.h"
#include "scenes/DummyScene.h"

void openBox(Game& game, const std::string& id) {
    game.waitUntil(id, [&] { return MsgBoxNode::show(game.scene<DummyScene>(), id); });
    waitForPage(game);
}

// Each box keeps one locker for good: its dimmer.
void waitForPage(Game& game) {
    game.waitUntil("a page", [&] {
        // Two boxes need two lists and two lockers; a third locker means something still loads.
        // Without the test for zero, an empty stage would pass.
        const std::size_t boxes = game.findAll<MsgBoxNode>().size();
        return boxes > 0 && game.findAll<MsgBoxListNode>().size() == boxes &&
               game.findAll<ContentLockerNode>().size() == boxes;
    });
    game.wait(0.6);
}

void tapForPage(Game& game, const std::string& name) {
    // Makes sure that there is a match, as the maximum of an empty range is undefined.
    game.waitFor(name, 0);
    game.tap(*std::ranges::max(game.findAll(name), {}, [](const Node* node) { return node->toWorld({}).y; }));
    waitForPage(game);
}

// Along the left edge, where the rows have nothing to tap.
void scrollToEnd(Game& game) {
    const Node& list = *game.find<MsgBoxListNode>();
    game.swipe(list.toWorld({10, -490}), list.toWorld({10, -10}), 0.1);
    game.wait(2);
}

Node* findPicture(const Game& game, const std::string& name) {
    for (Sprite* sprite : game.findAll<Sprite>()) {
        // The dash anchors the name: "a-invite-send.png" matches "invite-send".
        if (sprite->name().ends_with('-' + name + ".png")) return sprite;
    }
    return nullptr;
}

void logIn(Game& game) {
    openBox(game, "a.profile:me:friends");
    game.tap("LOG IN");
    game.waitFor("INVITE");
    waitForPage(game);
}
