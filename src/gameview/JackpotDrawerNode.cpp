/*
 * Shows a machine's jackpot as a badge that folds into a button and back. Both are children of the
 * drawer and are always there; folding only swaps their scales and their order in depth. The taps
 * go through one setter, which stores the state in a flag shared by all drawers and then animates,
 * while creation applies that flag without animation.
 */
#include "gameview/JackpotDrawerNode.h"

#include "core/Helper.h"
#include "dialogs/MsgBoxNode.h"
#include "scenes/DummyScene.h"
#include "slot/JackpotSimpleManager.h"
#include "widgets/JackpotBadgeNode.h"
#include "widgets/Pictures.h"

namespace {

// Depth inside the badge: the name slides under the amount, and the buttons stay above both.
enum : int { kZName = 5, kZAmount = 10, kZButtons = 15 };

constexpr Vec2 kButtonOffset{107, 0};
// The tier's name lies left of the amount, its right end under the info button.
constexpr float kNameOverlap = 24;

std::string namePicture(DealJackpotStruct::kType tier) {
    switch (tier) {
        case DealJackpotStruct::kTypeHuge: return "ui-badges/jackpot-huge-name.png";
        case DealJackpotStruct::kTypeRoyal: return "ui-badges/jackpot-royal-name.png";
        default: return "ui-badges/jackpot-name.png";
    }
}

void springTo(Node* node, float scale, bool animated) {
    // Stops a spring still under way, or a quick second tap would leave two scalings pulling at
    // the same node.
    node->stopActions();
    if (animated) {
        node->run(elasticOut(0.95f, scaleTo(1, scale)));
    } else {
        node->setScale(scale);
    }
}

} // namespace

Ref<JackpotDrawerNode> JackpotDrawerNode::create(GameEventsProtocol* events, kGameplayId gameplayId) {
    const JackpotSimpleManager& jackpots = JackpotSimpleManager::manager();
    const DealJackpotStruct record = jackpots.getJackpotRecord(gameplayId);
    // The scale is the size the badge unfolds to, so a record with none has nothing to show.
    if (!jackpots.isJackpotAllow(gameplayId) || record.imageScale <= 0) return nullptr;

    auto drawer = make<JackpotDrawerNode>();
    JackpotDrawerNode* self = drawer.get();
    drawer->badgeScale = record.imageScale;
    Node* badge = drawer->badge = drawer->add(make<Node>());
    drawer->showButton =
        drawer->add(tapPicture("ui-badges/jackpot-button-show.png", [self] { self->setExpanded(true); }));

    // Without a message there is no info button. The name is still placed as if there were one.
    if (!record.msgbox.empty()) {
        const std::string id = tarvol::Helper::replaceAll(record.msgbox, "{GAMEPLAY_ID}", std::to_string(gameplayId));
        badge->add(tapPicture("ui-badges/jackpot-button-info.png",
                              [scene = events->objScene(), id] { MsgBoxNode::show(scene, id); }),
                   record.imageOffset - kButtonOffset, kZButtons);
    }
    badge->add(tapPicture("ui-badges/jackpot-button-hide.png", [self] { self->setExpanded(false); }),
               record.imageOffset + kButtonOffset, kZButtons);
    badge->add(JackpotBadgeNode::create(gameplayId, DealJackpotStruct::kTypeNone, true), record.imageOffset, kZAmount);
    Sprite* name = badge->add(picture(namePicture(record.type)), {}, kZName);
    // Half the width is taken off so that the right end stays put for every name: a picture 200
    // wide has its middle 76 left of the button's, and ends 24 to the right of it.
    name->setPosition(record.imageOffset - kButtonOffset - Vec2{name->width() / 2 - kNameOverlap, 0});

    // Comes last, as it needs both children and `badgeScale`.
    drawer->changeVisibleJackpotBadge(false);
    return drawer;
}

void JackpotDrawerNode::setExpanded(bool expanded) {
    isExpanded = expanded;
    changeVisibleJackpotBadge(true);
}

void JackpotDrawerNode::changeVisibleJackpotBadge(bool animated) {
    // The half in view goes in front, so that the tiny one doesn't lie over it.
    badge->setZ(isExpanded ? 1 : 0);
    showButton->setZ(isExpanded ? 0 : 1);
    springTo(badge, isExpanded ? badgeScale : kTinyScale, animated);
    springTo(showButton, isExpanded ? kTinyScale : 1, animated);
}
