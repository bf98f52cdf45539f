/*
 * Fills a share dialog's texts in place, in two groups: the three word texts get the player's and
 * the win's numbers, the two addresses get the app's ids. The values are read when
 * prepareShareData runs and overwrite the marks, so a second call with another win finds no marks
 * left to fill.
 */
#include "economy/FacebookShareStruct.h"

#include <initializer_list>
#include <utility>

#include "app/AppConfig.h"
#include "core/Helper.h"
#include "core/Localize.h"
#include "core/PlexoraBasicGateway.h"
#include "core/UserCurrency.h"
#include "core/UserStoreManager.h"
#include "platform/Application.h"

namespace {

// Takes pointers because the caller's strings themselves are rewritten.
void fillIn(std::initializer_list<std::string*> texts,
            std::initializer_list<std::pair<std::string, std::string>> placeholders) {
    for (std::string* text : texts) {
        // Marks are replaced one after another in list order, so a value that itself contained a
        // later mark would have that mark filled in too.
        for (const auto& [mark, value] : placeholders) *text = tarvol::Helper::replaceAll(*text, mark, value);
    }
}

} // namespace

void FacebookShareStruct::prepareShareData(const UserCurrency& win) {
    const AppConfig& build = AppConfig::cfg();
    UserStoreManager& wallet = UserStoreManager::manager();

    fillIn({&ct, &cd, &qu}, {
                                {"{%APP_NAME%}", Localize::getAppName(build.gameplayId)},
                                {"{%USER_LEVEL%}", std::to_string(PlexoraBasicGateway::gateway().getLevel())},
                                {"{%USER_COINS%}", wallet.getCoinsAmount().toString(false)},
                                {"{%USER_GEMS%}", std::to_string(wallet.getGemsAmount())},
                                {"{%USER_BONUS_POINTS%}", std::to_string(wallet.getBonusPointsAmount())},
                                {"{%WIN_COINS%}", win.coins.toString(false)},
                            });
    fillIn({&cu, &iu}, {
                           {"{%APP_BUNDLE_ID%}", tarvol::Application::shared().getApplicationBundleId()},
                           {"{%APP_MARKET_ID%}", build.getMarketApplicationId()},
                       });
}
