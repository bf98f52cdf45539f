#pragma once

#include <cassert>
#include <concepts>
#include <memory>
#include <utility>

// Owns a node. A node's parent holds one, so game code has one only between making a node and adding it.
template <class T>
using Ref = std::shared_ptr<T>;

template <class T, class... Args>
Ref<T> make(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
}

class Node;

// What every `Weak` has, whatever it points to, so that a header needs only a forward declaration to hold one.
class WeakNode {
public:
    // False from the moment that the node, or one above it, is removed.
    explicit operator bool() const;

    // Removes the node from its parent, if it is still there, and forgets it.
    void remove();

protected:
    WeakNode() = default;
    explicit WeakNode(const Node* node);

    std::weak_ptr<const Node> handle;
};

// Points to a node without owning it, and knows when it is gone. It is the way to remember a child that comes and
// goes, and the way for anything that can outlive a node to refer to it. Not to be made in the node's constructor.
template <class T>
class Weak : public WeakNode {
public:
    Weak() = default;
    Weak(T* node) : WeakNode(node), node(node) {}
    template <std::derived_from<T> U>
    Weak(const Ref<U>& owner) : Weak(owner.get()) {}

    T* get() const { return *this ? node : nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        assert(!handle.expired());
        return node;
    }

private:
    T* node = nullptr;
};

template <class T>
Weak(const Ref<T>&) -> Weak<T>;

// Marks one call into the game: a step of an action, a timer, a touch, a reply, a host's callback. Nodes that are
// removed meanwhile stay in memory until the outermost call ends, so a callback may remove whatever it likes.
class Dispatch {
public:
    Dispatch();
    Dispatch(const Dispatch&) = delete;
    Dispatch& operator=(const Dispatch&) = delete;
    ~Dispatch();

    static void keep(Ref<Node> node);
};

// `callback`, but doing nothing once `node` is gone: for replies and host results that only draw.
template <class T, class Callback>
auto guarded(T* node, Callback callback) {
    return [weak = Weak<T>(node), callback = std::move(callback)](auto&&... args) {
        const Dispatch dispatch;
        if (weak) callback(std::forward<decltype(args)>(args)...);
    };
}
