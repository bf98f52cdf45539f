#pragma once

#include "desktop/Prompts.h"
#include "engine/Node.h"
#include "engine/TouchRouter.h"

// The host's dialogs and notices, drawn in the game's window above every scene.
class Overlay : public Prompts {
public:
    void open(Dialog dialog) override;
    void close() override { shownDialog.remove(); }
    void notify(const std::string& message) override;

    // While this holds, input goes here and not to the game.
    bool isModal() const { return static_cast<bool>(shownDialog); }
    void press(Vec2 position) { touches.down(*root, position); }
    void release(Vec2 position) { touches.up(position); }
    void escape() { answer(0); }

    // What to draw in this frame.
    Node& current();

private:
    Node* addLayer(int z);
    Ref<Node> makeButton(std::size_t index);
    void answer(std::size_t button);

    Ref<Node> root = make<Node>();
    TouchRouter touches;
    Dialog dialog;
    Weak<Node> shownDialog;
    Weak<Node> notice;
    double noticeEnds = 0;
};
