package com.tarvol;

public final class Application {
    static void openURL(String url) { Calls.note(url); }
    static void showMessage(String message) { Calls.note(message); }
    static void runApplicationBySchemeId(String id) { Calls.note(id); }
    static String isAppInstalledBySchemeId(String id) { return Calls.note(id); }
    static String getApplicationBundleId() { return Calls.note(); }
    static String getApplicationVersion() { return Calls.note(); }
}
