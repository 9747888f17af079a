// ui::Image: one picture, anchored at its lower-left corner; the node takes the picture's size.
// ui::Space: an empty node of a given size that holds a place in a layout.
#pragma once

#include "engine/scene/Node.h"

namespace eng {
class Sprite;
}

namespace ui {

class Image : public eng::Node {
public:
    // None when the image cannot be loaded.
    static Image* create(const char* image);
    bool init(const char* image);
    eng::Sprite* getSprite() const { return m_sprite; }

private:
    eng::Sprite* m_sprite = nullptr;  // our child
};

class Space : public eng::Node {
public:
    static Space* create(const eng::Size& size);
    bool init(const eng::Size& size) { return initWithSize(size); }
    bool initWithSize(const eng::Size& size);
};

}  // namespace ui
