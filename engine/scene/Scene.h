// Scenes, layers and colour layers. Scenes and layers fill the window and are placed by their
// lower-left corner; a colour layer's alpha is its opacity and it takes no touches itself.
#pragma once

#include "engine/scene/Node.h"

namespace eng {

class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
};

class Layer : public Node {
public:
    static Layer* create();
    bool init() override;
};

class LayerColor : public Layer {
public:
    static LayerColor* create(Color4B color);
    static LayerColor* create(Color4B color, float width, float height);
    bool init() override { return initWithColor(Color4B(0, 0, 0, 0)); }
    bool initWithColor(Color4B color);
    bool initWithColor(Color4B color, float width, float height);
    void draw(Renderer& r, const Affine& nodeToWorld) override;
};

}  // namespace eng
