// The process-wide director: window and design sizes, the main scheduler and action manager,
// the input dispatchers, the running scene and the frame step.
// Design resolution, fixed-width rule: the design width always fills the frame width and the
// visible height follows the frame's aspect ratio.
#pragma once

#include <functional>

#include "engine/base/RefPtr.h"
#include "engine/base/Types.h"
#include "engine/input/KeyboardDispatcher.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"

namespace eng {

class ActionManager;
class Renderer;
class Scene;
class Scheduler;
class TransitionFade;

class Director {
public:
    static Director* getInstance();

    // 768 x 1366 when width / height > 0.7111111 (single precision), else 640 x 1366.
    static Size designSizeForFrame(Size frame);

    void setFrameSize(Size frame);
    Size getFrameSize() const { return m_frameSize; }
    void setDesignResolutionSize(float width, float height);
    Size getDesignResolutionSize() const { return m_designSize; }
    // The visible design size (the window in points).
    Size getWinSize() const { return m_winSize; }
    Size getVisibleSize() const { return m_winSize; }
    Vec2 getVisibleOrigin() const { return Vec2(); }
    float getContentScaleFactor() const { return 1.0f; }
    // Frame pixels per design point, and the viewport's origin in frame pixels.
    float getViewScaleX() const { return m_scale; }
    float getViewScaleY() const { return m_scale; }
    Vec2 getViewportOrigin() const { return Vec2(); }
    // Window pixels (top-left origin) to design points (bottom-left origin) and back.
    Vec2 convertToGL(Vec2 viewPixel) const;
    Vec2 convertToUI(Vec2 gl) const;

    void setAnimationInterval(float seconds) { m_interval = seconds; }
    float getAnimationInterval() const { return m_interval; }
    void setDisplayStats(bool on) { m_displayStats = on; }

    Scheduler* getScheduler() const { return m_scheduler.get(); }
    ActionManager* getActionManager() const { return m_actionManager.get(); }
    TouchDispatcher* getTouchDispatcher() { return &m_touch; }
    KeypadDispatcher* getKeypadDispatcher() { return &m_keypad; }
    KeyboardDispatcher* getKeyboardDispatcher() { return &m_keyboard; }

    void setRenderer(Renderer* r) { m_renderer = r; }
    Renderer* getRenderer() const { return m_renderer; }
    // Off: frames run the clocks, actions and scene swaps but draw nothing (textures still load,
    // so sizes and collisions are the same). The level tools run the logic this way.
    void setDrawFrames(bool on) { m_drawFrames = on; }
    bool drawsFrames() const { return m_drawFrames; }

    void runWithScene(Scene* scene);
    // The swap happens in the next frame, so the old scene may ask for it from its own update.
    void replaceScene(Scene* scene);
    void replaceSceneWithFade(Scene* scene, float duration);
    Scene* getRunningScene() const { return m_running.get(); }
    void finishTransition(TransitionFade* t);

    // The frame loop: stopped while in the background. The first frame after a restart gets the
    // normal interval, and no frame's dt exceeds 0.05 s.
    void stopAnimation() { m_animating = false; }
    void startAnimation();
    bool isAnimating() const { return m_animating; }
    // One frame with a measured dt (capped as above).
    void mainLoop();
    // One frame with exactly this dt: tests and bots drive time with it.
    void step(float dt);
    unsigned getTotalFrames() const { return m_frames; }
    float getLastDelta() const { return m_lastDt; }

    void end() { m_ending = true; }
    bool isEnding() const { return m_ending; }

    // Called after each frame is drawn (the host presents it).
    void setPresentHook(std::function<void()> hook) { m_present = std::move(hook); }
    // Drawn over the running scene every frame (the key focus ring); kept across reset().
    void setOverlay(std::function<void(Renderer&)> draw) { m_overlay = std::move(draw); }
    // Drops the scene, every schedule, action and delegate (tests start clean).
    void reset();

private:
    Director();
    void swapScenes();

    Size m_frameSize{768, 1366}, m_designSize{768, 1366}, m_winSize{768, 1366};
    float m_scale = 1.0f;
    float m_interval = 1.0f / 60.0f;
    bool m_displayStats = false;
    bool m_drawFrames = true;
    RefPtr<Scheduler> m_scheduler;
    RefPtr<ActionManager> m_actionManager;
    TouchDispatcher m_touch;
    KeypadDispatcher m_keypad;
    KeyboardDispatcher m_keyboard;
    Renderer* m_renderer = nullptr;
    RefPtr<Scene> m_running, m_next;
    bool m_nextFromTransition = false;
    bool m_animating = true, m_resetDt = true, m_ending = false;
    unsigned long long m_lastTicks = 0;
    unsigned m_frames = 0;
    float m_lastDt = 0;
    std::function<void()> m_present;
    std::function<void(Renderer&)> m_overlay;
};

}  // namespace eng
