/*
 * Shows the friends who can be invited as a grid of cells, one page at a time, and sends invites
 * to those picked. The message box hands over the grid's place and the buttons while it draws, and
 * Facebook is asked for friends only in the last step; the reply fills the list and draws page 0.
 * After that, taps change the selection or the page number and lead to a full redraw, which also
 * decides which buttons show. The selection and the invited ids are static, so they are shared by
 * all widgets and outlive them.
 */
#include "dialogs/MsgBoxInvitesNode.h"

#include <algorithm>
#include <string_view>

#include "backend/HelperLogic.h"
#include "core/Helper.h"
#include "core/WritableFile.h"
#include "economy/FacebookManager.h"
#include "platform/Crypto.h"
#include "widgets/RemoteImageNode.h"
#include "widgets/TextStyles.h"

namespace {

// As the server spells them, in the order of `Role` and of `State`.
constexpr std::array<std::string_view, 5> kRoleNames{"do-invite", "select-all", "select-none", "page-prev",
                                                     "pave-next"};
constexpr std::array<std::string_view, 3> kStateNames{"normal", "selected", "invited"};

constexpr const char* kAvatarKey = "faces"; // part of every cached avatar's name

struct PictureKind {
    std::string_view mark;
    const char* extension;
};
constexpr PictureKind kPictureKinds[] = {{".png", ".png"}, {".PNG", ".png"},  {".jpg", ".jpg"},
                                         {".JPG", ".jpg"}, {".jpeg", ".jpg"}, {".JPEG", ".jpg"}};

// Empty for an address that names no picture.
std::string avatarPath(const std::string& url) {
    // The mark is looked for anywhere in the address, not just at its end, so a query after the
    // name does no harm: "a.JPG?w=50" is stored under the hash of the whole address plus ".jpg".
    // Case is matched exactly, which is why both spellings are in the table.
    for (const auto& [mark, extension] : kPictureKinds) {
        if (url.find(mark) != std::string::npos) {
            return WritableFile::pathOf(tarvol::Crypto::sha1(url, kAvatarKey) + extension);
        }
    }
    return {};
}

// Counts the whole cells that fit: 820 by 200 gives 4. A cell of zero or negative size gives 0
// without dividing, and showPage then draws no grid.
int cellsAlong(int length, int cell) {
    return cell > 0 ? std::max(length / cell, 0) : 0;
}

} // namespace

Ref<MsgBoxInvitesNode> MsgBoxInvitesNode::widgetFbInvites_msgBoxBuildPrepare(Scene* scene) {
    auto widget = make<MsgBoxInvitesNode>();
    widget->scene = scene;
    return widget;
}

void MsgBoxInvitesNode::drawContent_createMsgBoxItem_widgetFbInvites(const MsgBoxItem& item,
                                                                     const MsgBoxItemBlock& block, Node* row) {
    // Copies are kept because the cells are drawn only when the friends arrive. A second grid on
    // the page would replace the first.
    gridItem = item;
    gridBlock = block;
    gridRow = row;
}

void MsgBoxInvitesNode::widgetFbInvites_msgBoxBuildButton(const MsgBoxItemBlockObjects& button, const std::string& role,
                                                          const InviteTexts& texts) {
    widgetFbInvites_setBlockVisible(button, false);
    // An unknown name gives the end of the table, index 5, which equals kRoleCount, so its button
    // stays hidden and gets no listener. Of two buttons with one role the later is kept, and the
    // earlier stays hidden.
    const auto known = static_cast<Role>(std::ranges::find(kRoleNames, role) - kRoleNames.begin());
    if (known == kRoleCount) return;
    buttons[known] = button;
    button.tapArea->onTap([this, known, texts] { press(known, texts); });
}

void MsgBoxInvitesNode::widgetFbInvites_msgBoxBuildFinalize(const std::vector<std::string>& invitedBefore) {
    // Without a grid there is nowhere to draw, so no friends are requested and the buttons stay
    // hidden.
    if (!gridRow) return;
    ignoreList = invitedBefore;
    const auto onFriends = [this](const std::vector<FacebookGatewayInvite>& invitable) {
        friends = invitable;
        widgetFbInvites_showPage(0, kModePlain);
    };
    FacebookManager::manager().requestInvitableFriends(scene, guarded(this, onFriends));
}

