/*
 * Connects the Director to SDL. open() creates the window, or an off-screen surface when headless,
 * and hands the Director a renderer and a present hook. Under a window, drawing goes into a
 * texture of fixed size that present() scales onto the screen; pumpEvents() turns SDL's queue into
 * touches, key dispatches and background or foreground callbacks. Touch mapping repeats
 * present()'s letterbox arithmetic, so the two must change together. close() undoes open() in
 * dependency order and also runs from the destructor.
 */
#include "engine/platform/Host.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstddef>
#include <vector>

#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/input/Keys.h"
#include "engine/platform/HostTouches.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace eng {
namespace {

constexpr int kMouseTouchId = 0;
// SDL's finger 0 becomes touch 1000, which keeps it apart from the mouse's 0.
constexpr int kFingerTouchBase = 1000;
// The left stick counts as pushed past about a third of its travel and as let go below a
// quarter, so a stick resting near the edge of the dead zone does not flicker.
constexpr int kStickOn = 11000, kStickOff = 8000;

// The keyboard dispatcher receives SDL codes cast to int, so a constant that differed from SDL's
// would never match its key; the build stops instead.
static_assert(keys::kRight == SDLK_RIGHT && keys::kLeft == SDLK_LEFT && keys::kDown == SDLK_DOWN &&
              keys::kUp == SDLK_UP && keys::kReturn == SDLK_RETURN && keys::kKeypadEnter == SDLK_KP_ENTER &&
              keys::kSpace == SDLK_SPACE && keys::kPause == SDLK_PAUSE && keys::kMute == SDLK_m);

}  // namespace

Host::Host() = default;

Host::~Host() {
    close();
}

