/*
 * Keeps the tree of nodes together with its geometry, drawing and life cycle. `adopt` links a
 * child and, if this node is on stage, walks `enter` down it. `remove` goes through `discard`,
 * which takes the subtree off stage, announces the loss and drops its closures, and only then
 * unlinks the node. Hooks may change the tree in the middle of these walks, so `onStage`,
 * `entered` and `announced` are set before the hooks they guard are called.
 */
#include "engine/Node.h"

#include <algorithm>
#include <limits>
#include <numbers>

#include "engine/Schedule.h"

Node::Node() = default;

Node::~Node() {
    // A child that is still held elsewhere outlives this node and must not point back to it.
    for (const Ref<Node>& child : childNodes) child->parentNode = nullptr;
}

void Node::adopt(Ref<Node> child, int z) {
    // A node has one parent at a time, and a discarded one can't be added again.
    assert(!child->parentNode && !child->discarded);
    const Dispatch dispatch;
    // Taken before the move below empties `child`.
    Node& added = *child;
    added.parentNode = this;
    added.depth = z;
    insertByDepth(std::move(child));
    if (onStage) added.enter();
    // A child added during or after the announcement has missed that walk, so it is discarded on
    // its own.
    if (announced) added.discard();
}

void Node::insertByDepth(Ref<Node> child) {
    // The slot after all equals, so equal z keeps the order of adding: a new 0 among -1, 0, 0, 2
    // goes just before the 2.
    const auto above = std::ranges::upper_bound(childNodes, child->depth, {}, &Node::depth);
    childNodes.insert(above, std::move(child));
}

void Node::remove() {
    // Does nothing for a root, or when a hook calls it again during the discard.
    if (!parentNode || announced) return;
    const Dispatch dispatch;
    const Ref<Node> self = shared_from_this();
    discard();
    // Asked again after the hooks, since a parent that is destroyed clears this pointer.
    if (parentNode) std::erase(std::exchange(parentNode, nullptr)->childNodes, self);
}

void Node::removeChildren() {
    const Dispatch dispatch;
    // A copy, since each removal erases from `childNodes`.
    for (const Ref<Node>& child : std::vector(childNodes)) child->remove();
}

Node* Node::childByTag(int tag) const {
    const auto found = std::ranges::find(childNodes, tag, &Node::tagValue);
    return found != childNodes.end() ? found->get() : nullptr;
}

void Node::setZ(int z) {
    if (std::exchange(depth, z) == z || !parentNode) return;
    Ref<Node> self = shared_from_this();
    // Taken out and put back to keep the list sorted, which places the node after the others of
    // its new z.
    std::erase(parentNode->childNodes, self);
    parentNode->insertByDepth(std::move(self));
}

void Node::setOpacity(int opacity) {
    alpha = std::clamp(opacity, 0, 255);
}

Transform Node::toParentTransform() const {
    Transform transform{{stretch.x, 0}, {0, stretch.y}, {}};
    if (degrees != 0) {
        const float radians = degrees * (std::numbers::pi_v<float> / 180);
        const float sine = std::sin(radians);
        const float cosine = std::cos(radians);
        // Clockwise with y up: at 90 degrees the x axis points to (0, -1).
        transform = {Vec2{cosine, -sine} * stretch.x, Vec2{sine, cosine} * stretch.y, {}};
    }
    // Chosen so that the anchor lands on `location`. An unscaled, unturned 100 by 40 node anchored
    // at its centre and placed at (200, 100) has its origin at (150, 80).
    transform.origin = location - transform.turn({pivot.x * extent.width, pivot.y * extent.height});
    return transform;
}

Transform Node::toWorldTransform() const {
    return parentNode ? parentNode->toWorldTransform() * toParentTransform() : toParentTransform();
}

Vec2 Node::toLocal(Vec2 world) const {
    // A node that is scaled to nothing is infinitely far from every point.
    constexpr float kFar = std::numeric_limits<float>::max();
    const auto fromWorld = toWorldTransform().inverse();
    return fromWorld ? *fromWorld * world : Vec2{kFar, kFar};
}

bool Node::contains(Vec2 world) const {
    return !extent.isEmpty() && Rect{{}, extent}.contains(toLocal(world));
}

Schedule& Node::schedule() {
    // Made on first need, so the methods that only ask or cancel check `work` for null instead.
    if (!work) work = std::make_unique<Schedule>(*this);
    return *work;
}

