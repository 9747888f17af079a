// What a person would see wrong on a screen, read from the node tree instead of the picture:
// labels and buttons outside the screen or outside the card that holds them, labels over each
// other or over a button they do not belong to, text cut by its own box, characters the font
// lacks, Chinese on an English screen and simplified-only characters on a traditional one; and in
// a level, reachable cells under the controls, under the top bar or off the screen; on the level
// map, a cloud's card under the top bar or the wood, and a fixed button over a level icon at any
// scroll of the map.
#pragma once

#include <string>
#include <vector>

namespace eng {
class Node;
}
class PassView;

namespace layout {

struct Box {
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    float width() const { return maxX - minX; }
    float height() const { return maxY - minY; }
    bool empty() const { return width() <= 0 || height() <= 0; }
};

// The node's content rectangle in world coordinates (the box around it when turned).
Box worldBox(const eng::Node* node);

// Every problem on the tree under root as one line each; `lang` is "en", "zh-Hans" or "zh-Hant".
std::vector<std::string> checkScreen(eng::Node* root, const std::string& lang);

// The cells the hero can reach from the start of the level on stage, each as its world box, and
// the lines for those that are not between the top bar and the controls inside the screen.
std::vector<Box> reachableCellBoxes(const PassView& view, int startCol, int startRow);
std::vector<std::string> checkLevel(const PassView& view, int startCol, int startRow);

}  // namespace layout
