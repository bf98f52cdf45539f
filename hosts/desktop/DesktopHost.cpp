/*
 * Answers the game's calls to its host, which come as a name and texts and get a text back.
 * Constant answers are in a table; call() works out the others or passes them to the methods for
 * alerts, payments, videos and the social account. Where a phone would report later, the method
 * returns at once and leaves a callback with later(). deliverResults() runs the callbacks whose
 * time has come, and the prompts show the player what happens.
 */
#include "desktop/DesktopHost.h"

#include "app/AppConfig.h"
#include "desktop/DemoAccount.h"
#include "desktop/Prompts.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Store.h"
#include "platform/FacebookGateway.h"
#include "platform/NativeAlert.h"
#include "platform/NimbrelGateway.h"
#include "platform/StoreKitGateway.h"

namespace {

// How long the game waits for a result, by the engine's clock.
constexpr double kPurchaseSeconds = 1.5;
constexpr double kVideoSeconds = 3;
constexpr double kSocialSeconds = 0.5;

// Kept in the game's store, so a login outlasts a restart.
constexpr const char* kLoggedInKey = "desktop:isLoggedIn";

// How a host reports an alert's three buttons.
constexpr int kAlertButtonCodes[] = {-2, -1, -3};

// Asked before anything else in call(), so an entry here hides a branch for the same name there.
const std::map<std::string_view, const char*> kFixedAnswers = {
    {"getApplicationVersion", "1.0.0"},
    {"getUserId", ""},
    {"logEvent", ""},
    {"bannerDoAction", "0"},
    {"interstitialIsReady", "0"},
    {"interstitialIsReadyVerbose", "0"},
    {"interstitialShowAd", "0"},
    {"interstitialShowAdVerbose", "0"},
    {"interAppExitIsReady", "0"},
    {"startSession", ""},
    {"isProductsAvailable", "YES"},
    {"getProductPrice", ""}, // the game then shows its catalogue's price
};

const std::map<std::string_view, const char*> kDeviceAttributes = {
    {"DeviceName", "Desktop"},
    {"SystemVersion", "Linux"},
    {"DeviceId", "desktop"},
};

} // namespace

DesktopHost::DesktopHost(std::string packageId, Prompts& prompts) : packageId(std::move(packageId)), prompts(prompts) {}

// No value means that this host doesn't know the method, while an empty text is a proper answer. A
// missing argument makes at() throw.
std::optional<std::string> DesktopHost::call(const HostMethod& method, const Arguments& arguments) {
    const std::string& name = method.name;
    if (kFixedAnswers.contains(name)) return kFixedAnswers.at(name);
    if (name == "getApplicationBundleId") return packageId;
    // Only the game itself counts as installed.
    if (name == "isAppInstalledBySchemeId") return arguments.at(0) == packageId ? "1" : "0";
    // For a height that is unknown the game keeps a strip free, which only a single-machine build has a banner to fill.
    if (name == "getBannerSizeHeight") return AppConfig::cfg().isGameplayMultyslots() ? "1" : "0";
    if (name == "showNativeAlert") return showAlert(arguments);
    if (name == "payForProduct") return pay();
    if (name == "rewardedVideoDoAction") return video(arguments.at(0));
    if (name == "execute") return social(arguments);
    if (name == "getDeviceAttrByKey") {
        return kDeviceAttributes.contains(arguments.at(0)) ? kDeviceAttributes.at(arguments[0]) : "";
    }

    // These calls do something but have nothing to tell, so they share the empty answer at the
    // end.
    if (name == "logAppView") {
        Log::info("screen: " + arguments.at(0));
    } else if (name == "showMessage") {
        prompts.notify(arguments.at(0));
    } else if (name == "openURL") {
        prompts.notify("On a phone this opens " + arguments.at(0));
    } else if (name == "runApplicationBySchemeId") {
        prompts.notify("On a phone this starts " + arguments.at(0));
    } else if (name == "interAppExitShowAndExit") {
        // This is the host's own exit(), which just notes the status. The event loop sees it and
        // stops after finishing its turn.
        exit(0);
    } else {
        return std::nullopt;
    }
    return "";
}

