import com.tarvol.Calls;
import com.tarvol.Engine;
import com.tarvol.NativeAlert;
import com.tarvol.Nimbrel.AdBanner;
import com.tarvol.Nimbrel.AdRewardedVideo;
import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.List;

// Goes through every call into the host and every callback. Arguments: the probe library and a data folder.
public final class BridgeTest {
    static final String TEXT = "Zo\u00eb \u65e5\u672c \ud83c\udfb0";
    static final List<WeakReference<String>> tracked = new ArrayList<>();

    static native void probe(String name, String text);

    static void report(String text) { Calls.heard.add("=" + text); }
    static String answerNull() { return null; }
    static String fail() { throw new IllegalStateException("on purpose"); }

    static String track(String argument) {
        String answer = new String(argument);
        tracked.add(new WeakReference<>(argument));
        tracked.add(new WeakReference<>(answer));
        return answer;
    }

    static String countSurvivors() {
        System.gc();
        return String.valueOf(tracked.stream().filter(text -> text.get() != null).count());
    }

    // In the expected calls "$" stands for the text.
    static void expect(String expected, Runnable... steps) {
        Calls.heard.clear();
        for (Runnable step : steps) step.run();
        String heard = String.join(" ", Calls.heard);
        if (!heard.equals(expected.replace("$", TEXT))) throw new AssertionError(heard + "\ninstead of\n" + expected);
    }

    static void expect(String expected, String probe, String text) { expect(expected, () -> probe(probe, text)); }

    static void answer(String answer, String... methods) {
        for (String method : methods) Calls.answers.put(method, answer);
    }

    public static void main(String[] arguments) {
        System.load(arguments[0]);
        AdBanner.notifyBannerDidLoaded(); // too early, and harmless
        String error = Engine.launch("build/assets", arguments[1], "build/settings.json", "en", 640, 360, false);
        if (error != null) throw new AssertionError(error);

        system();
        ads();
        store();
        social();
        mishaps();
        System.out.println("all bridges work");
        Runtime.getRuntime().halt(0);
    }

    static void system() {
        answer("1", "isAppInstalledBySchemeId");
        answer(TEXT, "getApplicationVersion", "getDeviceAttrByKey", "showNativeAlert");
        expect("openURL($) showMessage($) runApplicationBySchemeId($) isAppInstalledBySchemeId($) =1 "
                + "getApplicationVersion() =$ getDeviceAttrByKey(DeviceName) =$ getUserId() =", "system", TEXT);
        expect("showNativeAlert($|m|a|b|)", "alert", TEXT);
        expect("=-7", () -> NativeAlert.alertDidDismiss(null, -1), () -> NativeAlert.alertDidDismiss(TEXT, -2));
    }

    static void ads() {
        answer("90", "getBannerSizeHeight");
        answer("1", "interstitialIsReady", "interstitialShowAd", "interstitialIsReadyVerbose", "interAppExitIsReady",
                "rewardedVideoDoAction");
        expect("logEvent(c|a|$|-5) getBannerSizeHeight() =90 bannerDoAction(start-requests-and-show) "
                + "interstitialIsReady() interstitialShowAd() =2 interstitialIsReadyVerbose() "
                + "interstitialShowAdVerbose() =1 rewardedVideoDoAction(is-ready) rewardedVideoDoAction(play) =1 "
                + "interAppExitIsReady() interAppExitShowAndExit()", "ads", TEXT);
        expect("=didLoaded =didFailedToLoad", AdBanner::notifyBannerDidLoaded, AdBanner::notifyBannerFailedToLoad);
        Runnable watched = () -> probe("watched", "");
        expect("=1 =0", AdRewardedVideo::didCompleteRewardedVideo, watched, AdRewardedVideo::didCompleteRewardedVideo,
                AdRewardedVideo::didFailedRewardedVideo, watched);
    }

    static void store() {
        answer("YES", "isProductsAvailable");
        answer("4,99 \u20ac", "getProductPrice");
        answer("com.tarvol.orvelle", "getApplicationBundleId");
        probe("store", "coins"); // the first also asks for the package
        expect("isProductsAvailable() getProductPrice(gems) =4,99 \u20ac isProductsAvailable() payForProduct(gems)",
                "store", "gems");
        expect("=1 showMessage(Please try again) =0", com.tarvol.InAppPurchase.Gateway::notifyPurchaseDidSuccessComplete,
                com.tarvol.InAppPurchase.Gateway::notifyPurchaseDidFailed);
    }

    static void social() {
        String person = "{\"id\":\"1\",\"name\":\"" + TEXT + "\"}";
        answer("SUCCESS", "execute");
        expect("execute(shareViaDialog|$|2|3|4|5)", "share", TEXT);
        expect("=shared =$ =", com.tarvol.Facebook.Gateway::onShareMessageSuccess,
                () -> com.tarvol.Facebook.Gateway.onShareMessageFailed(TEXT),
                () -> com.tarvol.Facebook.Gateway.onLoginFailed(null));
        expect("execute(requestProfileMe|||||) =$", com.tarvol.Facebook.Gateway::onLoginSuccess,
                () -> com.tarvol.Facebook.Gateway.onRequestProfileMe(person));
        expect("=1 =0", () -> com.tarvol.Facebook.Gateway.onFetchFriends("[" + person + "]"),
                () -> com.tarvol.Facebook.Gateway.onFetchFriends(null));
        expect("=$ =no invites",
                () -> com.tarvol.Facebook.Gateway.onRequestInvitableFriendsSuccess("{\"data\":[" + person + "]}"),
                com.tarvol.Facebook.Gateway::onRequestInvitableFriendsFailed);
        expect("=7 =nobody invited", () -> com.tarvol.Facebook.Gateway.onInviteFriendsWithInviteIdsSuccess("[\"7\"]"),
                com.tarvol.Facebook.Gateway::onInviteFriendsWithInviteIdsFailed);
    }

    static void mishaps() {
        expect("=none", "askClass", "com/tarvol/Missing");
        expect("=none", "ask", "missing");
        expect("=none", "ask", "fail");
        expect("=", "ask", "answerNull");
        expect("=16", "bytes", TEXT);
        expect("=3", "bytes", "\ud83c");
        expect("=a", "malformed", "");
        expect("=0", "leak", TEXT);
    }
}