// A failure returns at once and leaves what was already created to close().
bool Host::open(const HostOptions& opts) {
    m_headless = opts.headless;
    if (m_headless) {
        // SDL picks a driver when the subsystem starts, so the hints must be set before that.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        // No sound device is looked for: the mixer runs on SDL's silent driver.
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        logLine("audio: headless, so no sound device is used");
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER | SDL_INIT_GAMECONTROLLER) != 0) {
        logLine("cannot start the video system: %s", SDL_GetError());
        return false;
    }
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    Director* d = Director::getInstance();
    Size frame(static_cast<float>(opts.width), static_cast<float>(opts.height));
    // Fullscreen from the start: the window's shape as large as the screen holds it, so the
    // design rule gives the window's design at the screen's sharpness.
    SDL_DisplayMode screen;
    if (!m_headless && opts.fullscreen && SDL_GetDesktopDisplayMode(0, &screen) == 0 && screen.w > 0 &&
        screen.h > 0) {
        // A 480 x 800 window on a 1920 x 1080 screen gives s = min(4, 1.35) = 1.35, so the frame
        // becomes 648 x 1080. If the display mode can't be read, the frame keeps the size in the
        // options.
        float s = std::min(screen.w / frame.width, screen.h / frame.height);
        frame = Size(std::round(frame.width * s), std::round(frame.height * s));
    }
    d->setFrameSize(frame);
    Size design = Director::designSizeForFrame(frame);
    d->setDesignResolutionSize(design.width, design.height);
    Size win = d->getWinSize();
    // Taken from the Director after both sizes are set, not from opts. The off-screen surface, the
    // frame texture, readPixels and the touch mapping all use this size.
    m_frameW = static_cast<int>(std::lround(win.width));
    m_frameH = static_cast<int>(std::lround(win.height));

    if (m_headless) {
        // Headless has neither window nor frame texture: the software renderer draws straight into
        // this surface, and readPixels reads it from there.
        m_surface = SDL_CreateRGBSurfaceWithFormat(0, m_frameW, m_frameH, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!m_surface) {
            logLine("cannot create the off-screen surface: %s", SDL_GetError());
            return false;
        }
        m_sdl = SDL_CreateSoftwareRenderer(m_surface);
    } else {
        Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        if (opts.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        // Even a fullscreen start passes the windowed size, which is also remembered below for the
        // return from fullscreen.
        m_window = SDL_CreateWindow(opts.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    opts.width, opts.height, flags);
        if (!m_window) {
            logLine("cannot open a window: %s", SDL_GetError());
            return false;
        }
        m_fullscreen = opts.fullscreen;
        m_windowedW = opts.width;
        m_windowedH = opts.height;
        m_sdl = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        if (!m_sdl) {
            logLine("no hardware renderer (%s); using the software renderer", SDL_GetError());
            m_sdl = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
        }
        // SDL reads this hint when a texture is created, so it has to come before
        // ensureFrameTarget for the frame to be scaled smoothly.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    }
    if (!m_sdl) {
        logLine("cannot create a renderer: %s", SDL_GetError());
        return false;
    }
    m_renderer = std::make_unique<Renderer>(m_sdl);
    // The Director gets a plain pointer while this host keeps ownership, so close() must withdraw
    // it before the renderer goes.
    d->setRenderer(m_renderer.get());
    ensureFrameTarget();
    // The hook captures this host and must not be called after the host is gone; close() clears
    // it.
    d->setPresentHook([this] { present(); });
    return true;
}

// Does nothing if the texture already exists. The new texture stays set as the render target, so
// all later drawing lands in it rather than in the window.
void Host::ensureFrameTarget() {
    if (m_headless || m_frame) return;
    m_frame =
        SDL_CreateTexture(m_sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, m_frameW, m_frameH);
    if (m_frame) SDL_SetRenderTarget(m_sdl, m_frame);
}

// Each handle is set to null once freed, so closing again, as the destructor does after an
// explicit close, frees nothing twice.
void Host::close() {
    Director* d = Director::getInstance();
    // The Director is cleared only if it still uses this host's renderer; one set by someone else
    // stays.
    if (d->getRenderer() == m_renderer.get()) {
        d->setRenderer(nullptr);
        d->setPresentHook(nullptr);
    }
    m_renderer.reset();
    // Must go before the renderer, which would free this texture too and leave m_frame dangling.
    if (m_frame) SDL_DestroyTexture(m_frame);
    m_frame = nullptr;
    if (m_sdl) {
        // The renderer frees every texture made on it.
        TextureCache::getInstance().removeAllTextures();
        // Done while the renderer still exists; after the next call, SDL texture pointers made on
        // it are dangling.
        Texture2D::forgetAllSdlTextures();
        SDL_DestroyRenderer(m_sdl);
    }
    m_sdl = nullptr;
    // The headless renderer draws into this surface, so the surface is freed after it; the window
    // likewise waits for its renderer.
    if (m_surface) SDL_FreeSurface(m_surface);
    m_surface = nullptr;
    if (m_window) SDL_DestroyWindow(m_window);
    m_window = nullptr;
}

// Copies the finished frame to the window, then makes the frame texture the target again so the
// next frame is not drawn on the window itself.
void Host::present() {
    if (m_headless || !m_frame) return;
    SDL_SetRenderTarget(m_sdl, nullptr);
    SDL_SetRenderDrawColor(m_sdl, 0, 0, 0, 255);
    // Clears the whole window, which gives the black bars beside the frame.
    SDL_RenderClear(m_sdl);
    int w = 0, h = 0;
    // Real output pixels, which on a high-density display can be more than the window size SDL
    // reports for events.
    SDL_GetRendererOutputSize(m_sdl, &w, &h);
    // Keep the design aspect: letterbox if the window was resized since start.
    float scale = std::min(static_cast<float>(w) / m_frameW, static_cast<float>(h) / m_frameH);
    // A 640 x 960 frame on a 1920 x 1080 output gets scale min(3, 1.125) = 1.125, so it is 720 x
    // 1080 with 600 pixels of bar on each side.
    SDL_Rect dst{static_cast<int>((w - m_frameW * scale) / 2), static_cast<int>((h - m_frameH * scale) / 2),
                 static_cast<int>(m_frameW * scale), static_cast<int>(m_frameH * scale)};
    SDL_RenderCopy(m_sdl, m_frame, nullptr, &dst);
    SDL_RenderPresent(m_sdl);
    SDL_SetRenderTarget(m_sdl, m_frame);
}

// Reads the current render target: the frame texture under a window, the surface when headless.
// Returns false when no renderer is open; if the read itself fails, the vector and sizes have
// already been changed.
bool Host::readPixels(std::vector<std::uint32_t>& argb, int& width, int& height) {
    if (!m_sdl) return false;
    argb.resize(static_cast<std::size_t>(m_frameW) * static_cast<std::size_t>(m_frameH));
    width = m_frameW;
    height = m_frameH;
    // The last argument is the row length in bytes, four per pixel with no padding.
    if (SDL_RenderReadPixels(m_sdl, nullptr, SDL_PIXELFORMAT_ARGB8888, argb.data(), m_frameW * 4) != 0) {
        logLine("cannot read the frame back: %s", SDL_GetError());
        return false;
    }
    return true;
}

bool Host::saveScreenshot(const std::string& path) {
    std::vector<std::uint32_t> pixels;
    int w = 0, h = 0;
    if (!readPixels(pixels, w, h)) return false;
    // The surface uses the vector's memory without copying, so the pixels must stay alive and
    // unresized until it is freed.
    SDL_Surface* shot =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!shot) return false;
    bool ok = IMG_SavePNG(shot, path.c_str()) == 0;
    if (!ok) logLine("cannot write screenshot \"%s\": %s", path.c_str(), SDL_GetError());
    SDL_FreeSurface(shot);
    return ok;
}

