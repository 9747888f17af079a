// Plays the game through its shipped Java classes on a desktop JVM, as the phone's activity
// would: the library is loaded, started on a fresh folder at 640 x 1136, fed touches at the
// on-screen positions of the title's Start, the level 1 icon, its panel's Start and the right
// arrow, sent to the background and back in the middle of the level, and Back opens the pause
// panel. Level 1 must be won; then a second JVM restarts the library on the same folder, where
// level 2 must be open, and leaves by Back: pause panel, map, title, quit. Judged by the frames
// read back, what reaches the host's services and the game's own analytics record.
//
//   java -Djava.library.path=<dir of libglimmerdash.so> PlayThroughJni <assets> <last-frame.png>
package com.qorvane.glimmerDash.harness;

import com.qorvane.glimmerDash.GlimmerDashNative;
import com.qorvane.glimmerDash.utils.JniUtils;
import java.io.File;
import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Collections;
import java.util.List;

public final class PlayThroughJni {
    static final int WIDTH = 640;
    static final int HEIGHT = 1136;
    // Where things are on a 640 x 1136 screen, in surface pixels (origin top-left).
    static final float[] TITLE_START = {330, 686};
    static final float[] LEVEL_1_ICON = {100, 905};
    static final float[] LEVEL_2_ICON = {320, 845};
    static final float[] PANEL_START = {320, 775};
    static final float[] RIGHT_ARROW = {470, 905};
    static final float[] PAUSE_RESUME = {110, 568};
    static final float[] PAUSE_HOME = {250, 568};
    static final float[] EMPTY_MAZE = {320, 250};

    private final File dataDir;
    private final HarnessServices services = new HarnessServices();
    private int frames;
    private int recordLinesSeen;

    private PlayThroughJni(File dataDir) {
        this.dataDir = dataDir;
    }

    static final class Failure extends Exception {
        private static final long serialVersionUID = 1L;

        Failure(String message) {
            super(message);
        }
    }

    static void check(boolean ok, String what) throws Failure {
        if (!ok) throw new Failure(what);
    }

    public static void main(String[] args) throws Exception {
        if (args.length < 2) {
            System.err.println("usage: PlayThroughJni <assets> <last-frame.png> [--restart <data dir>]");
            System.exit(2);
        }
        String assets = args[0];
        File png = new File(args[1]);
        File pngDir = png.getAbsoluteFile().getParentFile();
        if (pngDir != null) pngDir.mkdirs();
        boolean restart = args.length >= 4 && args[2].equals("--restart");
        File dir = restart ? new File(args[3]) : Files.createTempDirectory("gd-jvm-").toFile();
        PlayThroughJni run = new PlayThroughJni(dir);
        try {
            if (restart) {
                run.secondStart(assets, png);
            } else {
                run.firstStart(assets, png);
                run.restartInAnotherJvm(assets, png);
                deleteTree(dir.toPath());
            }
        } catch (Failure f) {
            System.err.println("FAIL (frame " + run.frames + ", data in " + dir + "): " + f.getMessage());
            System.exit(1);
        }
        System.out.println((restart ? "restart" : "first start") + ": passed after " + run.frames + " frames");
        System.exit(0);
    }

    // ---- the two starts ----

