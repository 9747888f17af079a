// The platform side for the harness: an offline English phone that keeps what it was asked.
package com.qorvane.glimmerDash.harness;

import com.qorvane.glimmerDash.utils.HostServices;
import java.util.ArrayList;
import java.util.List;

final class HarnessServices implements HostServices {
    final List<String> toasts = new ArrayList<String>();

    @Override
    public int systemLanguage() {
        return 3; // neither Chinese: English
    }

    @Override
    public boolean isNetworkAvailable() {
        return false;
    }

    @Override
    public void toast(String message) {
        toasts.add(message);
    }

    @Override
    public void openUrl(String url) {}

    @Override
    public void openFeedback() {}

    @Override
    public void share(String title, String text, String imagePath) {}

    @Override
    public void copyToExternalStorage(String path) {}
}
