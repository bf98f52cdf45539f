package com.tarvol;

// Runs the game. All of it is called on one thread.
public final class Engine {
    public static native String launch(
            String packageFolder, String dataFolder, String settingsFile, String language, int width, int height,
            boolean hasContext);
    public static native void frame(double seconds);
    public static native void touch(int phase, float x, float y);
    public static native void backKey();
    public static native void setInBackground(boolean isInBackground);
}