void DesktopHost::deliverResults() {
    // The map is sorted by due time, so the earliest result goes first, and one that a callback
    // adds for right now is still run in this call.
    while (!results.empty() && results.begin()->first <= Engine::clock().now()) {
        const Dispatch dispatch;
        // Taken out of the map before it runs, because the callback may itself add results. The
        // extracted node keeps the function alive during the call.
        results.extract(results.begin()).mapped()();
    }
}

// Results due at the same moment are all kept, and run in the order in which they were added.
void DesktopHost::later(double seconds, std::function<void()> result) {
    results.emplace(Engine::clock().now() + seconds, std::move(result));
}

// The texts are the title, the message and the three captions.
std::string DesktopHost::showAlert(const Arguments& texts) {
    Prompts::Dialog dialog{texts.at(0), texts.at(1)};
    std::vector<int> codes;
    for (std::size_t button = 0; button < std::size(kAlertButtonCodes); ++button) {
        // An empty caption means no such button, so places in the dialog and in the code table can
        // differ. With the captions "Yes", "" and "Later" the codes are -2 and -3, and the
        // dialog's second button reports -3.
        if (texts.at(2 + button).empty()) continue;
        dialog.buttons.push_back(texts[2 + button]);
        codes.push_back(kAlertButtonCodes[button]);
    }

    // The caller gets the same id that the answer will carry, which lets the game tell which alert
    // was answered.
    std::string id = std::to_string(++alertsShown);
    dialog.onAnswer = [id, codes](std::size_t button) { NativeAlert::alertDidDismiss(id, codes.at(button)); };
    prompts.open(std::move(dialog));
    return id;
}

// "SUCCESS" says only that the purchase has begun; that it is complete comes with the later
// callback.
std::string DesktopHost::pay() {
    prompts.notify("This is a pretend store: no money is involved.");
    later(kPurchaseSeconds, [] { StoreKitGateway::gateway().notifyPurchaseDidSuccessComplete(); });
    return "SUCCESS";
}

std::string DesktopHost::video(std::string_view action) {
    // Any other action has no effect and gets the same "1".
    if (action == "play") {
        // Without buttons the player can't answer this dialog; the callback below closes it.
        prompts.open({"Rewarded video", "On a phone a short video plays here.\nYour reward is on its way."});
        later(kVideoSeconds, [this] {
            // Closed before the game hears of the reward, so that a dialog opened in response is
            // not the one taken away.
            prompts.close();
            NimbrelGateway::gateway().didCompleteRewardedVideo();
        });
    }
    return "1";
}

std::string DesktopHost::social(const Arguments& command) {
    FacebookGateway& gateway = FacebookGateway::gateway();
    const std::string& name = command.at(0);
    if (name == "isLoggedIn") return Engine::store().getInt(kLoggedInKey, 0) ? "LOGGED-IN" : "LOGGED-OUT";

    // A login is confirmed by a callback as well, a logout by the returned text alone. The flush
    // writes the new state out at once.
    if (name == "login" || name == "logout") {
        Engine::store().setInt(kLoggedInKey, name == "login");
        Engine::store().flush();
        if (name == "login") later(kSocialSeconds, [&gateway] { gateway.onLoginSuccess(); });
    } else if (name == "requestProfileMe") {
        later(kSocialSeconds, [&gateway] { gateway.onRequestProfileMe(DemoAccount::profile()); });
    } else if (name == "fetchFriends") {
        later(kSocialSeconds, [&gateway] { gateway.onFetchFriends(DemoAccount::friends()); });
    } else if (name == "requestInvitableFriends") {
        later(kSocialSeconds,
              [&gateway] { gateway.onRequestInvitableFriendsSuccess(DemoAccount::invitableFriends()); });
    } else if (name == "inviteFriendsWithInviteIds") {
        prompts.notify("This is a demo account: nobody is really invited.");
        // The ids are copied into the callback, since `command` belongs to the caller and may be
        // gone by then.
        later(kSocialSeconds, [&gateway, ids = command.at(1)] {
            gateway.onInviteFriendsWithInviteIdsSuccess(DemoAccount::invited(ids));
        });
    } else if (name == "shareViaDialog") {
        prompts.notify("This is a demo account: nothing is really shared.");
        later(kSocialSeconds, [&gateway] { gateway.onShareMessageSuccess(); });
    } else {
        // An unknown command leaves no callback behind, so this is all the game hears of it.
        return "FAILED";
    }
    return "SUCCESS";
}
