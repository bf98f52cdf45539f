#pragma once

#include "engine/Node.h"

// A button made of a face, and perhaps a second one that shows while it is held. It has the size of its face and is
// anchored at its centre. It swallows touches that begin on it whatever its opacity, and acts when one ends on it.
// It works anywhere in a scene; a `Menu` is needed only to line several up or to switch them off together.
class MenuItem : public Node {
public:
    static Ref<MenuItem> create(Ref<Node> face, Callback action);
    static Ref<MenuItem> create(Ref<Node> face, Ref<Node> pressedFace, Callback action);

    Node* face() const { return normal; }
    void setAction(Callback callback) { action = std::move(callback); }

    // A disabled item lets touches through.
    bool isEnabled() const;
    void setEnabled(bool isEnabled) { enabled = isEnabled; }

    // The faces follow the item.
    void setOpacity(int opacity) override;
    void setColor(Color color) override;

protected:
    void initialize(Ref<Node> face, Ref<Node> pressedFace, Callback callback);
    Node* addFace(Ref<Node> face);
    virtual void activate();

private:
    void showPressed(bool isPressed);

    Node* normal = nullptr;
    Node* pressed = nullptr;
    Callback action;
    bool enabled = true;
};
