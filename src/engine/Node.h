#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Action.h"
#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "engine/Timer.h"
#include "engine/Touch.h"

class Canvas;
class Schedule;

// Anything in a scene. A node owns its children, which measure from its lower-left corner and are drawn by rising z,
// equal z in the order added, negative z behind the node itself. Its actions, timers and listeners work while it is
// on stage and wait while it is not, so they may capture `this` and the node's ancestors as plain pointers.
//
// Removing is for good: the node and all below it lose their actions, timers and listeners, and are freed when the
// running callback has returned.
class Node : public std::enable_shared_from_this<Node> {
public:
    Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    // Answers the child, for further set-up. Adding no node (a picture that is missing) does nothing.
    template <class T>
    T* add(Ref<T> child, int z = 0) {
        T* added = child.get();
        if (added) adopt(std::move(child), z);
        return added;
    }
    template <class T>
    T* add(Ref<T> child, Vec2 position, int z = 0) {
        if (child) child->setPosition(position);
        return add(std::move(child), z);
    }
    void remove();
    void removeChildren();

    Node* parent() const { return parentNode; }
    const std::vector<Ref<Node>>& children() const { return childNodes; }
    Node* childByTag(int tag) const;
    bool isOnStage() const { return onStage; }
    bool isDiscarded() const { return discarded; }

    int z() const { return depth; }
    void setZ(int z);
    int tag() const { return tagValue; }
    void setTag(int tag) { tagValue = tag; }

    // Where the anchor lies in the parent. The anchor is a fraction of the size, and the centre of scale and rotation.
    Vec2 position() const { return location; }
    void setPosition(Vec2 position) { location = position; }
    Vec2 anchor() const { return pivot; }
    void setAnchor(Vec2 anchor) { pivot = anchor; }
    Size size() const { return extent; }
    void setSize(Size size) { extent = size; }
    float width() const { return extent.width; }
    float height() const { return extent.height; }
    Vec2 center() const { return extent.center(); } // in the node's own space

    float scale() const { return stretch.x; }
    float scaleX() const { return stretch.x; }
    float scaleY() const { return stretch.y; }
    void setScale(float scale) { stretch = {scale, scale}; }
    void setScale(float x, float y) { stretch = {x, y}; }
    void setScaleX(float x) { stretch.x = x; }
    void setScaleY(float y) { stretch.y = y; }
    float rotation() const { return degrees; } // clockwise
    void setRotation(float rotation) { degrees = rotation; }

    bool isVisible() const { return visible; }
    void setVisible(bool isVisible) { visible = isVisible; }

    // Opacity (0 to 255) and tint are the node's own. One that wants its children to follow overrides the setter.
    int opacity() const { return alpha; }
    virtual void setOpacity(int opacity);
    Color color() const { return tint; }
    virtual void setColor(Color color) { tint = color; }

    // World space is the frame in pixels.
    Transform toParentTransform() const;
    Transform toWorldTransform() const;
    Vec2 toWorld(Vec2 local) const { return toWorldTransform() * local; }
    Vec2 toLocal(Vec2 world) const;
    Rect bounds() const { return toParentTransform().enclose({{}, extent}); } // in the parent's space
    bool contains(Vec2 world) const;

    void run(Action action);
    void after(float seconds, Callback callback) { run(sequence(delay(seconds), call(std::move(callback)))); }
    void stopActions(); // leaves the node's timers and its children alone
    bool hasActions() const;

    // A timer first fires after one interval. Starting one under a key that is in use replaces the old one.
    void every(float seconds, std::string key, TimerCallback callback);
    void everyFrame(std::string key, TimerCallback callback) { every(0, std::move(key), std::move(callback)); }
    void once(float seconds, std::string key, TimerCallback callback);
    void cancel(std::string_view key);
    bool hasTimer(std::string_view key) const;

    // Nothing that is hidden, under a hidden node or clipped away is offered a touch.
    void listen(TouchListener listener);
    // The tap rule: swallows a touch that begins on the node while its opacity is above 0, and calls back if the
    // touch also ends on it.
    void onTap(Callback callback);
    void stopListening() { listeners.clear(); }
    bool isListening() const { return !listeners.empty(); }

    // The back key goes to the front-most shown node that listens for it, and to the scene only when none does. A node
    // that listens with no callback keeps the key from whatever lies behind it; one that stops listening lets it pass.
    void onBackKey(Callback callback);
    void stopListeningForBackKey() { backKeyListener.reset(); }

    // Draws the node and all below it; `parentToWorld` is the parent's transform.
    virtual void render(Canvas& canvas, const Transform& parentToWorld);

    // Whether a touch at this point may reach the node's children.
    virtual bool admitsTouch(Vec2 /*world*/) const { return true; }

protected:
    // The node's scene has come on stage, or the node has joined one that is. Children hear it before their parent.
    virtual void onEnter() {}
    virtual void onExit() {}

    // The node is going for good, alone or with its parent or scene: called once, after `onExit`, while the whole tree
    // still stands. The place to settle what the player is owed.
    virtual void onDiscard() {}

    // Draws the node alone.
    virtual void draw(Canvas& /*canvas*/, const Transform& /*toWorld*/) {}

private:
    friend class Director;
    friend class TouchRouter;

    // The one that takes the back key, among this node and all below it.
    Node* findBackKeyListener();
    void pressBackKey() const;

    void adopt(Ref<Node> child, int z);
    void insertByDepth(Ref<Node> child);
    void enter();
    void exit();
    void discard();
    void announceDiscard();
    void dismantle();
    Schedule& schedule();

    Node* parentNode = nullptr;
    std::vector<Ref<Node>> childNodes;
    std::unique_ptr<Schedule> work;
    std::vector<std::shared_ptr<const TouchListener>> listeners;
    std::shared_ptr<const Callback> backKeyListener;

    Vec2 location;
    Vec2 pivot;
    Size extent;
    Vec2 stretch{1, 1};
    float degrees = 0;
    int depth = 0;
    int tagValue = -1;
    int alpha = 255;
    Color tint = kWhite;
    bool visible = true;
    bool onStage = false;
    bool entered = false;
    bool announced = false;
    bool discarded = false;
};
