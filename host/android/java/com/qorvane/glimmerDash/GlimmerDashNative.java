// The native lifecycle of the game library, called by the phone's activity and its GL view, all
// on the view's render thread. JniUtils.setServices must come before nativeInit.
package com.qorvane.glimmerDash;

public final class GlimmerDashNative {
    private GlimmerDashNative() {}

    static {
        System.loadLibrary("glimmerdash");
    }

    /** The touch actions of nativeTouch: MotionEvent's, one pointer at a time. */
    public static final int TOUCH_DOWN = 0;
    public static final int TOUCH_UP = 1;
    public static final int TOUCH_MOVE = 2;
    public static final int TOUCH_CANCEL = 3;

    /**
     * The surface is ready (size in pixels): the first call starts the game with its writable
     * folder and its asset folder; a later call (surface re-created) changes nothing.
     * False when the game could not start.
     */
    public static native boolean nativeInit(int width, int height, String writablePath, String assetPath);

    /** One frame of the game loop (1/60 s). False once the game has ended: close the activity. */
    public static native boolean nativeRender();

    /** The activity goes to the background: the frame loop and the sound stop, touches are cancelled. */
    public static native void nativeOnPause();

    public static native void nativeOnResume();

    /** The Back key. */
    public static native void nativeKeyBack();

    /** One pointer's action at a surface pixel (origin top-left); id tells the fingers apart. */
    public static native void nativeTouch(int action, int id, float x, float y);

    /** The size of the frame nativeReadFrame gives: {width, height}. */
    public static native int[] nativeFrameSize();

    /** The last frame drawn, ARGB pixels row by row from the top; null when it cannot be read. */
    public static native int[] nativeReadFrame();
}
