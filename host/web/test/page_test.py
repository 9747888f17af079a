#!/usr/bin/python3
"""The page played by touch in headless Chromium.

Serves the built page on 127.0.0.1, opens it in a phone-sized headless Chromium on a fresh
profile and drives it through the DevTools protocol with touch events only: Start on the title,
the level 1 icon on the map, Start on its panel, the right arrow held until level 1 is won and
the win panel shows; then the page is reloaded and the map must show level 1 won (the profile
came back from the browser's storage). Any console error or uncaught exception fails it.
Screenshots of every step, the console and the figures (time to first frame, frame times)
go to --out.
"""
import argparse
import base64
import functools
import http.server
import json
import os
import statistics
import sys
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cdp import Browser  # noqa: E402

# A phone in portrait: 360 x 640 CSS pixels at two device pixels each (a 720 x 1280 frame).
CSS_W, CSS_H, DPR = 360, 640, 2
MAP, PLAY = 1, 2


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = dict(http.server.SimpleHTTPRequestHandler.extensions_map, **{".wasm": "application/wasm"})

    def end_headers(self):
        self.send_header("Cache-Control", "no-store")
        super().end_headers()

    def log_message(self, *args):
        pass


class Failure(Exception):
    pass


class PageTest:
    def __init__(self, page_dir, out):
        self.out = out
        os.makedirs(out, exist_ok=True)
        for name in os.listdir(out):
            if name.endswith(".png"):
                os.remove(os.path.join(out, name))
        handler = functools.partial(Handler, directory=os.path.abspath(page_dir))
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        threading.Thread(target=self.server.serve_forever, daemon=True).start()
        self.url = f"http://127.0.0.1:{self.server.server_address[1]}/index.html?lang=en"
        self.browser = Browser(CSS_W, CSS_H, DPR)
        self.page = self.browser.page()
        for domain in ("Runtime", "Log", "Page"):
            self.page.call(domain + ".enable")
        self.page.call("Emulation.setDeviceMetricsOverride", width=CSS_W, height=CSS_H,
                       deviceScaleFactor=DPR, mobile=True)
        self.page.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        self.shots = 0
        self.console = []
        self.errors = []
        self.figures = {}

    def close(self):
        self.page.close()
        self.browser.close()
        self.server.shutdown()

    # --- reading the page -------------------------------------------------------------------
    def collect(self):
        self.page.drain()
        for e in self.page.events:
            m, p = e["method"], e["params"]
            if m == "Runtime.consoleAPICalled":
                text = " ".join(str(a.get("value", a.get("description", ""))) for a in p["args"])
                self.console.append(f"{p['type']}: {text}")
                if p["type"] in ("error", "assert"):
                    self.errors.append(text)
            elif m == "Runtime.exceptionThrown":
                d = p["exceptionDetails"]
                text = d.get("exception", {}).get("description") or d.get("text", "")
                self.console.append(f"exception: {text}")
                self.errors.append(text)
            elif m == "Log.entryAdded":
                entry = p["entry"]
                text = f"{entry['text']} {entry.get('url', '')}".strip()
                self.console.append(f"browser {entry['level']}: {text}")
                if entry["level"] == "error":
                    self.errors.append(text)
        self.page.events.clear()
        if self.errors:
            raise Failure("console error: " + self.errors[0])

    def state(self):
        return self.page.evaluate("typeof Module !== 'undefined' && Module.calledRun ? "
                                  "Module.gdState(1) : {scene: -2}")

    def wait_for(self, what, test, timeout=60):
        deadline = time.time() + timeout
        while time.time() < deadline:
            self.collect()
            s = self.state()
            if test(s):
                return s
            time.sleep(0.2)
        self.screenshot("timeout")
        raise Failure(f"timed out waiting for {what}; last state {self.state()}")

    def settle(self, seconds):
        """Lets the page run on (animations, fades) while watching the console."""
        end = time.time() + seconds
        while time.time() < end:
            self.collect()
            time.sleep(0.1)

    def screenshot(self, name):
        self.shots += 1
        data = self.page.call("Page.captureScreenshot", format="png")["data"]
        path = os.path.join(self.out, f"{self.shots:02d}_{name}.png")
        with open(path, "wb") as f:
            f.write(base64.b64decode(data))
        print(f"page-test: screenshot {path}")

    # --- touching it ------------------------------------------------------------------------
    def touch(self, kind, x, y, finger=1):
        points = [] if kind == "touchEnd" else [{"x": x, "y": y, "id": finger}]
        self.page.call("Input.dispatchTouchEvent", type=kind, touchPoints=points)

    def tap(self, x, y):
        """A finger down and up at (x, y), in CSS pixels of the page."""
        self.touch("touchStart", x, y)
        time.sleep(0.08)
        self.touch("touchEnd", x, y)

    # --- the run ----------------------------------------------------------------------------
    def load(self, label):
        started = time.time()
        self.page.call("Page.navigate", url=self.url)
        self.wait_for("the first frame", lambda s: s.get("scene", -2) >= -1 and
                      self.page.evaluate("Module.gdStats.frames") > 0)
        first = self.page.evaluate("Module.gdStats.firstFrameMs")
        self.figures[f"{label}: first frame (ms after navigation start)"] = round(first)
        s = self.wait_for("the title", lambda s: s.get("title") is True, timeout=60)
        self.figures[f"{label}: title on show (s after navigate)"] = round(time.time() - started, 2)
        return s

    def set_hidden(self, hidden):
        """Hides or shows the page; the game's state right after the page's listeners ran."""
        # Headless Chromium has no other tab to hide behind: the page's visibility is overridden.
        flag = "true" if hidden else "false"
        return self.page.evaluate(
            f"Object.defineProperty(document, 'hidden', {{configurable: true, get: () => {flag}}});"
            f"Object.defineProperty(document, 'visibilityState', {{configurable: true, "
            f"get: () => '{'hidden' if hidden else 'visible'}'}});"
            "document.dispatchEvent(new Event('visibilitychange')); Module.gdState(1)")

    def frames(self):
        return self.page.evaluate("Module.gdStats.frames")

    def hide_and_show(self):
        """A hidden tab stops the frame loop; showing it again starts it."""
        # The game must hear it at once, not at its next frame (a hidden tab may never get one).
        s = self.set_hidden(True)
        if s.get("running"):
            raise Failure("the game was still running right after the tab was hidden")
        self.settle(0.3)
        hidden_at = self.frames()
        self.settle(1.5)
        if self.frames() != hidden_at:
            raise Failure(f"the frame loop ran on in a hidden tab ({hidden_at} -> {self.frames()} frames)")
        self.set_hidden(False)
        self.settle(1.0)
        if self.frames() <= hidden_at or not self.state().get("running"):
            raise Failure("the frame loop did not come back when the tab showed again")

    def audio_state(self):
        return self.page.evaluate("(Module.SDL2 && Module.SDL2.audioContext) ? "
                                  "Module.SDL2.audioContext.state : 'none'")

    def reset_frame_figures(self):
        self.page.evaluate("Module.gdStats.work.length = 0, Module.gdStats.intervals.length = 0, 0")

    def frame_figures(self, label):
        work = self.page.evaluate("Module.gdStats.work.slice(-300)")
        gaps = self.page.evaluate("Module.gdStats.intervals.slice(-300)")
        if len(work) < 10:
            return
        work.sort()
        gaps.sort()
        self.figures[f"{label}: frame work ms (median / 95th)"] = (
            round(statistics.median(work), 2), round(work[int(len(work) * 0.95)], 2))
        self.figures[f"{label}: frame interval ms (median / 95th)"] = (
            round(statistics.median(gaps), 2), round(gaps[int(len(gaps) * 0.95)], 2))

    def run(self):
        s = self.load("first visit")
        if s.get("passed"):
            raise Failure("a fresh profile already has level 1 won")
        self.reset_frame_figures()
        self.settle(3)
        self.screenshot("title")
        self.frame_figures("title")

        before = self.audio_state()
        self.tap(CSS_W / 2, 0.6 * CSS_H)  # the round Start button
        self.wait_for("the map", lambda s: s.get("scene") == MAP and not s.get("title"))
        # Phones hold audio until a gesture; after the first touch it must be running. (Headless
        # Chromium may run it from the start whatever the autoplay policy says.)
        after = self.audio_state()
        self.figures["audio before / after the first touch"] = f"{before} / {after}"
        if after != "running":
            raise Failure(f"the sound is not running after the first touch (audio {before} -> {after})")
        self.settle(2)
        self.screenshot("map")

        self.tap(*LEVEL1_ICON)
        self.wait_for("the level panel", lambda s: s.get("scene") == MAP and s.get("modal", 0) > 0)
        self.settle(1)
        self.screenshot("level_panel")

        self.tap(*PANEL_START)
        self.wait_for("level 1 on stage", lambda s: s.get("scene") == PLAY)
        self.settle(2)
        self.screenshot("level")

        self.hide_and_show()

        # Hold the cross's right arrow until the level is won and its panel shows.
        self.reset_frame_figures()
        self.touch("touchStart", *RIGHT_ARROW)
        try:
            self.wait_for("level 1 won", lambda s: s.get("passed") is True, timeout=90)
            self.frame_figures("level 1")
        finally:
            self.touch("touchEnd", *RIGHT_ARROW)
        self.wait_for("the win panel", lambda s: s.get("modal", 0) > 0)
        self.settle(2)
        self.screenshot("won")
        stars = self.state().get("stars", 0)
        self.wait_for("the profile saved", lambda s: self.page.evaluate("!Module.gdSaving && Module.gdSaves > 0"))

        s = self.load("reload")
        if not s.get("passed"):
            raise Failure(f"after the reload level 1 is not won: {s}")
        self.settle(1)
        self.tap(CSS_W / 2, 0.6 * CSS_H)
        self.wait_for("the map after the reload", lambda s: s.get("scene") == MAP and not s.get("title"))
        self.settle(2)
        self.screenshot("map_after_reload")
        s = self.state()
        if not s.get("passed") or s.get("stars") != stars:
            raise Failure(f"the map after the reload does not show level 1 won with {stars} stars: {s}")
        self.collect()