// Empties the whole queue on each call. Once a quit event has come the result stays false, as
// m_quit is not set back here.
bool Host::pumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e);
    return !m_quit;
}

void Host::handle(const SDL_Event& e) {
    Director* d = Director::getInstance();
    // Window pixels to frame pixels (the window may be scaled or letterboxed).
    auto toView = [&](float wx, float wy) {
        // Without a window these defaults make the scale 1 and the offsets 0.
        int w = m_frameW, h = m_frameH;
        if (m_window) SDL_GetWindowSize(m_window, &w, &h);
        // The letterbox of present(), but in window units, as mouse events use. With a 400 x 600
        // frame in an 800 x 600 window the scale is 1 and ox is 200, so x = 300 becomes 100 before
        // the view scale. Points on the bars are not clamped and fall outside the frame.
        float scale = std::min(static_cast<float>(w) / m_frameW, static_cast<float>(h) / m_frameH);
        float ox = (w - m_frameW * scale) / 2, oy = (h - m_frameH * scale) / 2;
        float fs = d->getViewScaleX();
        return Vec2((wx - ox) / scale * fs, (wy - oy) / scale * fs);
    };
    switch (e.type) {
        case SDL_QUIT:
            m_quit = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
            // SDL also reports fingers as a made-up mouse; skipping that one keeps a finger from
            // arriving as two touches.
            if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) {
                m_mouseDown = true;
                feedHostTouch(TouchPhase::Began, kMouseTouchId, toView(e.button.x, e.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            if (m_mouseDown && e.motion.which != SDL_TOUCH_MOUSEID)
                feedHostTouch(TouchPhase::Moved, kMouseTouchId, toView(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            // A release counts only if its press was taken above, so Ended doesn't come without
            // Began.
            if (e.button.button == SDL_BUTTON_LEFT && m_mouseDown && e.button.which != SDL_TOUCH_MOUSEID) {
                m_mouseDown = false;
                feedHostTouch(TouchPhase::Ended, kMouseTouchId, toView(e.button.x, e.button.y));
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int id = kFingerTouchBase + static_cast<int>(e.tfinger.fingerId);
            int w = m_frameW, h = m_frameH;
            if (m_window) SDL_GetWindowSize(m_window, &w, &h);
            // Finger positions run from 0 to 1 across the window, so they are scaled to window
            // units before toView.
            Vec2 v = toView(e.tfinger.x * w, e.tfinger.y * h);
            const TouchPhase phase = e.type == SDL_FINGERDOWN     ? TouchPhase::Began
                                     : e.type == SDL_FINGERMOTION ? TouchPhase::Moved
                                                                  : TouchPhase::Ended;
            feedHostTouch(phase, id, v);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            SDL_Keycode k = e.key.keysym.sym;
            bool down = e.type == SDL_KEYDOWN;
            const bool alt = (e.key.keysym.mod & KMOD_ALT) != 0;
            // Press and release are both taken here, so while Alt is held the game sees neither
            // for Enter. Ignoring repeats keeps a held key from flipping the mode back and forth.
            if (k == SDLK_F11 || ((k == SDLK_RETURN || k == SDLK_KP_ENTER) && alt)) {
                if (down && !e.key.repeat) toggleFullscreen();
            } else if (down && !e.key.repeat &&
                       (k == SDLK_ESCAPE || k == SDLK_BACKSPACE || k == SDLK_AC_BACK)) {
                d->getKeypadDispatcher()->dispatchBack();
            } else if (down && !e.key.repeat && (k == SDLK_F2 || k == SDLK_MENU)) {
                d->getKeypadDispatcher()->dispatchMenu();
            } else if (!e.key.repeat) {
                // The Back and Menu branches test for a press, so the releases of those keys
                // arrive here: a listener can get Escape going up without having seen it go down.
                d->getKeyboardDispatcher()->dispatch(static_cast<int>(k), down);
            }
            break;
        }
        // A gamepad arrives as keys: the d-pad and the left stick as the arrows (so they steer and
        // move the focus wherever the arrows do), A as Enter, B as Back, Start as Pause. Pads
        // plugged in or pulled out while the game runs are opened and closed as they come.
        case SDL_CONTROLLERDEVICEADDED:
            // Here "which" is a device index; in the removal event below it is an instance id,
            // hence the different lookup.
            if (SDL_IsGameController(e.cdevice.which)) {
                if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which))
                    logLine("gamepad: %s",
                            SDL_GameControllerName(pad) ? SDL_GameControllerName(pad) : "connected");
            }
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (SDL_GameController* pad = SDL_GameControllerFromInstanceID(e.cdevice.which)) {
                SDL_GameControllerClose(pad);
                logLine("gamepad: disconnected");
            }
            // Centring the stick releases an arrow that the lost pad was holding down. This
            // happens for any pad removed; another one still pushed presses again with its next
            // axis event.
            stickTo(0, 0);
            break;
        case SDL_CONTROLLERAXISMOTION:
            // An event carries one axis only, so the other is taken from the last stored value.
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) stickTo(e.caxis.value, m_stickY);
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) stickTo(m_stickX, e.caxis.value);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            // Zero means no key to send: B goes to the keypad dispatcher instead, and unlisted
            // buttons are ignored.
            SDL_Keycode k = 0;
            const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
            switch (e.cbutton.button) {
                case SDL_CONTROLLER_BUTTON_A:
                    k = SDLK_RETURN;
                    break;
                case SDL_CONTROLLER_BUTTON_START:
                    k = SDLK_PAUSE;
                    break;
                case SDL_CONTROLLER_BUTTON_B:
                    if (down) d->getKeypadDispatcher()->dispatchBack();
                    break;
                case SDL_CONTROLLER_BUTTON_DPAD_UP:
                    k = SDLK_UP;
                    break;
                case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
                    k = SDLK_DOWN;
                    break;
                case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
                    k = SDLK_LEFT;
                    break;
                case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
                    k = SDLK_RIGHT;
                    break;
                default:
                    break;
            }
            if (k)
                d->getKeyboardDispatcher()->dispatch(static_cast<int>(k), e.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        }
        // A resize outside fullscreen updates the remembered windowed size, which
        // setFullscreen(false) goes back to.
        case SDL_WINDOWEVENT:
            // A browser tab that is hidden arrives as a hidden window; another window taking the
            // keys pauses the game like minimising (a window never focused is never paused).
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && m_window && !m_fullscreen)
                SDL_GetWindowSize(m_window, &m_windowedW, &m_windowedH);
            // Minimising can send both a focus loss and a minimise event; m_inBackground lets only
            // the first through, so the two callbacks strictly alternate.
            if ((e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_HIDDEN ||
                 e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) &&
                !m_inBackground) {
                m_inBackground = true;
                // Touches are cancelled before the callback, so the game is told of the pause with
                // no touch still in progress.
                cancelHostTouches();
                if (onBackground) onBackground();
            } else if ((e.window.event == SDL_WINDOWEVENT_RESTORED ||
                        e.window.event == SDL_WINDOWEVENT_SHOWN ||
                        e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) &&
                       m_inBackground &&
                       !(m_window && (SDL_GetWindowFlags(m_window) & SDL_WINDOW_MINIMIZED))) {
                // Reached only if the window is no longer minimised, so a shown or focus event for
                // a minimised window doesn't resume the game.
                m_inBackground = false;
                if (onForeground) onForeground();
            }
            break;
        // The system's own background event shares the flag with the window events above, so
        // whichever comes first counts and the other does nothing.
        case SDL_APP_WILLENTERBACKGROUND:
            if (!m_inBackground) {
                m_inBackground = true;
                cancelHostTouches();
                if (onBackground) onBackground();
            }
            break;
        case SDL_APP_WILLENTERFOREGROUND:
            if (m_inBackground) {
                m_inBackground = false;
                if (onForeground) onForeground();
            }
            break;
        default:
            break;
    }
}

