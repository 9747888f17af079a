/*
 * Cuts one texture into nine sprites and lays them out over a box of the requested size. The
 * corners keep their scale, while strips one pixel thick and a single middle pixel are stretched
 * over the gaps between them. The image is loaded first, so a failed load adds no children.
 */
#include "ui/BorderNode.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

using eng::Rect;
using eng::Vec2;

BorderNode* BorderNode::borderWithImage(const eng::Size& size, const char* image) {
    return eng::createAutoreleased<BorderNode>(size, image);
}

BorderNode* BorderNode::borderWithImage(float width, float height, const char* image) {
    return borderWithImage(eng::Size(width, height), image);
}

bool BorderNode::init(const eng::Size& size, const char* image) {
    eng::Texture2D* tex = image && *image ? eng::TextureCache::getInstance().addImage(image) : nullptr;
    if (!tex) {
        eng::logLine("BorderNode: no image \"%s\"", image ? image : "");
        return false;
    }
    const float W = size.width, H = size.height;
    const float w = tex->getContentSize().width, h = tex->getContentSize().height;
    // A box smaller than its image would turn the stretch negative and mirror the edges.
    const float sx = std::max(0.0f, W - w), sy = std::max(0.0f, H - h);
    struct Piece {
        Rect src;
        Vec2 anchor, pos;
        float scaleX, scaleY;
    };
    // Source rectangles count y down from the image's top and positions count up from the box's
    // bottom, so the piece at source (0, 0) hangs from (0, H). With a 100 x 60 box and a 20 x 20
    // image the corners are 10 x 10, sx is 80 and sy is 40: 10 + 80 + 10 fills the width and 10 +
    // 40 + 10 the height.
    const Piece pieces[] = {
        {Rect(0, 0, w / 2, h / 2), Vec2(0, 1), Vec2(0, H), 1, 1},
        {Rect(0, h / 2, w / 2, h / 2), Vec2(0, 0), Vec2(0, 0), 1, 1},
        {Rect(w / 2, h / 2, w / 2, h / 2), Vec2(1, 0), Vec2(W, 0), 1, 1},
        {Rect(w / 2, 0, w / 2, h / 2), Vec2(1, 1), Vec2(W, H), 1, 1},
        {Rect(w / 2, 0, 1, h / 2), Vec2(0.5f, 1), Vec2(W / 2, H), sx, 1},
        {Rect(w / 2, h / 2, 1, h / 2), Vec2(0.5f, 0), Vec2(W / 2, 0), sx, 1},
        {Rect(0, h / 2, w / 2, 1), Vec2(0, 0.5f), Vec2(0, H / 2), 1, sy},
        {Rect(w / 2, h / 2, w / 2, 1), Vec2(1, 0.5f), Vec2(W, H / 2), 1, sy},
        {Rect(w / 2, h / 2, 1, 1), Vec2(0.5f, 0.5f), Vec2(W / 2, H / 2), sx, sy},
    };
    for (const Piece& p : pieces) {
        eng::Sprite* s = eng::Sprite::createWithTexture(tex, p.src);
        if (!s) return false;
        s->setAnchorPoint(p.anchor);
        s->setPosition(p.pos);
        s->setScale(p.scaleX, p.scaleY);
        addChild(s);
    }
    setContentSize(size);
    return true;
}
