// Pieces the pop-up panels share: the backdrop masks, and for the start and win panels the dialog
// card as content, the row of three big stars, the level title and the free-coins button in the
// card's top-right corner.
#pragma once

#include <functional>

#include "engine/base/Types.h"

class IActionNode;
namespace eng {
class Node;
}
namespace ui {
class Button;
}

namespace panelParts {

constexpr int kStars = 3;

// The picture centred on the window, added to the panel and set as its mask.
eng::Node* addMask(IActionNode* panel, const char* image);
// The grey backdrop stretched over the whole window, added to the panel and set as its mask.
eng::Node* addDimMask(IActionNode* panel);

// The content node the size of "ui/ui_dialog_back.png", centred on the panel, set as its content.
eng::Node* dialogContent(IActionNode* panel);
// Where star slot k (1 to 3) sits on content of size w x h.
eng::Vec2 starSlot(const eng::Size& content, int k);
// Three big stars, golden up to `golden`; returns the middle slot.
eng::Vec2 addStarRow(eng::Node* content, int golden);
// The level title ("pass" with the level id) at the given point.
void addTitle(eng::Node* content, int passId, const eng::Vec2& at);
// The free-coins button at (w - 45, h - 30), click sound 2.
ui::Button* addFreeCoinButton(eng::Node* content, int touchPriority,
                              std::function<void(ui::Button*)> handler);

}  // namespace panelParts
