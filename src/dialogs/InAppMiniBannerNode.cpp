/*
 * Shows a small banner for one app at a time and replaces it after 30 seconds, or soon after a
 * tap. `showNextBanner` drives it all: it sends the old banner away, picks an app and sets the
 * time of its own next call.
 */
#include "dialogs/InAppMiniBannerNode.h"

#include <utility>

#include "app/AppConfig.h"
#include "app/CfgGameplay.h"
#include "core/HelperLabel.h"
#include "core/Localize.h"
#include "core/SoundsManager.h"
#include "economy/TreasureSlotsManager.h"
#include "platform/Application.h"
#include "widgets/Pictures.h"

namespace {

constexpr Size kSize{640, 100};
constexpr Color kTextColor{255, 255, 136};
constexpr float kSecondsPerApp = 30;
constexpr float kRetrySeconds = 1;
constexpr float kChangeSeconds = 1;

void drawApp(Node* back, kGameplayId app) {
    Node* icon =
        back->add(picture("treasuremap/ico-" + CfgGameplay::getGameplaySetId(app) + ".png"), {0, back->height()});
    icon->setAnchor({0, 1});
    icon->setScale(0.625f);
    back->add(HelperLabel::create(Localize::getAppName(app) + "\nplay now"), {325, 55})->setColor(kTextColor);
}

void fadeAway(Node* back) {
    // The old banner stays for another second while `app` already names the next one, so a tap on
    // it would open the wrong page.
    back->stopListening();
    for (const Ref<Node>& part : back->children()) part->run(fadeOut(kChangeSeconds));
    back->run(sequence(fadeOut(kChangeSeconds), removeSelf()));
}

} // namespace

Ref<InAppMiniBannerNode> InAppMiniBannerNode::create() {
    auto node = make<InAppMiniBannerNode>();
    node->setSize(kSize);
    node->showNextBanner();
    return node;
}

void InAppMiniBannerNode::showNextBanner() {
    stopActions();
    // `banner` is emptied here, so that the checks below see the new banner and not the one fading
    // out.
    if (banner) fadeAway(std::exchange(banner, {}).get());

    app = TreasureSlotsManager::manager().getRandomNotInstalledApp();
    if (app != kGameplayUndefined) banner = add(Sprite::create("ui-basic/inapp-mini-banner-back.png"));
    // With no app to offer it asks again after a second.
    after(banner ? kSecondsPerApp : kRetrySeconds, [this] { showNextBanner(); });
    if (!banner) return;

    drawApp(banner.get(), app);
    // Starts one banner height above its place and drops into it.
    banner->setPosition({0, banner->height()});
    banner->run(elasticOut(0.9f, moveTo(kChangeSeconds, {})));
    banner->onTap([this] { clickOnBanner(); });
}

void InAppMiniBannerNode::clickOnBanner() {
    // The page opens once per banner, though it stays for half a second more.
    banner->stopListening();
    tarvol::Application::shared().openMarketApplicationPage(AppConfig::cfg().getMarketApplicationId(app));
    SoundsManager::manager().SysPlayClickOnButton();
    after(0.5f, [this] { showNextBanner(); });
}
