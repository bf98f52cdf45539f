package com.tarvol.Nimbrel;

public final class AdRewardedVideo {
    public static native void didCompleteRewardedVideo();
    public static native void didFailedRewardedVideo();
}
