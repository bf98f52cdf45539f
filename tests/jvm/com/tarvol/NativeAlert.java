package com.tarvol;

public final class NativeAlert {
    static String showNativeAlert(String title, String message, String first, String second, String third) {
        return Calls.note(title, message, first, second, third);
    }

    public static native void alertDidDismiss(String alertId, int button);
}
