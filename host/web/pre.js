// The page's side of the browser host: the saved profile in IndexedDB, the language, visibility,
// and the figures the page test reads (time to first frame, frame times).
Module.preRun = Module.preRun || [];
Module.gdStats = { firstFrameMs: -1, frames: 0, work: [], intervals: [], last: 0 };

// /data is an IndexedDB-backed folder: restored before main runs, written back after each store flush.
Module.preRun.push(function () {
  FS.mkdir("/data");
  try {
    FS.mount(IDBFS, {}, "/data");
  } catch (e) {
    console.warn("glimmer-dash: no browser storage (" + e + "); progress lasts only this visit");
    return;
  }
  addRunDependency("gd-profile");
  FS.syncfs(true, function (err) {
    if (err) console.warn("glimmer-dash: the saved profile could not be read (" + err + "); starting fresh");
    removeRunDependency("gd-profile");
  });
});

// "?renderer=software" draws without WebGL (SDL's software renderer onto a 2D canvas).
Module.preRun.push(function () {
  try {
    var r = new URLSearchParams(window.location.search).get("renderer");
    if (r === "software" || r === "opengles2") ENV.SDL_RENDER_DRIVER = r;
  } catch (e) {}
});

// One write-back at a time; a flush during one runs another right after it.
(function () {
  var busy = false, again = false;
  Module.gdPersist = function () {
    if (busy) { again = true; return; }
    busy = Module.gdSaving = true;
    FS.syncfs(false, function (err) {
      busy = Module.gdSaving = false;
      if (err) console.warn("glimmer-dash: progress could not be saved to browser storage (" + err + ")");
      Module.gdSaves = (Module.gdSaves || 0) + 1;
      if (again) { again = false; Module.gdPersist(); }
    });
  };
})();

// "?lang=zh-Hans" (or zh-Hant, en) wins over the browser's language.
Module.gdLanguage = function () {
  var tag = "";
  try { tag = new URLSearchParams(window.location.search).get("lang") || ""; } catch (e) {}
  if (!tag) tag = (navigator.languages && navigator.languages[0]) || navigator.language || "en";
  tag = tag.toLowerCase();
  if (tag.indexOf("zh") !== 0) return "en";
  if (tag.indexOf("hant") >= 0 || /zh-(tw|hk|mo)/.test(tag)) return "zh-Hant";
  return "zh-Hans";
};

Module.gdWatchVisibility = function () {
  document.addEventListener("visibilitychange", function () {
    Module._gdVisibilityChanged(document.hidden ? 1 : 0);
  });
};

Module.gdNoteFrame = function (ms) {
  var s = Module.gdStats;
  if (s.frames === 0) {
    s.firstFrameMs = performance.now();
    var status = document.getElementById("status");
    if (status) status.remove();
  }
  var now = performance.now();
  if (s.frames > 0) s.intervals.push(now - s.last);
  s.last = now;
  s.frames++;
  s.work.push(ms);
  if (s.work.length > 1200) s.work.splice(0, 600);
  if (s.intervals.length > 1200) s.intervals.splice(0, 600);
};

// The game's state as the page test reads it (see PageState.cpp).
Module.gdState = function (level) {
  return JSON.parse(UTF8ToString(Module._gdPageState(level || 1)));
};

// No pinch or double-tap zoom on browsers that ignore the viewport's user-scalable.
document.addEventListener("gesturestart", function (e) { e.preventDefault(); });
document.addEventListener("touchmove", function (e) { e.preventDefault(); }, { passive: false });
