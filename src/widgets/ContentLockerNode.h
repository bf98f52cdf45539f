#pragma once

#include <string>

#include "engine/Scene.h"
#include "scenes/Depths.h"

// Dims everything beneath it and swallows every touch, while the game waits or a dialog is open. It keeps the back key
// too, from the moment it locks: the key presses the close button of what stands on it, or its message's button, and
// does nothing where there is none. It can show a turning marker or a message with one button, both around its origin.
// Every callback may be empty.
class ContentLockerNode : public Node {
public:
    static constexpr int kDefaultOpacity = 200;
    // For `showLoader`: the marker alone.
    static constexpr const char* kNoText = "{EMPTY}";

    static Ref<ContentLockerNode> create() { return make<ContentLockerNode>(); }

    // Adds a locker, yet to be locked: in the middle of a scene, or at a point of any node.
    static ContentLockerNode* cover(Scene* scene, int z = kZOrderLocker);
    static ContentLockerNode* cover(Node* parent, Vec2 position, int z = kZOrderLocker);

    // Calls back when the dimmer is in place: at once, if not animated.
    void lock(bool animated, Callback callback = {}, int opacity = kDefaultOpacity);
    // Fades the dimmer, cutting short a `lock` and its callback. Removes nothing.
    void hide(bool animated, Callback callback = {}, float wait = 0);

    // An empty text gives the standard one, here and in the error messages.
    void showLoader(const std::string& text = {});
    void hideLoader();

    void showMessage(const std::string& text, const std::string& caption, Callback callback);
    void showErrorMessage(Callback callback, const std::string& text = {});
    void showErrorMessageAndRemoveSelf(const std::string& text = {});

    // For a dimmer that is no dialog, such as the one over the reels while a win is shown: the back key goes past it
    // to what lies behind.
    void letBackKeyPass();

    // What a tap on the dimmer does.
    void addClickBackground(Callback callback) { onClickBackground = std::move(callback); }

private:
    void setDimmerOpacity(int opacity);
    void fadeDimmer(float wait, int opacity, Callback callback);

    Node* dimmer = nullptr;
    Weak<Node> loaderMarker;
    Weak<Node> loaderText;
    int dimmerOpacity = kDefaultOpacity;
    bool keepsBackKey = true;
    Callback onClickBackground;
};
