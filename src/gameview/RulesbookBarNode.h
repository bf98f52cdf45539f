#pragma once

#include <string>

#include "gameview/DummyBarNode.h"

class Sprite;

// The paytable of the open machine: a book over the dimmed scene, with the machine's symbols at play on its pages.
class RulesbookBarNode : public DummyBarNode {
public:
    static Ref<RulesbookBarNode> create() { return make<RulesbookBarNode>(); }

    // Pages count from 1.
    void initialize(GameEventsProtocol* events, int firstPage);
    void openWithAnimation();
    void closeWithAnimationAndDrop();

private:
    void showBook();
    void showPage(int number);
    void addButton(const std::string& name, float side, float y, Callback action);
    void clickOnPrevPage();
    void clickOnNextPage();
    void turnTo(int number);

    std::string folder;
    int currentPage = 0;
    int pagesCount = 0;
    Node* back = nullptr;
    Weak<Node> page;
    Weak<Sprite> topBarCloseButton;
};
