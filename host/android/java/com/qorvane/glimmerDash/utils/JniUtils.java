// The bridge between the native game and the phone: the static methods the game calls (looked up
// by name and signature at every call) and the native entry points the host calls back.
package com.qorvane.glimmerDash.utils;

import java.util.regex.Matcher;
import java.util.regex.Pattern;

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
        String group = field(command, "group");
        String func = field(command, "func");
        switch (group) {
            case "toast":
                services.toast(field(command, "message"));
                break;
            case "about":
                if (func.equals("feedback")) services.openFeedback();
                else services.openUrl(field(command, "url"));
                break;
            case "share":
                services.share(field(command, "msgTitle"), field(command, "msgText"), field(command, "imgPath"));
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

    /** A string member of the command's JSON text ("" when absent); values never hold raw quotes. */
    static String field(String json, String key) {
        Matcher m = Pattern.compile("\"" + Pattern.quote(key) + "\"\\s*:\\s*\"((?:[^\"\\\\]|\\\\.)*)\"").matcher(json);
        if (!m.find()) return "";
        return m.group(1).replace("\\\"", "\"").replace("\\n", "\n").replace("\\\\", "\\");
    }
}
