/*
 * Shows a farewell over the gameplay background and, 0.66 seconds later, has the gateway save and
 * end the app.
 */
#include "scenes/AppExitScene.h"

#include "backend/AnalyticsManager.h"
#include "core/HelperLabel.h"
#include "platform/NimbrelGateway.h"

void AppExitScene::onCreate() {
    DummyScene::onCreate();
    createBackgroundGameplay();
    add(HelperLabel::create("Come back soon for new rewards!"), center());
    after(0.66f, [] { NimbrelGateway::gateway().interAppExit_showAdsAndExit(); });
}

void AppExitScene::onEnter() {
    DummyScene::onEnter();
    AnalyticsManager::appView("AppExit");
}
