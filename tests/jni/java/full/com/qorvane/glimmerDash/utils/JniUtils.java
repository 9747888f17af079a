// A stand-in for the phone host's bridge class: it records what the game sends.
package com.qorvane.glimmerDash.utils;

public class JniUtils {
    public static String lastCommand = "";
    public static String lastLanguageCommand = "";
    public static String lastCopied = "";
    public static int language = 2;
    public static boolean online = false;

    public static void callJni(String command) { lastCommand = command; }
    public static int callLanguage(String command) { lastLanguageCommand = command; return language; }
    public static void copyFileToSdcard(String path) { lastCopied = path; }
    public static boolean isNetworkAvailable() { return online; }
}
