// The key focus of every screen: the buttons a tap can reach now (shown, enabled, on screen and
// not under a modal panel or dialog served before them) take turns by screen position. Arrows
// move it, Enter or Space press it with a finger at its centre (down with the key, up with it),
// so every screen answers keys and a gamepad without code of its own. A highlight ring shows it
// once a key was used; a real touch hides the ring again. A panel may name the button to start
// on, and a level that steers by the arrows has no focus at all (`FocusHost`).
#pragma once

#include <vector>

#include "engine/base/Types.h"
#include "engine/input/KeyboardDispatcher.h"
#include "engine/input/TouchDispatcher.h"

namespace eng {
class Node;
class Renderer;
}  // namespace eng

namespace ui {

class FocusRing : public eng::KeyboardListener, public eng::TargetedTouchDelegate {
public:
    // The touch id of the ring's finger; ids up to kLastKeyFingerId are fingers of keys and
    // scripts too (the level's steering), which leave the ring shown.
    static constexpr int kFingerId = 590, kLastKeyFingerId = 999;

    static FocusRing& instance();
    // Listens to keys (as the oldest listener, so a level's steering comes first), watches touches
    // and draws the ring over every frame. Again after a director reset.
    void install();

    bool onKey(int key, bool down) override;
    bool onTouchBegan(eng::Touch* touch) override;

    struct Target {
        eng::Node* node = nullptr;
        eng::Rect box;  // in world coordinates
        eng::Vec2 centre() const { return eng::Vec2(box.getMidX(), box.getMidY()); }
    };
    // What the focus can land on now, in no particular order.
    std::vector<Target> targets() const;
    // The focused node (kept, or the one the panel on top names, or its biggest button); null when
    // none can be.
    eng::Node* focused();
    // Moves to the nearest target in that direction (x, y each -1, 0 or 1); stays when none.
    void move(int dx, int dy);
    void press(bool down);
    bool ringShown() const { return m_shown; }
    void draw(eng::Renderer& r);

private:
    // The modal node on top changed: back to the focus kept for it, or afresh for a new one.
    void changeLayer(const eng::Node* modal);

    struct Layer {
        const eng::Node* modal;  // null: the screen itself
        eng::Node* focus;        // where the player had moved it; compared with live targets only
    };
    eng::Node* m_focus = nullptr;        // compared with live targets only, never followed by itself
    const eng::Node* m_modal = nullptr;  // the modal node on top when the focus was chosen
    bool m_moved = false;                // the player moved the focus since this panel came up
    std::vector<Layer> m_below;          // the layers under the modal on top, oldest first
    bool m_shown = false;
    bool m_fingerDown = false;
    eng::Vec2 m_fingerAt;
};

}  // namespace ui