void Host::stickTo(int x, int y) {
    // Each axis presses at most one arrow: both together walk diagonally, as two fingers would.
    auto axis = [](int v, int was) {
        // The previous direction decides the threshold. From rest 9000 gives 0, being under 11000;
        // once the axis is at 1, 9000 keeps it there until the value drops below 8000. A jump from
        // 12000 to -12000 goes straight to -1.
        if (v >= kStickOn || (was > 0 && v >= kStickOff)) return 1;
        if (v <= -kStickOn || (was < 0 && v <= -kStickOff)) return -1;
        return 0;
    };
    const int nx = axis(x, m_stickDirX), ny = axis(y, m_stickDirY);
    KeyboardDispatcher* keys = Director::getInstance()->getKeyboardDispatcher();
    // The old arrow is released before the new one is pressed, so one axis never holds opposite
    // arrows together.
    auto change = [keys](int was, int now, int negative, int positive) {
        if (was == now) return;
        if (was) keys->dispatch(was < 0 ? negative : positive, false);
        if (now) keys->dispatch(now < 0 ? negative : positive, true);
    };
    change(m_stickDirX, nx, keys::kLeft, keys::kRight);
    change(m_stickDirY, ny, keys::kUp, keys::kDown);  // SDL's y axis points down
    // The raw values are kept for the next event on the other axis, the directions for the next
    // threshold choice.
    m_stickX = x;
    m_stickY = y;
    m_stickDirX = nx;
    m_stickDirY = ny;
}

