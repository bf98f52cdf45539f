#pragma once

#include <string>
#include <vector>

#include "engine/Node.h"

// The progress ring: a point for every 5 %, and a title beneath. Each step calls back when it has been shown, so
// that the caller can do its next piece of work in another frame.
class LoaderNode : public Node {
public:
    static Ref<LoaderNode> create(int count, const std::string& title);

    void showWithAnimation(Callback callback = {});
    void hideWithAnimationAndDrop(Callback callback = {});

    void setIterationIndex(int index, Callback callback = {});
    void incIterationIndex(Callback callback = {}) { setIterationIndex(iterationIndex + 1, std::move(callback)); }
    int getIterationIndex() const { return iterationIndex; }
    int getIterationsCount() const { return iterationsCount; }
    bool isComplete() const { return iterationIndex >= iterationsCount; }

private:
    void addPoint(int percent, Callback callback);

    int iterationIndex = 0;
    int iterationsCount = 1;
    int shownPercent = -1;
    std::vector<Node*> points;
    Node* back = nullptr;
    Node* titleLabel = nullptr;
};
