#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/DialogNode.h"

class Label;
class MsgBoxInvitesNode;
class MsgBoxListNode;
struct MsgBoxContainer;
struct MsgBoxFooter;
struct MsgBoxHeader;
struct MsgBoxItem;
struct MsgBoxItemBlock;

// The window of the shops, the inbox, the quests and every other box whose pages the backend composes: a header, a
// footer and a scrolling list of rows, with blocks that act when they are tapped. Windows may lie on top of each other.
// The back key takes the player back through the pages that led to the one shown, asking for each with the request that
// first showed it. An action answered with the page it was taken on, such as a claim, is no step, so the key never
// takes it again. On the first page the key closes the window as its close button would, and where a page hides that
// button, as the page's first close block would; a page with neither keeps the key.
class MsgBoxNode : public ModalDialog<MsgBoxNode> {
public:
    // Whether it opened, which it does not without a scene or before the backend has greeted the game.
    static bool show(DummyScene* scene, const std::string& id);
    static bool showShopCoins(DummyScene* scene) { return show(scene, "a.shop:coins"); }
    static bool showShopGems(DummyScene* scene) { return show(scene, "a.shop:gems"); }
    static bool showShopBonusPoints(DummyScene* scene) { return show(scene, "a.shop:bpoints"); }
    static bool showShopBoosts(DummyScene* scene) { return show(scene, "a.shop:boosts"); }

    // Loads another page of this box. The first has the empty id.
    void queryContent(const std::string& subId);

private:
    // A page as the back key finds it again.
    struct Visit {
        std::string request;
        std::string look; // how it is told from the other pages of the box
    };

    static void bindTimerUpdater(Label* label, const std::string& text, std::uint32_t expireTime);

    void initialize();
    void requestPage();
    // Keeps the way back as a page arrives: a page already on it cuts it back to that page, the page shown arriving
    // again is no step, and any other page is a step forward from the page shown.
    void recordVisit(const MsgBoxContainer& page);
    void goBack();
    void bindBackKey(const MsgBoxContainer& page);
    void drawBaseUI(float scale);
    void drawContent(const MsgBoxContainer& page);
    void drawContent_header(const MsgBoxHeader& header);
    void drawContent_footer(const MsgBoxFooter& footer);
    void drawContent_breadcrumbs(const MsgBoxItem& item);
    void drawContent_items(const std::vector<MsgBoxItem>& items);
    Ref<Node> drawContent_createMsgBoxItem(const MsgBoxItem& item);
    void drawContent_createMsgBoxItem_widgetGifts(const MsgBoxItem& item, const MsgBoxItemBlock& block, Node* row);
    void drawContent_createMsgBoxItem_widgetLevelStar(const MsgBoxItem& item, const MsgBoxItemBlock& block, Node* row);
    void drawContent_createMsgBoxItem_widgetBasic(const MsgBoxItem& item, const MsgBoxItemBlock& block, Node* row);

    static void bindPriceUpdater(Label* title, const MsgBoxItemBlock& block);
    // Empty for an action that does nothing.
    Callback actionOf(const MsgBoxItemBlock& block);
    Callback replaceWith(bool (*open)(DummyScene*));
    void openBox(const std::string& id, bool closesThisOne);
    void buy(const std::string& innerId, const std::string& productId, const std::string& reloadSubId);
    void exchange(const std::string& exchangeId, const std::string& reloadSubId);

    std::string rootId;
    std::string currentSubId;
    std::map<std::string, float> savedOffsets; // how far each page was scrolled when it was left
    std::vector<Visit> pagesBefore;            // that led to the one shown, the earliest first
    std::optional<Visit> pageShown;            // none while the first page, or the page gone back to, is on its way

    Node* background = nullptr;
    Node* closeButton = nullptr;
    Weak<Node> contentRoot;
    Weak<MsgBoxListNode> list;
    Weak<MsgBoxInvitesNode> invites;
    Weak<ContentLockerNode> queryLocker;
};
