// The bridge between the native game and the phone: the static methods the game calls (looked up
// by name and signature at every call) and the native entry points the host calls back.
package com.qorvane.glimmerDash.utils;

public final class JniUtils {
    private static HostServices services;

    private JniUtils() {}

    /** Called once by the activity before the native library starts. */
    public static void setServices(HostServices s) {
        services = s;
    }

    // ---- called by the game: (Ljava/lang/String;)V, (Ljava/lang/String;)I, ()Z ----

    public static void callJni(String command) {
        if (services == null || command == null) return;
        CommandText cmd = CommandText.parse(command);
        if (!cmd.valid()) {
            System.err.println("JniUtils: not a command, ignored: " + command);
            return;
        }
        CommandText attr = cmd.object("attr");
        String func = cmd.text("func");
        switch (cmd.text("group")) {
            case "toast":
                services.toast(attr.text("message"));
                break;
            case "about":
                if (func.equals("feedback")) services.openFeedback();
                else services.openUrl(attr.text("url"));
                break;
            case "share":
                services.share(attr.text("msgTitle"), attr.text("msgText"), attr.text("imgPath"));
                break;
            default:
                break; // the promotion group "ad" and anything unknown
        }
    }

    public static int callLanguage(String command) {
        return services == null ? 0 : services.systemLanguage();
    }

    public static void copyFileToSdcard(String path) {
        if (services != null && path != null) services.copyToExternalStorage(path);
    }

    public static boolean isNetworkAvailable() {
        return services == null || services.isNetworkAvailable();
    }

    // ---- native entry points of the game library ----

    public static native void addScore(int value);

    public static native void pauseGame();

    public static native void resumeGame();
}
