// The native lifecycle of the game library, called by the phone's activity and its GL view.
package com.qorvane.glimmerDash;

public final class GlimmerDashNative {
    private GlimmerDashNative() {}

    static {
        System.loadLibrary("glimmerdash");
    }

    /** The surface is ready: sets the frame size and starts the game the first time. */
    public static native void nativeInit(int width, int height);

    /** One frame of the game loop on the GL thread. */
    public static native void nativeRender();

    public static native void nativeOnPause();

    public static native void nativeOnResume();

    /** The Back key. */
    public static native void nativeKeyBack();

    public static native void nativeTouch(int action, int id, float x, float y);
}
