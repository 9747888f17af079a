// The platform side of the shipped bridge for the tests: records what the game asked for.
package com.qorvane.glimmerDash.test;

import com.qorvane.glimmerDash.utils.HostServices;
import com.qorvane.glimmerDash.utils.JniUtils;

public final class RecordingServices implements HostServices {
    public static String lastToast = "";
    public static String lastUrl = "";
    public static String lastShareTitle = "";
    public static String lastShareText = "";
    public static String lastShareImage = "";
    public static String lastCopied = "";
    public static String calls = "";
    public static int language = 2;
    public static boolean online = true;

    /** Hands a fresh recorder to the shipped JniUtils. */
    public static void install() {
        lastToast = lastUrl = lastShareTitle = lastShareText = lastShareImage = lastCopied = calls = "";
        JniUtils.setServices(new RecordingServices());
    }

    private static void called(String what) {
        calls = calls.isEmpty() ? what : calls + " " + what;
    }

    @Override
    public int systemLanguage() {
        called("language");
        return language;
    }

    @Override
    public boolean isNetworkAvailable() {
        called("network");
        return online;
    }

    @Override
    public void toast(String message) {
        called("toast");
        lastToast = message;
    }

    @Override
    public void openUrl(String url) {
        called("openUrl");
        lastUrl = url;
    }

    @Override
    public void openFeedback() {
        called("feedback");
    }

    @Override
    public void share(String title, String text, String imagePath) {
        called("share");
        lastShareTitle = title;
        lastShareText = text;
        lastShareImage = imagePath;
    }

    @Override
    public void copyToExternalStorage(String path) {
        called("copy");
        lastCopied = path;
    }
}
