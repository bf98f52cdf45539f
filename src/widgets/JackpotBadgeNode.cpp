#include "widgets/JackpotBadgeNode.h"

#include "core/HelperConvertor.h"
#include "slot/JackpotSimpleManager.h"
#include "widgets/Pictures.h"
#include "widgets/TextStyles.h"

namespace {

using Jackpot = DealJackpotStruct;

std::string badgeName(Jackpot::kType tier, bool longForm) {
    std::string name = "ui-badges/jackpot";
    if (tier == Jackpot::kTypeHuge) name += "-huge";
    if (tier == Jackpot::kTypeRoyal) name += "-royal";
    return name + (longForm ? "-long.png" : ".png");
}

// A lower tier is a share of the machine's own. Where the backend names no divisor, each tier down is a thousandth.
std::int64_t amountOfTier(const Jackpot& record, Jackpot::kType tier) {
    if (tier > record.type) return 0;
    const std::int64_t amount = record.getAmountForNowMax();
    if (tier == record.type) return amount;
    const int divisor = tier == Jackpot::kTypeStandard ? record.divisorStandard : record.divisorHuge;
    if (divisor > 0) return amount / divisor;
    return amount / (record.type - tier == 1 ? 1000 : 1'000'000);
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
    if (shownTier == Jackpot::kTypeNone) return;

    add(picture(badgeName(shownTier, longForm)));
    label = add(TrueTypeLabel::create("", {.font = kFontBebas, .size = record.fontSize, .box = {184, 50}}));
    every(record.updatePeriod, "updateAmount", [this] { updateAmount(); });
    updateAmount();
}

void JackpotBadgeNode::updateAmount() {
    label->setText(HelperConvertor::friendlyNumber(amountOfTier(record, shownTier)));
}