void Node::run(Action action) {
    // Work taken on after `dismantle` would not be cleared by it, so a discarded node refuses it.
    if (!discarded) schedule().run(std::move(action));
}

void Node::stopActions() {
    if (work) work->stopActions();
}

bool Node::hasActions() const {
    return work && work->hasActions();
}

void Node::every(float seconds, std::string key, TimerCallback callback) {
    if (!discarded) schedule().startTimer(std::move(key), seconds, true, std::move(callback));
}

void Node::once(float seconds, std::string key, TimerCallback callback) {
    if (!discarded) schedule().startTimer(std::move(key), seconds, false, std::move(callback));
}

void Node::cancel(std::string_view key) {
    if (work) work->cancelTimer(key);
}

bool Node::hasTimer(std::string_view key) const {
    return work && work->hasTimer(key);
}

void Node::listen(TouchListener listener) {
    if (!discarded) listeners.push_back(std::make_shared<const TouchListener>(std::move(listener)));
}

void Node::onBackKey(Callback callback) {
    if (!discarded) backKeyListener = std::make_shared<const Callback>(std::move(callback));
}

// In the order of touches: the children in front, the node itself, then those behind it.
Node* Node::findBackKeyListener() {
    if (!visible) return nullptr;
    auto child = childNodes.rbegin();
    // The list is sorted by z, so walking it backwards meets the front-most child first and stops
    // where negative z begins.
    for (; child != childNodes.rend() && (*child)->depth >= 0; ++child) {
        if (Node* found = (*child)->findBackKeyListener()) return found;
    }
    if (backKeyListener) return this;
    for (; child != childNodes.rend(); ++child) {
        if (Node* found = (*child)->findBackKeyListener()) return found;
    }
    return nullptr;
}

void Node::pressBackKey() const {
    // The local copy keeps the callback alive if it replaces or removes the listener while it
    // runs.
    if (const auto listener = backKeyListener; listener && *listener) (*listener)();
}

void Node::onTap(Callback callback) {
    listen({.began = [this](const Touch& touch) { return alpha > 0 && contains(touch.position); },
            .ended =
                [this, callback = std::move(callback)](const Touch& touch) {
                    if (callback && contains(touch.position)) callback();
                }});
}

void Node::render(Canvas& canvas, const Transform& parentToWorld) {
    if (!visible) return;
    const Transform toWorld = parentToWorld * toParentTransform();
    auto child = childNodes.begin();
    // The same iterator goes on after `draw`, which puts the node between its children of negative
    // z and the rest.
    for (; child != childNodes.end() && (*child)->depth < 0; ++child) (*child)->render(canvas, toWorld);
    draw(canvas, toWorld);
    for (; child != childNodes.end(); ++child) (*child)->render(canvas, toWorld);
}

// The hooks may add and remove nodes, so these walks go over copies and ask again at every turn.
void Node::enter() {
    if (onStage || announced) return;
    onStage = true;
    if (work) work->wake();
    for (const Ref<Node>& child : std::vector(childNodes)) {
        if (onStage) child->enter();
    }
    // A child's hook may have taken this node off stage, or off and on again, in which case
    // `onEnter` has already run. `entered` keeps it paired with `onExit`.
    if (onStage && !std::exchange(entered, true)) onEnter();
}

void Node::exit() {
    if (!std::exchange(onStage, false)) return;
    for (const Ref<Node>& child : std::vector(childNodes)) child->exit();
    // Skipped for a node that left the stage before its own `onEnter` was reached.
    if (std::exchange(entered, false)) onExit();
}

void Node::discard() {
    Dispatch::keep(shared_from_this());
    exit();
    announceDiscard();
    // Last, so that actions, timers and listeners started by the hooks are cleared too.
    dismantle();
}

void Node::announceDiscard() {
    if (std::exchange(announced, true)) return;
    for (const Ref<Node>& child : std::vector(childNodes)) child->announceDiscard();
    onDiscard();
}

// Closures go now, so that one which owns its node can't keep it alive.
void Node::dismantle() {
    // Set before the clearing, so that a closure's destructor can't start new work on this node.
    discarded = true;
    if (work) work->clear();
    listeners.clear();
    backKeyListener.reset();
    for (const Ref<Node>& child : childNodes) child->dismantle();
}