# Where the touches land, in CSS pixels of the 360 x 640 page (a 720 x 1280 screenshot halved).
# A layout change that moves these buttons moves them here too; a step that fails leaves a
# *_timeout.png of what the page showed instead.
LEVEL1_ICON = (56, 510)
PANEL_START = (180, 436)
RIGHT_ARROW = (264, 510)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--page", required=True, help="the built page folder (index.html)")
    ap.add_argument("--out", required=True, help="where screenshots, console and figures go")
    a = ap.parse_args()
    if not os.path.isfile(os.path.join(a.page, "index.html")):
        sys.exit(f"page-test: no index.html in {a.page} (run make web)")
    t = PageTest(a.page, a.out)
    ok = False
    try:
        t.run()
        ok = True
    except Failure as e:
        print(f"page-test: FAILED: {e}")
    finally:
        try:
            t.collect()
        except Failure:
            pass
        with open(os.path.join(a.out, "console.txt"), "w") as f:
            f.write("\n".join(t.console) + "\n")
        with open(os.path.join(a.out, "figures.json"), "w") as f:
            json.dump(t.figures, f, indent=1)
        t.close()
    for k, v in t.figures.items():
        print(f"page-test: {k}: {v}")
    print(f"page-test: console in {os.path.join(a.out, 'console.txt')}")
    print(f"{1 if ok else 0} passed, {0 if ok else 1} failed")
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    main()
