// Linked with the library's own objects, so that the Java test can work the bridges one call at a time.

#include <map>

#include "engine/Engine.h"
#include "engine/Host.h"
#include "jni/Entry.h"
#include "jni/JavaString.h"
#include "platform/Application.h"
#include "platform/Device.h"
#include "platform/FacebookGateway.h"
#include "platform/HelperOneSignal.h"
#include "platform/HostClass.h"
#include "platform/NativeAlert.h"
#include "platform/NimbrelGateway.h"
#include "platform/StoreKitGateway.h"

namespace {

using Text = const std::string&;

// Calls made through this constant go to the Java class BridgeTest, which is also the class that
// declares the native probe below.
constexpr HostClass kTest("BridgeTest");

// Whatever the library learns goes back to the test as one of the calls that it hears.
void report(Text text) {
    kTest.tell("report", {text});
}

// Takes bools and ints as well, since neither converts to a string: a listener's true reaches the
// test as "1" and its false as "0".
void report(long number) {
    report(std::to_string(number));
}

struct SocialListener final : FacebookGatewayListener {
    void onLoginSuccess(const FacebookGatewayUser& user) override { report(user.name); }
    void onLoginFailed(Text error) override { report(error); }
    void onFetchFriends(bool success) override { report(success); }
    void onRequestInvitableFriends(bool success, const std::vector<FacebookGatewayInvite>& invites) override {
        // Reading the first invite needs a list that is not empty: at() throws on a success that
        // brings nobody.
        report(success ? invites.at(0).name : "no invites");
    }
    void onInviteFriendsWithInviteIdsResult(bool success, const std::vector<std::string>& ids) override {
        report(success ? ids.at(0) : "nobody invited");
    }
    void onShareComplete(bool success, Text error) override { report(success ? "shared" : error); }
} socialListener;

// These references are bound during static initialization, so the objects are fetched before a
// probe uses them, and the lambdas below can name them without capturing.
tarvol::Application& app = tarvol::Application::shared();
NimbrelGateway& ads = NimbrelGateway::gateway();
StoreKitGateway& store = StoreKitGateway::gateway();
FacebookGateway& social = FacebookGateway::gateway();

// Lambdas without captures fit the plain function pointers held here. A name that is not in the
// map makes at() throw std::out_of_range.
const std::map<std::string, void (*)(Text)> kProbes = {
    {"system",
     [](Text text) {
         app.openURL(text);
         app.showMessage(text);
         app.runApplicationBySchemeId(text);
         report(app.isAppInstalledBySchemeId(text));
         report(app.getApplicationVersion());
         report(tarvol::Device::shared().getDeviceName());
         report(HelperOneSignal::getUserId());
     }},
    {"alert",
     [](Text text) {
         // The product shows in one number that both arguments came through: with tag 7, a button
         // value of 2 is reported as 14.
         NativeAlert::showWithCallback(text, "m", "a", "b", "", 7, [](int tag, auto button) { report(tag * button); });
     }},
    {"ads",
     [](Text text) {
         ads.logEvent("c", "a", text, -5);
         report(ads.androidCall_bannerSizeHeight());
         ads.banner_setEventsCallback([](Text event) { report(event); });
         ads.banner_startRequestsAndShowIt();
         for (const bool verbose : {false, true})
             report(ads.interstitial_isReady(verbose) + ads.interstitial_showAd(verbose));
         report(ads.rewardedVideo_play());
         ads.interAppExit_showAdsAndExit();
     }},
    {"watched", [](Text) { report(ads.rewardedVideo_isUserSuccessfullyWatchedVideo()); }},
    {"store",
     [](Text id) {
         report(store.getProduct(id).priceText);
         store.buyProduct(id, [](const auto& bought, const auto&, Text) { report(static_cast<long>(bought.size())); });
     }},
    {"share",
     [](Text text) {
         // The listener has to be set before the share starts, or the result would have no way
         // back to the test. It has static storage, so it outlives the call.
         social.setListener(&socialListener);
         social.shareMessageViaDialog(text, "2", "3", "4", "5");
     }},
    {"ask", [](Text method) { report(kTest.tryAsk(method).value_or("none")); }},
    {"askClass", [](Text path) { report(HostClass(path.c_str()).tryAsk("anything").value_or("none")); }},
    {"bytes", [](Text text) { report(static_cast<long>(text.size())); }},
    {"malformed", [](Text) { report("a\xFF"); }},
    {"leak",
     [](Text text) {
         // Two hundred rounds let whatever a call might hold on to add up before the Java side is
         // asked for its count.
         for (int i = 0; i < 200; ++i) kTest.ask("track", {text});
         report(kTest.ask("countSurvivors"));
     }},
};

} // namespace

// The name follows JNI's scheme for a static native method probe of a class BridgeTest in the
// default package. The lambda copies env and the two references, which JNI keeps valid on this
// thread and until this method returns.
JAVA_ENTRY void Java_BridgeTest_probe(JNIEnv* env, jclass, jstring name, jstring text) {
    enterGame([=] { kProbes.at(fromJava(*env, name))(fromJava(*env, text)); });
}