    private void firstStart(String assets, File png) throws Exception {
        start(assets);
        toTheMap();
        tap(LEVEL_1_ICON);
        render(60);
        tap(PANEL_START);
        waitForRecord("\"kind\":\"level_start\",\"level\":\"pass_1\"", 120, "level 1 starts");
        render(70); // the tutorial card slides in; until then no touch reaches the level

        // Walk right past the target: the exit opens and glows. With the walk below this stays
        // short of the exit (about 154 frames away): Back must find the level still running.
        touch(GlimmerDashNative.TOUCH_DOWN, 1, RIGHT_ARROW);
        Frame walking = renderAndRead(90);
        check(!walking.sameAs(renderAndRead(1)), "the level moves while the right arrow is held");

        // Background: nothing advances, however many frames the host asks for.
        GlimmerDashNative.nativeOnPause();
        Frame frozen = read();
        for (int i = 0; i < 90; i++) {
            touch(GlimmerDashNative.TOUCH_MOVE, 1, RIGHT_ARROW); // a dead finger: cancelled by the pause
            check(frozen.sameAs(renderAndRead(1)), "frame " + i + " in the background is the frozen one");
        }
        waitForRecord("\"kind\":\"background\"", 0, "the analytics record the background");
        GlimmerDashNative.nativeOnResume();
        check(!frozen.sameAs(renderAndRead(2)), "the level moves again after the foreground");
        waitForRecord("\"kind\":\"foreground\"", 1, "the analytics record the foreground");

        // Several fingers: the right arrow and one on the maze, which presses nothing.
        touch(GlimmerDashNative.TOUCH_DOWN, 2, RIGHT_ARROW);
        touch(GlimmerDashNative.TOUCH_DOWN, 3, EMPTY_MAZE);
        for (int i = 0; i < 20; i++) {
            touch(GlimmerDashNative.TOUCH_MOVE, 3, new float[] {EMPTY_MAZE[0] + 5 * i, EMPTY_MAZE[1]});
            render(1);
        }
        touch(GlimmerDashNative.TOUCH_CANCEL, 3, EMPTY_MAZE);
        render(20);
        touch(GlimmerDashNative.TOUCH_UP, 2, RIGHT_ARROW);
        render(5);

        // Back opens the pause panel: its dim layer darkens the maze; its resume button closes it.
        Frame playing = read();
        GlimmerDashNative.nativeKeyBack();
        Frame paused = renderAndRead(45);
        double before = playing.brightness(380, 440);
        double during = paused.brightness(380, 440);
        System.out.printf("maze band brightness: %.1f playing, %.1f under the pause panel%n", before, during);
        check(during < 0.75 * before, "Back dims the level under the pause panel");
        tap(PAUSE_RESUME);
        Frame resumed = renderAndRead(50); // its buttons slide out, then it goes (0.7 s)
        check(resumed.brightness(380, 440) > 0.9 * before, "the pause panel's resume button closes it");

        // The rest of the way right wins the level.
        touch(GlimmerDashNative.TOUCH_DOWN, 4, RIGHT_ARROW);
        waitForRecord("\"kind\":\"level_finish\",\"level\":\"pass_1\"", 900, "level 1 is won");
        touch(GlimmerDashNative.TOUCH_UP, 4, RIGHT_ARROW);
        read().savePng(new File(png.getPath().replace(".png", "-won.png")));
        System.out.println("first start: level 1 won after " + frames + " frames; toasts " + services.toasts);
        check(services.toasts.contains("No network. Has someone stolen it?"), "offline, the game toasts it in English");
    }

    private void secondStart(String assets, File png) throws Exception {
        recordLinesSeen = readRecord().size(); // only what this start writes counts
        start(assets);
        toTheMap();
        tap(LEVEL_2_ICON);
        render(60);
        tap(PANEL_START);
        waitForRecord("\"kind\":\"level_start\",\"level\":\"pass_2\"", 120,
                "level 2 is open after the restart: the win was kept");
        render(120);
        read().savePng(new File(png.getPath().replace(".png", "-level2.png")));

        // Back all the way out: the pause panel's home leads to the map, Back there to the
        // title, where a second Back ends the game and nativeRender says so.
        GlimmerDashNative.nativeKeyBack();
        render(45);
        tap(PAUSE_HOME);
        waitForRecord("\"name\":\"pause_back\"", 60, "the pause panel's home button leaves the level");
        render(60);
        GlimmerDashNative.nativeKeyBack();
        waitForRecord("\"kind\":\"page_begin\",\"page\":\"StartScene\"", 120, "Back on the map shows the title");
        render(30);
        int toasts = services.toasts.size();
        GlimmerDashNative.nativeKeyBack();
        render(2);
        check(services.toasts.size() == toasts + 1, "a first Back on the title toasts through the host");
        System.out.println("restart: Back on the title toasts " + services.toasts.get(toasts));
        read().savePng(png);
        GlimmerDashNative.nativeKeyBack();
        boolean ended = false;
        for (int i = 0; i < 3 && !ended; i++) ended = !GlimmerDashNative.nativeRender();
        check(ended, "a second Back on the title ends the game: nativeRender returns false");
        check(!GlimmerDashNative.nativeRender(), "and keeps returning false");
        waitForRecord("\"kind\":\"end\"", 0, "the analytics record the end");
    }

