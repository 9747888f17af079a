// A host of an older version: it has no language or network methods.
package com.qorvane.glimmerDash.utils;

public class JniUtils {
    public static String lastCommand = "";

    public static void callJni(String command) { lastCommand = command; }
}
