package com.tarvol.Nimbrel;

public final class AdBanner {
    public static native void notifyBannerDidLoaded();
    public static native void notifyBannerFailedToLoad();
}