    private void restartInAnotherJvm(String assets, File png) throws Exception {
        String java = System.getProperty("java.home") + File.separator + "bin" + File.separator + "java";
        List<String> cmd = new ArrayList<String>();
        Collections.addAll(cmd, java, "-Djava.awt.headless=true",
                "-Djava.library.path=" + System.getProperty("java.library.path"),
                "-cp", System.getProperty("java.class.path"), PlayThroughJni.class.getName(),
                assets, png.getPath(), "--restart", dataDir.getPath());
        Process p = new ProcessBuilder(cmd).inheritIO().start();
        check(p.waitFor() == 0, "the restarted library passes its part (see its output above)");
    }

    // ---- driving the library ----

    private void start(String assets) throws Failure {
        JniUtils.setServices(services);
        check(GlimmerDashNative.nativeInit(WIDTH, HEIGHT, dataDir.getPath(), assets), "nativeInit starts the game");
        check(GlimmerDashNative.nativeInit(WIDTH, HEIGHT, dataDir.getPath(), assets),
                "a second nativeInit (a new surface) is harmless");
        int[] size = GlimmerDashNative.nativeFrameSize();
        check(size[0] == WIDTH && size[1] == HEIGHT, "the frame is " + size[0] + " x " + size[1]);
    }

    private void toTheMap() throws Exception {
        waitForRecord("\"kind\":\"page_begin\",\"page\":\"StartScene\"", 900, "the title screen shows");
        render(30);
        tap(TITLE_START);
        waitForRecord("\"kind\":\"page_end\",\"page\":\"StartScene\"", 120, "the title's Start uncovers the map");
        render(40);
    }

    private void render(int n) throws Failure {
        for (int i = 0; i < n; i++) {
            check(GlimmerDashNative.nativeRender(), "the game keeps running");
            frames++;
        }
    }

    private Frame read() throws Failure {
        int[] size = GlimmerDashNative.nativeFrameSize();
        int[] argb = GlimmerDashNative.nativeReadFrame();
        check(argb != null && argb.length == size[0] * size[1], "the frame reads back");
        return new Frame(size[0], size[1], argb);
    }

    private Frame renderAndRead(int n) throws Failure {
        render(n);
        return read();
    }

    private static void touch(int action, int id, float[] at) {
        GlimmerDashNative.nativeTouch(action, id, at[0], at[1]);
    }

    private void tap(float[] at) throws Failure {
        touch(GlimmerDashNative.TOUCH_DOWN, 9, at);
        render(3);
        touch(GlimmerDashNative.TOUCH_UP, 9, at);
        render(1);
    }

    // ---- the game's analytics record, one JSON line per event ----

    private List<String> readRecord() throws IOException {
        Path path = new File(dataDir, "analytics.jsonl").toPath();
        if (!Files.exists(path)) return new ArrayList<String>();
        return Files.readAllLines(path, StandardCharsets.UTF_8);
    }

    /** Renders up to maxFrames frames until a new line of the record holds the text. */
    private void waitForRecord(String text, int maxFrames, String what) throws Exception {
        for (int i = 0; ; i++) {
            List<String> lines = readRecord();
            for (int k = recordLinesSeen; k < lines.size(); k++) {
                if (lines.get(k).contains(text)) {
                    recordLinesSeen = k + 1;
                    return;
                }
            }
            if (i >= maxFrames) throw new Failure(what + " (no " + text + " in the analytics record)");
            render(1);
        }
    }

    private static void deleteTree(Path root) throws IOException {
        List<Path> paths = new ArrayList<Path>();
        try (java.util.stream.Stream<Path> walk = Files.walk(root)) {
            walk.forEach(paths::add);
        }
        Collections.reverse(paths);
        for (Path p : paths) Files.deleteIfExists(p);
    }
}