void MsgBoxInvitesNode::widgetFbInvites_setBlockVisible(const MsgBoxItemBlockObjects& button, bool isVisible) {
    // Both pointers are null for a role that has no button on the page, so showPage can go through
    // all the roles without asking.
    if (button.background) button.background->setVisible(isVisible);
    if (button.tapArea) button.tapArea->setVisible(isVisible);
}

std::vector<std::string> MsgBoxInvitesNode::widgetFbInvites_invitesList_getInviteIds() {
    // Walks the map in the order of its ids, as the list of usernames does, so equal positions in
    // the two lists mean the same friend.
    std::vector<std::string> ids;
    for (const auto& [id, name] : selection) ids.push_back(id);
    return ids;
}

std::vector<std::string> MsgBoxInvitesNode::widgetFbInvites_invitesList_getUsernames() {
    std::vector<std::string> names;
    for (const auto& [id, name] : selection) names.push_back(name);
    return names;
}

MsgBoxInvitesNode::State MsgBoxInvitesNode::stateOf(const std::string& id) {
    // The ignore list is asked first: an id that is also selected counts as invited.
    if (HelperLogic::isInArray(ignoreList, id)) return State::invited;
    return widgetFbInvites_invitesList_isExists(id) ? State::selected : State::normal;
}

void MsgBoxInvitesNode::press(Role role, const InviteTexts& texts) {
    switch (role) {
        case kRoleInvite: return inviteSelection(texts);
        case kRoleSelectAll: return widgetFbInvites_showPage(page, kModeSelectAll);
        case kRoleSelectNone: return widgetFbInvites_showPage(page, kModeSelectNone);
        // The number may fall outside the pages here, because showPage clamps it.
        case kRolePrevious: return widgetFbInvites_showPage(page - 1, kModePlain);
        case kRoleNext: return widgetFbInvites_showPage(page + 1, kModePlain);
        case kRoleCount: return;
    }
}

void MsgBoxInvitesNode::inviteSelection(const InviteTexts& texts) {
    // The reply must mark the ids that were sent, and the shared selection may change before it
    // comes, so they are copied now.
    const std::vector<std::string> ids = widgetFbInvites_invitesList_getInviteIds();
    const auto onResult = [this, ids](bool success) {
        if (success) ignoreList.insert(ignoreList.end(), ids.begin(), ids.end());
        // After a success the sent friends show as invited and the selection is cleared. After a
        // failure it is kept, so that the player can try again.
        widgetFbInvites_showPage(page, success ? kModePlain : kModeKeepSelection);
    };
    FacebookManager::manager().inviteFriends(scene, texts.tag, texts.message, texts.title, ids,
                                             widgetFbInvites_invitesList_getUsernames(), guarded(this, onResult));
}

