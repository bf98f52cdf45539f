/*
 * Draws a tier's badge picture with a label over it, and has a timer rewrite the label from the
 * jackpot record that was taken at creation.
 */
#include "widgets/JackpotBadgeNode.h"

#include <algorithm>

#include "core/HelperConvertor.h"
#include "slot/JackpotSimpleManager.h"
#include "widgets/Pictures.h"
#include "widgets/TextStyles.h"

namespace {

using Jackpot = DealJackpotStruct;

constexpr float kShortestPeriod = 1.f / 60; // a timer makes up for every period that a frame spans

// The huge tier in long form gives "ui-badges/jackpot-huge-long.png". Tiers other than huge and
// royal share the plain name.
std::string badgeName(Jackpot::kType tier, bool longForm) {
    std::string name = "ui-badges/jackpot";
    if (tier == Jackpot::kTypeHuge) name += "-huge";
    if (tier == Jackpot::kTypeRoyal) name += "-royal";
    return name + (longForm ? "-long.png" : ".png");
}

} // namespace

Ref<JackpotBadgeNode> JackpotBadgeNode::create(kGameplayId gameplayId, Jackpot::kType tier, bool longForm) {
    auto badge = make<JackpotBadgeNode>();
    badge->initialize(gameplayId, tier, longForm);
    return badge;
}

void JackpotBadgeNode::initialize(kGameplayId gameplayId, Jackpot::kType tier, bool longForm) {
    record = JackpotSimpleManager::manager().getJackpotRecord(gameplayId);
    shownTier = tier == Jackpot::kTypeNone ? record.type : tier;
    // Leaves before the label and the timer exist, so updateAmount never runs with a null label.
    if (shownTier == Jackpot::kTypeNone) return;

    add(picture(badgeName(shownTier, longForm)));
    label = add(TrueTypeLabel::create("", {.font = kFontBebas, .size = record.fontSize, .box = {184, 50}}));
    every(std::max(record.updatePeriod, kShortestPeriod), "updateAmount", [this] { updateAmount(); });
    // Fills the label, which was created empty, without waiting for the timer.
    updateAmount();
}

void JackpotBadgeNode::updateAmount() {
    label->setText(HelperConvertor::friendlyNumber(record.getAmountOfTier(shownTier)));
}
