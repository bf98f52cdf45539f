#pragma once

#include <vector>

#include "economy/DealActionStruct.h"
#include "engine/Node.h"

class DummyScene;

// The deal actions of one placement, as banners that take turns in a window drawn around its position. The tile at the
// lobby's side is swiped and tapped directly; one inside the list has arrows, and gets its taps from the list. Each
// placement comes back on the page where it was left.
class DealActionsCarouselNode : public Node {
public:
    static constexpr int kSidePlacement = 0;

    static Ref<DealActionsCarouselNode> create() { return make<DealActionsCarouselNode>(); }

    // Answers whether there is anything to show.
    bool initialize(DummyScene* host, int where);

    void doBannerClickAction();

private:
    bool isSideTile() const { return placement == kSidePlacement; }
    int count() const { return static_cast<int>(actions.size()); }
    int& currentPage() const;
    const DealActionStruct* currentAction() const;

    void addArrows();
    void listenForSwipes(Node* border);

    void drawContent();
    void addBanner(int page);
    void addDots();

    void showPage(int page, bool animated);
    void showPagePrev() { showPage(currentPage() - 1, true); }
    void showPageNext() { showPage(currentPage() + 1, true); }
    void drawVisibleBannersOnly(bool animating);
    void performAutoChangePage();

    // False when the action can't be taken just now.
    bool perform(const DealActionStruct& action);

    Size pageSize;
    int placement = kSidePlacement;
    DummyScene* scene = nullptr;
    int firstPage = 0; // with several actions, a copy of the last stands before the first, and the reverse
    int lastPage = 0;
    Weak<Node> dots;
    Weak<Node> pages;
    Node* window = nullptr;
    std::vector<DealActionStruct> actions;
    int shownBuildIndex = 0;
    bool wasDealReady = false;
    std::vector<Node*> arrows;
    bool isBusy = false;
};
