package com.tarvol.Nimbrel;

import com.tarvol.Calls;

public final class Gateway {
    static void logAppView(String screen) { Calls.note(screen); }
    static void logEvent(String category, String action, String label, String value) {
        Calls.note(category, action, label, value);
    }
    static String getBannerSizeHeight() { return Calls.note(); }
    static String bannerDoAction(String action) { return Calls.note(action); }
    static String interstitialIsReady() { return Calls.note(); }
    static String interstitialIsReadyVerbose() { return Calls.note(); }
    static String interstitialShowAd() { return Calls.note(); }
    static String interstitialShowAdVerbose() { return Calls.note(); }
    static String interAppExitIsReady() { return Calls.note(); }
    static void interAppExitShowAndExit() { Calls.note(); }
    static String rewardedVideoDoAction(String action) { return Calls.note(action); }
}