void MsgBoxInvitesNode::widgetFbInvites_showPage(int number, Mode mode) {
    // This reset is all that kModeSelectNone does. kModePlain clears too, so turning a page drops
    // what was picked on the one before.
    if (mode != kModeKeepSelection) widgetFbInvites_invitesList_reset();
    pageContainer.remove();
    for (const MsgBoxItemBlockObjects& button : buttons) widgetFbInvites_setBlockVisible(button, false);
    pageContainer = gridRow->add(make<Node>(), gridItem.anchorOf(gridBlock), gridBlock.zIndex);

    const int columns = cellsAlong(gridItem.width, gridBlock.width);
    const int rows = cellsAlong(gridItem.height, gridBlock.height);
    const std::int64_t perPage = std::int64_t{columns} * rows;
    if (perPage == 0) return;

    // With 25 friends and 12 cells a page, (25 + 11) / 12 - 1 makes 2 the last page, which holds
    // one cell. With no friends it is -1, so the clamp to 0 below has to come last.
    const auto lastPage = static_cast<int>((std::ssize(friends) + perPage - 1) / perPage) - 1;
    page = std::max(std::min(number, lastPage), 0);
    const std::int64_t first = perPage * page;
    const auto cells = static_cast<int>(std::min<std::int64_t>(perPage, std::ssize(friends) - first));

    bool hasSelected = false;
    bool hasUnselected = false;
    for (int cell = 0; cell < cells; ++cell) {
        const FacebookGatewayInvite& person = friends[static_cast<std::size_t>(first + cell)];
        // Adding comes before stateOf, so that a friend who was not selected is drawn and counted
        // as selected in this same pass.
        if (mode == kModeSelectAll) widgetFbInvites_invitesList_add(person.inviteId, person.name);
        const State state = stateOf(person.inviteId);
        hasSelected |= state == State::selected;
        hasUnselected |= state == State::normal;

        const int column = cell % columns;
        const int row = cell / columns;
        // Cells are placed around the middle of the grid, the first row on top. With 4 columns of
        // 200 their centres are at -300, -100, 100 and 300.
        drawCell(person, state,
                 {gridBlock.width * (column - (columns - 1) / 2.0), gridBlock.height * ((rows - 1) / 2.0 - row)});
    }
    if (cells == 0) {
        const TextStyle style{
            .font = kFontFjalla, .size = 20, .verticalAlign = VerticalAlign::top, .shadow = kTextShadow};
        pageContainer->add(TrueTypeLabel::create("No users to invite.\nTry again later.", style));
    }

    widgetFbInvites_setBlockVisible(buttons[kRolePrevious], page > 0);
    widgetFbInvites_setBlockVisible(buttons[kRoleNext], page < lastPage);
    widgetFbInvites_setBlockVisible(buttons[kRoleInvite], hasSelected);
    widgetFbInvites_setBlockVisible(buttons[kRoleSelectAll], hasUnselected);
    // Shown only once nothing on the page is left to select, so it and kRoleSelectAll are never
    // visible together.
    widgetFbInvites_setBlockVisible(buttons[kRoleSelectNone], hasSelected && !hasUnselected);
}

void MsgBoxInvitesNode::drawCell(const FacebookGatewayInvite& person, State state, Vec2 center) {
    const Size size{gridBlock.width, gridBlock.height};
    const auto inState = [state](const std::string& name) {
        return tarvol::Helper::replaceAll(name, "{%TYPE%}", kStateNames[static_cast<std::size_t>(state)]);
    };
    pageContainer->add(msgBoxPicture(inState(gridBlock.backgroundUrl), inState(gridBlock.backgroundCrl), size), center);
    drawAvatar(person.pictureUrl, center);

    const std::string name = tarvol::Helper::replaceAll(gridBlock.title, "{%USERNAME%}", person.name);
    pageContainer->add(msgBoxTitle(name, "fonts/Verdana.ttf", gridBlock, size), center + gridBlock.titleOffset);

    if (state == State::invited) return;
    pageContainer->add(msgBoxTapArea(size), center)->onTap([this, person, state] {
        if (state == State::selected) {
            widgetFbInvites_invitesList_remove(person.inviteId);
        } else {
            widgetFbInvites_invitesList_add(person.inviteId, person.name);
        }
        // The redraw gives the cell its new look, a listener with its new state, and the buttons
        // that suit the changed selection.
        widgetFbInvites_showPage(page, kModeKeepSelection);
    });
}

void MsgBoxInvitesNode::drawAvatar(const std::string& url, Vec2 cellCenter) {
    const std::string path = avatarPath(url);
    if (path.empty()) return;

    // It stands as far from the cell's left edge as from its top.
    const Size size{std::trunc(gridBlock.backgroundSize.width), std::trunc(gridBlock.backgroundSize.height)};
    // For a cell of 200 by 100 and an avatar of 80 by 80 the margin is 10 and the offset 10 + (80
    // - 200) / 2 = -50, which puts the avatar's left edge at -90, 10 inside the cell's edge at
    // -100.
    const float margin = std::trunc((static_cast<float>(gridBlock.height) - size.height) / 2);
    const Vec2 offset{margin + (size.width - static_cast<float>(gridBlock.width)) / 2, 0};

    auto* avatar =
        pageContainer->add(RemoteImageNode::create(url, path, LoadImageQueueStruct::kPriorityLow), cellCenter + offset);
    avatar->setImageSize(size);
    avatar->showLoader();
}
