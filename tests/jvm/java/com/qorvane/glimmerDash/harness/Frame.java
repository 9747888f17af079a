// One frame read back from the library, with the few measures the harness judges by.
package com.qorvane.glimmerDash.harness;

import java.awt.image.BufferedImage;
import java.io.File;
import java.io.IOException;
import java.util.Arrays;
import javax.imageio.ImageIO;

final class Frame {
    final int width;
    final int height;
    final int[] argb;

    Frame(int width, int height, int[] argb) {
        this.width = width;
        this.height = height;
        this.argb = argb;
    }

    boolean sameAs(Frame o) {
        return o != null && width == o.width && height == o.height && Arrays.equals(argb, o.argb);
    }

    /** Mean brightness (0 to 255) of the rows [top, bottom), origin top-left. */
    double brightness(int top, int bottom) {
        long sum = 0;
        for (int y = top; y < bottom; y++) {
            for (int x = 0; x < width; x++) {
                int p = argb[y * width + x];
                sum += ((p >> 16) & 0xff) + ((p >> 8) & 0xff) + (p & 0xff);
            }
        }
        return sum / (3.0 * width * (bottom - top));
    }

    void savePng(File file) throws IOException {
        BufferedImage image = new BufferedImage(width, height, BufferedImage.TYPE_INT_ARGB);
        image.setRGB(0, 0, width, height, argb, 0, width);
        if (!ImageIO.write(image, "png", file)) throw new IOException("no PNG writer");
    }
}
