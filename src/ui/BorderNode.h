// A nine-slice box: the image's quarters are the corners, its centre row and column of pixels
// are stretched to fill the edges and the middle. Used by scroll bars, tab views and layouts.
#pragma once

#include <string>

#include "engine/scene/Node.h"

class BorderNode : public eng::Node {
public:
    // None (and a log line) when the image cannot be loaded.
    static BorderNode* borderWithImage(const eng::Size& size, const char* image);
    static BorderNode* borderWithImage(float width, float height, const char* image);
    bool init(const eng::Size& size, const char* image);
};
