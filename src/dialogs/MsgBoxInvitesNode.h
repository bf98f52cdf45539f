#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "backend/MsgBoxItem.h"
#include "dialogs/MsgBoxItemBlockObjects.h"
#include "engine/Node.h"
#include "platform/FacebookGatewayListener.h"

class Scene;

// Runs the friends-invite widget of one message-box page: a paged grid of friends to select, and five buttons that are
// ordinary blocks anywhere on the page. It draws into the page's rows, and is a node in order to go when they go.
class MsgBoxInvitesNode : public Node {
public:
    struct InviteTexts {
        std::string tag;
        std::string message;
        std::string title;
    };

    // The steps of drawing a page, in their order. The grid and the buttons may come in any order, or not at all.
    static Ref<MsgBoxInvitesNode> widgetFbInvites_msgBoxBuildPrepare(Scene* scene);
    void drawContent_createMsgBoxItem_widgetFbInvites(const MsgBoxItem& item, const MsgBoxItemBlock& block, Node* row);
    void widgetFbInvites_msgBoxBuildButton(const MsgBoxItemBlockObjects& button, const std::string& role,
                                           const InviteTexts& texts);
    void widgetFbInvites_msgBoxBuildFinalize(const std::vector<std::string>& invitedBefore);

private:
    enum Role : int { kRoleInvite, kRoleSelectAll, kRoleSelectNone, kRolePrevious, kRoleNext, kRoleCount };
    enum Mode : int { kModePlain = 0, kModeKeepSelection = 1, kModeSelectAll = 2, kModeSelectNone = 3 };
    enum class State { normal, selected, invited };

    static void widgetFbInvites_setBlockVisible(const MsgBoxItemBlockObjects& button, bool isVisible);

    static void widgetFbInvites_invitesList_reset() { selection.clear(); }
    static void widgetFbInvites_invitesList_add(const std::string& id, const std::string& name) {
        selection[id] = name;
    }
    static void widgetFbInvites_invitesList_remove(const std::string& id) { selection.erase(id); }
    static bool widgetFbInvites_invitesList_isExists(const std::string& id) { return selection.contains(id); }
    static std::vector<std::string> widgetFbInvites_invitesList_getInviteIds();
    static std::vector<std::string> widgetFbInvites_invitesList_getUsernames();
    static State stateOf(const std::string& id);

    void press(Role role, const InviteTexts& texts);
    void inviteSelection(const InviteTexts& texts);
    void widgetFbInvites_showPage(int number, Mode mode);
    void drawCell(const FacebookGatewayInvite& person, State state, Vec2 center);
    void drawAvatar(const std::string& url, Vec2 cellCenter);

    static inline std::map<std::string, std::string> selection; // names by id
    static inline std::vector<std::string> ignoreList;          // the ids that show as invited

    Scene* scene = nullptr;
    MsgBoxItem gridItem;
    MsgBoxItemBlock gridBlock;
    Node* gridRow = nullptr; // none on a page without the widget
    Weak<Node> pageContainer;
    int page = 0;
    std::vector<FacebookGatewayInvite> friends;
    std::array<MsgBoxItemBlockObjects, kRoleCount> buttons;
};