// Returns whether the requested mode holds afterwards. With no window nothing changes, and the
// result is true only if that mode was already recorded.
bool Host::setFullscreen(bool on) {
    if (!m_window || on == m_fullscreen) return m_fullscreen == on;
    if (!on) {
        if (SDL_SetWindowFullscreen(m_window, 0) != 0) return false;
        // The size is set after leaving fullscreen, so it applies to the normal window.
        SDL_SetWindowSize(m_window, m_windowedW, m_windowedH);
    } else {
        // Must be read before the switch; afterwards SDL would report the fullscreen size.
        SDL_GetWindowSize(m_window, &m_windowedW, &m_windowedH);
        if (SDL_SetWindowFullscreen(m_window, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
            logLine("cannot go fullscreen: %s", SDL_GetError());
            return false;
        }
    }
    // Set only after SDL has agreed, and before the resize events of the switch are pumped, so
    // handle() doesn't record the screen's size as the windowed one.
    m_fullscreen = on;
    logLine("window: fullscreen %s", on ? "on" : "off");
    return true;
}

void Host::toggleFullscreen() {
    setFullscreen(!m_fullscreen);
}

// In fullscreen this is the size the window will return to, not its present one.
void Host::windowedSize(int& w, int& h) const {
    w = m_windowedW;
    h = m_windowedH;
}

}  // namespace eng
