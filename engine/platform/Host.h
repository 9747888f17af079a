// The platform backend behind the director: a desktop window (hardware renderer, software
// fallback) or headless (software renderer on an off-screen surface, no display needed).
// Both draw a design-size frame; the window scales it to its own size once per frame.
// SDL events become touches (left mouse = one finger, SDL fingers = more), Back (Escape,
// Backspace, the Android back key), Menu (F2), raw keys, and background/foreground.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Types.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
union SDL_Event;

namespace eng {

class Renderer;

struct HostOptions {
    bool headless = false;
    int width = 768;  // window (frame) size in pixels; fullscreen, the frame is this shape scaled up
    int height = 1366;
    std::string title = "Glimmer Dash";
    bool fullscreen = false;  // desktop fullscreen from the start (a window only)
};

class Host {
public:
    Host();
    ~Host();

    // Opens the window or the off-screen surface and sets the director's frame size and design
    // resolution; false with a log line when it cannot (no display, say).
    bool open(const HostOptions& opts);
    void close();
    bool isHeadless() const { return m_headless; }

    // Handles pending SDL events; false once the user asked to quit.
    bool pumpEvents();
    // Copies the design-size frame to the window (nothing when headless).
    void present();
    bool saveScreenshot(const std::string& path);
    // The last frame, design-size ARGB pixels row by row from the top.
    bool readPixels(std::vector<std::uint32_t>& argb, int& width, int& height);
    int frameWidth() const { return m_frameW; }
    int frameHeight() const { return m_frameH; }

    // Desktop fullscreen: the frame keeps its size and is scaled to the screen, letterboxed.
    // False when the window manager refused (then nothing changed).
    bool setFullscreen(bool on);
    void toggleFullscreen();
    bool isFullscreen() const { return m_fullscreen; }
    // The window's size when not fullscreen (what a next start opens at).
    void windowedSize(int& w, int& h) const;

    // Called on minimise/restore and on losing/regaining the keys (the app's background and
    // foreground).
    std::function<void()> onBackground, onForeground;

    Renderer* getRenderer() const { return m_renderer.get(); }

private:
    void handle(const SDL_Event& e);
    void ensureFrameTarget();
    void stickTo(int x, int y);

    bool m_headless = false;
    bool m_quit = false;
    bool m_inBackground = false;
    bool m_mouseDown = false;
    bool m_fullscreen = false;
    int m_windowedW = 0, m_windowedH = 0;
    int m_stickX = 0, m_stickY = 0;        // the left stick's last position
    int m_stickDirX = 0, m_stickDirY = 0;  // -1, 0 or 1: the arrow it presses
    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_sdl = nullptr;
    SDL_Surface* m_surface = nullptr;
    SDL_Texture* m_frame = nullptr;
    int m_frameW = 0, m_frameH = 0;
    std::unique_ptr<Renderer> m_renderer;
};

}  // namespace eng
