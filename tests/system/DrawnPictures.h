#pragma once

// What a part of the scene draws, picture by picture, as the renderer is given it, and how much of an area those
// pictures hide. A screen test that draws through a SeeThroughDisplay looks at its pictures with these.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/ClipNode.h"
#include "engine/Sprite.h"
#include "support/Game.h"
#include "support/SeeThroughDisplay.h"

inline constexpr int kSolid = 128; // of 255: a pixel at least this opaque hides what lies beneath
inline constexpr float kStep = 2;  // pixels between the points looked at

// A well-off player at level 60, on a screen of that size that keeps each picture's transparency.
inline GameSetup seeThroughPlayer(Size frame) {
    return {.coins = 25'000'000, .level = 60, .frame = frame, .display = std::make_shared<SeeThroughDisplay>(frame)};
}

inline std::string frameName(Size frame) {
    return std::to_string(static_cast<int>(frame.width)) + "x" + std::to_string(static_cast<int>(frame.height));
}

inline bool isAncestor(const Node* ancestor, const Node* node) {
    for (; node; node = node->parent()) {
        if (node == ancestor) return true;
    }
    return false;
}

template <class T>
const T* ancestorOf(const Node* node) {
    for (; node; node = node->parent()) {
        if (const auto* found = dynamic_cast<const T*>(node)) return found;
    }
    return nullptr;
}

inline Rect worldRect(const Node& node, const Rect& local) {
    return node.toWorldTransform().enclose(local);
}

inline Rect intersection(const Rect& a, const Rect& b) {
    const Vec2 low{std::max(a.left(), b.left()), std::max(a.bottom(), b.bottom())};
    const Vec2 high{std::min(a.right(), b.right()), std::min(a.top(), b.top())};
    return {low, {std::max(0.f, high.x - low.x), std::max(0.f, high.y - low.y)}};
}

// One picture as it is drawn under a parent placed so, without what hangs below it.
inline PictureRecorder::Picture drawn(Sprite& sprite, const Transform& parentToWorld) {
    std::vector<Node*> shown;
    for (const Ref<Node>& child : sprite.children()) {
        if (child->isVisible()) shown.push_back(child.get());
    }
    for (Node* child : shown) child->setVisible(false);
    PictureRecorder recorder;
    sprite.render(recorder, parentToWorld);
    for (Node* child : shown) child->setVisible(true);
    return recorder.pictures.at(0);
}

// The stencil of a clip that a picture is drawn through, and the opacity (of 255) that it must pass.
struct Stencil {
    PictureRecorder::Picture drawing;
    int threshold;

    bool admits(Vec2 point) const { return drawing.alphaAt(point) > threshold; }
};

struct Picture {
    Sprite* sprite;
    int order; // in which it is drawn
    PictureRecorder::Picture drawing;
    Rect bounds; // as far as it shows
    std::vector<Stencil> stencils;

    // How opaque it shows at a point of the frame, from 0 to 255.
    int alphaAt(Vec2 point) const {
        if (!bounds.contains(point) ||
            !std::ranges::all_of(stencils, [&](const Stencil& stencil) { return stencil.admits(point); }))
            return 0;
        return drawing.alphaAt(point);
    }
};

// Where the pictures below a node may show.
struct Window {
    Rect rect{{-1e6f, -1e6f}, {2e6f, 2e6f}};
    std::vector<Stencil> stencils;
};

// The visible pictures of a node and all below it, in the order in which they are drawn.
inline void gather(Node& node, std::vector<Picture>& pictures, Window window = {}) {
    if (!node.isVisible()) return;
    if (const auto* clip = dynamic_cast<const ClipNode*>(&node)) {
        Sprite& stencil = clip->stencil();
        const Transform toWorld = clip->toWorldTransform();
        window.rect = intersection(window.rect, (toWorld * stencil.toParentTransform()).enclose({{}, stencil.size()}));
        window.stencils.push_back({drawn(stencil, toWorld), static_cast<int>(clip->threshold() * 255)});
    }
    const auto& children = node.children();
    auto child = children.begin();
    for (; child != children.end() && (*child)->z() < 0; ++child) gather(**child, pictures, window);
    if (auto* sprite = dynamic_cast<Sprite*>(&node); sprite && sprite->opacity() > 0) {
        PictureRecorder::Picture drawing = drawn(*sprite, sprite->parent()->toWorldTransform());
        const Rect bounds = intersection(drawing.toWorld.enclose(drawing.rect), window.rect);
        pictures.push_back({sprite, static_cast<int>(pictures.size()), drawing, bounds, window.stencils});
    }
    for (; child != children.end(); ++child) gather(**child, pictures, window);
}

// The part of the area that the pictures hide between them.
inline float hiddenShare(const Rect& area, const std::vector<const Picture*>& pictures) {
    int points = 0;
    int hidden = 0;
    for (float y = area.bottom() + kStep / 2; y < area.top(); y += kStep) {
        for (float x = area.left() + kStep / 2; x < area.right(); x += kStep) {
            ++points;
            const auto isSolidAt = [&](const Picture* picture) { return picture->alphaAt({x, y}) >= kSolid; };
            if (std::ranges::any_of(pictures, isSolidAt)) ++hidden;
        }
    }
    return points == 0 ? 0 : static_cast<float>(hidden) / static_cast<float>(points);
}
