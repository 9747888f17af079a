// Building blocks of the help, settings, share, follow and shop panels: pictures that stand in
// as empty nodes when missing, image buttons, labels in the language's font, and the panel's
// share of the main scene's modal count.
#pragma once

#include <string>

#include "engine/base/Types.h"
#include "engine/render/TextRasterizer.h"
#include "engine/scene/Node.h"

namespace eng {
class LabelTTF;
}
namespace ui {
class Button;
class ShadowLabel;
}  // namespace ui

namespace panelKit {

eng::Size winSize();
// The picture of a file; a missing one is logged and becomes an empty node.
eng::Node* image(const std::string& path);
// A button of two pictures anchored at its centre; null (logged) when the normal one is missing.
ui::Button* button(const std::string& normal, const std::string& pressed, int touchPriority);
// A plain label in the language's font; a zero box leaves the text unboxed.
eng::LabelTTF* plainLabel(const std::string& text, float size, const eng::Color3B& color,
                          const eng::Size& box = eng::Size(), eng::TextAlign align = eng::TextAlign::Center);
ui::ShadowLabel* shadowLabel(const std::string& text, float size, const eng::Color3B& color,
                             const eng::Color3B& shadowColor, float shadowSize, float shadowOpacity,
                             int direction);
// Whether a world point lies inside a node's bounds as its parent sees them.
bool contains(const eng::Node* node, const eng::Vec2& worldPoint);

// A panel's share of the main scene's count of open modal panels: raised once on entering the
// stage, lowered once on leaving it.
class ModalShare {
public:
    void enter();
    void leave();
    bool isCounted() const { return m_counted; }

private:
    bool m_counted = false;
};

}  // namespace panelKit
