/*
 * Tracks weak node references and postpones the freeing of removed nodes. Nodes given to `keep`
 * gather in one shared list, which the outermost Dispatch empties as it ends.
 */
#include "engine/Ref.h"

#include <vector>

#include "engine/Node.h"

namespace {

int dispatchDepth = 0;
std::vector<Ref<Node>> kept;

} // namespace

WeakNode::WeakNode(const Node* node) {
    if (node) handle = node->weak_from_this();
}

WeakNode::operator bool() const {
    const auto node = handle.lock();
    return node && !node->isDiscarded();
}

void WeakNode::remove() {
    if (const auto node = std::exchange(handle, {}).lock()) std::const_pointer_cast<Node>(node)->remove();
}

Dispatch::Dispatch() {
    ++dispatchDepth;
}

Dispatch::~Dispatch() {
    // Destructors may remove further nodes.
    while (dispatchDepth == 1 && !kept.empty()) {
        // Swapped out before the resets, because a destructor may call `keep` and grow the list.
        // The outer loop then takes the new batch.
        for (Ref<Node>& node : std::exchange(kept, {})) node.reset();
    }
    // Lowered after the drain, so that a Dispatch opened by a destructor counts as nested.
    --dispatchDepth;
}

void Dispatch::keep(Ref<Node> node) {
    assert(dispatchDepth > 0);
    kept.push_back(std::move(node));
}
