/*
 * Counts events in the saved settings and opens the rating prompt on the bound scene when the
 * count, the days and the earlier answer allow it. `showPromptDialog` can also be called directly,
 * which skips these conditions and doesn't touch the saved time.
 */
#include "dialogs/HelperAppRate.h"

#include <algorithm>

#include "app/Dim.h"
#include "backend/HelperLogic.h"
#include "core/Drive.h"
#include "dialogs/RatePromptNode.h"
#include "platform/Application.h"

namespace {

constexpr const char* kEventsCountKey = "AppRate:EventsCount";
constexpr const char* kDidRateKey = "AppRate:DidRate";
constexpr const char* kLastPromptKey = "AppRate:LastPromptTimestamp";

constexpr std::int64_t kSecondsInDay = 86400;

} // namespace

HelperAppRate& HelperAppRate::hlp() {
    static HelperAppRate instance;
    return instance;
}

void HelperAppRate::setEventsForPrompt(int events) {
    eventsForPrompt = std::max(events, 1);
}

void HelperAppRate::setDaysUntilRePrompt(int days) {
    daysUntilRePrompt = std::max(days, 1);
}

void HelperAppRate::bindActiveScene(Node* scene) {
    activeScene = scene;
}

void HelperAppRate::unbindActiveScene(const Node* scene) {
    // A new scene may be bound before the old one unbinds; the comparison keeps the old one from
    // clearing it.
    if (activeScene.get() == scene) activeScene = {};
}

void HelperAppRate::fixEvent(bool isSignificant) {
    tarvol::Drive& settings = tarvol::Drive::shared();
    const int events = settings.getInt(kEventsCountKey, 0) + 1;
    // Saved before the checks, so insignificant events count too. With the default of 5, four of
    // them and then a significant one bring the prompt.
    settings.setInt(kEventsCountKey, events);

    if (!isSignificant || !activeScene || applicationId.empty()) return;
    if (settings.getInt(kDidRateKey, 0) == 1 || events < eventsForPrompt) return;
    const std::int64_t now = HelperLogic::tsNow();
    // Five days are 432000 seconds. With no prompt saved the last time is 0, long enough ago to
    // pass.
    if (now - settings.getInt(kLastPromptKey, 0) < daysUntilRePrompt * kSecondsInDay) return;

    showPromptDialog();
    settings.setInt(kLastPromptKey, static_cast<int>(now));
}

void HelperAppRate::showPromptDialog(Node* host) {
    if (!host) host = activeScene.get();
    if (!host) return;
    dismiss();
    const auto rate = [this] {
        // A yes is recorded as soon as it is given, whether or not a rating follows.
        tarvol::Drive::shared().setInt(kDidRateKey, 1);
        tarvol::Application::shared().openMarketApplicationPage(applicationId);
    };
    prompt = host->add(RatePromptNode::create(rate), Dim::getSpriteCenter(host), kZOrderLocker);
}

void HelperAppRate::dismiss() {
    prompt.remove();
}
