/*
 * Lays a book over the scene and fills one page at a time with its picture, its symbols and its
 * buttons. Initialization covers the scene first, and the book is built from the cover's callback.
 * Turning a page throws the old one away and builds the next from the model's list. Closing goes
 * through the protocol, whether from the page or the top bar; the node takes itself down only in
 * closeWithAnimationAndDrop.
 */
#include "gameview/RulesbookBarNode.h"

#include <algorithm>

#include "app/CfgGameplay.h"
#include "core/SoundsManager.h"
#include "gameview/SlotMachineIconNode.h"
#include "gameview/TopBarNode.h"
#include "slot/ModelLevel.h"
#include "widgets/ContentLockerNode.h"
#include "widgets/Pictures.h"

namespace {

constexpr Size kSize{960, 480};
constexpr float kArrowsY = -50;
constexpr float kCloseY = 190;

} // namespace

void RulesbookBarNode::initialize(GameEventsProtocol* events, int firstPage) {
    // Has to come before the lines that use `protocol`, which isn't set in this class.
    DummyBarNode::initialize(events);
    const ModelLevel& model = *protocol->objModel();
    folder = CfgGameplay::getGameplaySetId(model.logic_gameplayId) + "/gamerules/";
    currentPage = firstPage;
    // At least one page, since the clamp in showPage needs an upper bound that isn't below 1. The
    // first page is stored unchecked and clamped there too.
    pagesCount = std::max(model.logic_rulesbookPagesCount, 1);
    setSize(kSize);
    ContentLockerNode::cover(this, center(), 0)->lock(true, [this] { showBook(); });
}

void RulesbookBarNode::openWithAnimation() {
    // The button is kept so that closing can tell the top bar which one to hide.
    topBarCloseButton =
        protocol->objTopBar()->closeButton_show([this] { protocol->hideRulesbook(); }, TopBarNode::BackKey::presses);
}

void RulesbookBarNode::closeWithAnimationAndDrop() {
    protocol->objTopBar()->closeButton_hide(topBarCloseButton.get());
    remove();
}

void RulesbookBarNode::showBook() {
    // Must be set before showPage, which hangs the page on it.
    back = add(picture(folder + "back.png"), center());
    popIn(back, 0, 0.5f, 0.8f);
    showPage(currentPage);
}

void RulesbookBarNode::showPage(int number) {
    currentPage = std::clamp(number, 1, pagesCount);
    // Symbols and buttons are children of the page, so this clears them all; the book's back
    // stays.
    page.remove();
    page = back->add(make<Node>(), back->center());
    page->add(Sprite::create(folder + "page" + std::to_string(currentPage) + ".png"));

    for (const PaytableIconStruct& entry : protocol->objModel()->logic_paytableIcons) {
        if (entry.page != currentPage) continue;
        auto* icon =
            page->add(SlotMachineIconNode::create(protocol, entry.symbolId, 0, 0, SlotMachineIconNode::kLookStill),
                      entry.position);
        icon->setScale(entry.scale);
        icon->startWinAnimation(entry.animation);
    }

    // The first page has no way back and the last no way on, so a book of one page has just the
    // close button.
    if (currentPage > 1) addButton("button-prev.png", -1, kArrowsY, [this] { clickOnPrevPage(); });
    if (currentPage < pagesCount) addButton("button-next.png", 1, kArrowsY, [this] { clickOnNextPage(); });
    addButton("button-close.png", 0, kCloseY, [this] { protocol->hideRulesbook(); });
}

// A button lies left of the page's middle (-1), across it (0) or right of it (1).
void RulesbookBarNode::addButton(const std::string& name, float side, float y, Callback action) {
    Sprite* button = page->add(Sprite::create(folder + name));
    // A machine whose folder lacks the picture does without that button.
    if (!button) return;
    // A button 80 wide gets its middle at -40 for side -1, so the two arrows meet at the page's
    // middle.
    button->setPosition({side * button->width() / 2, y});
    button->onTap(std::move(action));
}

void RulesbookBarNode::clickOnPrevPage() {
    turnTo(currentPage - 1);
}

void RulesbookBarNode::clickOnNextPage() {
    turnTo(currentPage + 1);
}

void RulesbookBarNode::turnTo(int number) {
    showPage(number);
    // The sound is played here and not in showPage, so opening the book doesn't click.
    SoundsManager::manager().SysPlayClickOnPaytableButton();
}
