// Small building blocks shared by the map and the panels: pictures that never come back null,
// push buttons from an image pair, the game's labels in the language's font, and texts built
// from localized formats with whole numbers.
#pragma once

#include <initializer_list>
#include <string>

#include "engine/base/Types.h"
#include "engine/scene/Node.h"

namespace ui {
class Button;
class ShadowLabel;
class StrokeLabel;
}  // namespace ui
namespace eng {
class LabelTTF;
class TargetedTouchDelegate;
}  // namespace eng
class MainScene;
class PassView;

namespace screens {

// The window in design points.
eng::Size winSize();
// The main scene, or null when none runs (tests of a lone panel).
MainScene* mainScene();
// The main scene's current view as the level being played, or null (logged) when it is none.
PassView* currentPassView();
// A notice on the main scene's notice layer (wrapped inside the window, on a backdrop); logged
// when there is no main scene.
void notice(const std::string& text, const eng::Color3B& color);

// The picture of a file; a missing one is logged and stands in as an empty node, so a layout
// keeps its shape without it.
eng::Node* image(const std::string& path);
// The lettered picture of a localized image key.
eng::Node* localizedImage(const char* key);

// A button of two pictures (an empty pressed path: none), anchored at its centre, at the given touch
// priority.
ui::Button* button(const std::string& normal, const std::string& pressed, int touchPriority);
// The caption of the map's and the panels' labelled buttons: brown text, white outline, its
// bottom centre on the button's bottom edge.
void setStrokeCaption(ui::Button* button, const char* text, float size);

ui::StrokeLabel* strokeLabel(const char* text, float size, const eng::Color3B& color,
                             const eng::Color3B& strokeColor, float strokeSize);
ui::ShadowLabel* shadowLabel(const char* text, float size, const eng::Color3B& color,
                             const eng::Color3B& shadowColor, float shadowSize, float shadowOpacity,
                             int direction);
// A plain label; a zero box leaves the text unboxed.
// A label wrapped to at most maxWidth, as high as its lines; the box narrows (keeping the number of
// lines) until the last line holds more than one character, and a text taller than maxHeight is drawn
// smaller.
eng::LabelTTF* wrappedLabel(const std::string& text, float size, const eng::Color3B& color, float maxWidth,
                            float maxHeight, bool leftAligned);
eng::LabelTTF* plainLabel(const std::string& text, float size, const eng::Color3B& color,
                          const eng::Size& box = eng::Size(), bool leftAligned = false);

// The format with each "%d" replaced by the next number ("%%" is a percent sign). Nothing else
// of the text is interpreted, so a damaged text cannot reach a printf.
std::string formatInts(const char* format, std::initializer_list<int> numbers);
// The localized text of key formatted so.
std::string textWithInts(const char* key, std::initializer_list<int> numbers);

// Draws node smaller, when it is wider than room, so that it fits; otherwise at its own size.
void fitWidth(eng::Node* node, float room);

// Whether a touch lies inside a node's bounds as its parent sees them.
bool touchInside(const eng::Node* node, const eng::Vec2& worldPoint);

}  // namespace screens

namespace screens {

// A panel's share of the main scene's count of open modal panels: raised once on entering the
// stage, lowered once on leaving it.
class ModalMark {
public:
    void enter();
    void leave();
    bool isCounted() const { return m_counted; }

private:
    bool m_counted = false;
};

// A panel's hold on every touch while it is on stage: a swallowing targeted delegate at its
// priority, registered once however often the panel re-enters, unregistered on leaving.
class TouchClaim {
public:
    // Whether this call registered it.
    bool claim(eng::TargetedTouchDelegate* panel, int touchPriority);
    // Whether this call unregistered it.
    bool release(eng::TargetedTouchDelegate* panel);
    bool isClaimed() const { return m_claimed; }

private:
    bool m_claimed = false;
};

// What a modal panel holds while on stage: its touches, then its share of the modal count; on
// leaving it gives them back in the same order.
class ModalClaim {
public:
    void enter(eng::TargetedTouchDelegate* panel, int touchPriority);
    void leave(eng::TargetedTouchDelegate* panel);

private:
    TouchClaim m_touches;
    ModalMark m_modal;
};

}  // namespace screens
