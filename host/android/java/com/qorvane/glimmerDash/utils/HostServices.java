// What the phone's activity does for the game: the Android side of each bridge command.
// Kept free of Android classes so the bridge compiles with a plain JDK; the activity implements it.
package com.qorvane.glimmerDash.utils;

public interface HostServices {
    /** 1 simplified Chinese, 2 traditional Chinese, anything else English. */
    int systemLanguage();

    boolean isNetworkAvailable();

    void toast(String message);

    void openUrl(String url);

    void openFeedback();

    void share(String title, String text, String imagePath);

    void copyToExternalStorage(String path);
}
