// Pictures of any pixel layout become textures in the frame's layout and draw as before:
// straight alpha blends over what lies beneath, opaque RGB covers it, a colour key is
// transparent; opaque solid rectangles cover exactly what half-transparent ones tint.
#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"
#include "render/RenderTest.h"

using namespace eng;

namespace {
// Builds tiny surfaces in several pixel formats, turns them into textures and compares the drawn
// result over a blue background, then does the same kind of check for plain coloured layers. The
// surfaces come from twoPixels(), which needs a separate path for palette formats; the test may
// adjust a surface before the texture is created and frees it straight afterwards. Blue is the
// background because it tells transparent pixels, which show it, from opaque black ones.
const Color4B kBlue(0, 0, 255, 255);

// A 2 x 1 picture: the left pixel `left`, the right one `right` (alpha as far as the layout has it).
SDL_Surface* twoPixels(Uint32 format, Color4B left, Color4B right) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, SDL_BITSPERPIXEL(format), format);
    if (!s) return nullptr;
    // Palette formats store an index per pixel, so the two colours go into entries 0 and 1 and the
    // pixels just name them. The given alpha is not used here.
    if (SDL_ISPIXELFORMAT_INDEXED(format)) {
        SDL_Color colours[2] = {{left.r, left.g, left.b, 255}, {right.r, right.g, right.b, 255}};
        SDL_SetPaletteColors(s->format->palette, colours, 0, 2);
        auto* px = static_cast<Uint8*>(s->pixels);
        px[0] = 0;
        px[1] = 1;
        return s;
    }
    SDL_Rect l{0, 0, 1, 1}, r{1, 0, 1, 1};
    // SDL_MapRGBA packs the colour for the surface's format and ignores alpha where the format has
    // none; SDL_FillRect writes the value without blending.
    SDL_FillRect(s, &l, SDL_MapRGBA(s->format, left.r, left.g, left.b, left.a));
    SDL_FillRect(s, &r, SDL_MapRGBA(s->format, right.r, right.g, right.b, right.a));
    return s;
}
}  // namespace

class TextureFormatTest : public RenderTest {};

TEST_F(TextureFormatTest, EveryLayoutDrawsLikeItsPixels) {
    struct Case {
        const char* name;
        Uint32 format;
        Color4B left, right;
        // Optional last change to the surface before conversion; the palette case uses it to make
        // index 0, the left pixel, the colour key.
        std::function<void(SDL_Surface*)> prepare;
        // Half-transparent white over blue gives 128 in red and green, while blue stays at 255
        // because both layers have it in full.
        Color4B seenLeft, seenRight;  // over blue
    };
    const std::vector<Case> cases = {
        {"RGBA, opaque and half-transparent",
         SDL_PIXELFORMAT_RGBA32,
         {255, 0, 0, 255},
         {255, 255, 255, 128},
         nullptr,
         {255, 0, 0, 255},
         {128, 128, 255, 255}},
        {"ARGB as it is",
         SDL_PIXELFORMAT_ARGB8888,
         {0, 255, 0, 255},
         {0, 0, 0, 0},
         nullptr,
         {0, 255, 0, 255},
         kBlue},
        {"RGB without alpha",
         SDL_PIXELFORMAT_RGB24,
         {255, 255, 0, 255},
         {0, 0, 0, 255},
         nullptr,
         {255, 255, 0, 255},
         {0, 0, 0, 255}},
        {"palette with a colour key",
         SDL_PIXELFORMAT_INDEX8,
         {255, 0, 255, 255},
         {0, 255, 0, 255},
         [](SDL_Surface* s) { SDL_SetColorKey(s, SDL_TRUE, 0); },
         kBlue,
         {0, 255, 0, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SDL_Surface* surface = twoPixels(c.format, c.left, c.right);
        ASSERT_NE(surface, nullptr) << SDL_GetError();
        if (c.prepare) c.prepare(surface);
        Texture2D* tex = Texture2D::createWithSurface(surface);
        // The surface still belongs to the test after the conversion. Freeing it before drawing
        // shows that the texture does not depend on it, and doing so ahead of the null check
        // avoids a leak when creation fails.
        SDL_FreeSurface(surface);
        ASSERT_NE(tex, nullptr);
        Uint32 format = 0;
        SDL_QueryTexture(tex->getSdlTexture(), &format, nullptr, nullptr, nullptr);
        // Whatever the source format, the texture itself has to be ARGB8888.
        EXPECT_EQ(format, static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888)) << SDL_GetPixelFormatName(format);

        // Each case starts from an empty scene, with the blue layer added first so that it lies
        // beneath the sprite.
        scene()->removeAllChildren();
        scene()->addChild(LayerColor::create(kBlue));
        Sprite* s = Sprite::createWithTexture(tex);
        // Anchored at its lower-left corner, the sprite covers (100, 100)-(116, 108).
        s->setAnchorPoint({0, 0});
        s->setPosition(100, 100);
        s->setScale(8);  // 16 x 8 points, each picture pixel an 8 x 8 block
        scene()->addChild(s);
        frames(1);
        // The blocks meet at x = 108; 103.5 and 111.5 are near the middle of each, away from any
        // filtering at the seam.
        EXPECT_TRUE(isColour(pixelAt(103.5f, 103.5f), c.seenLeft, 3));
        EXPECT_TRUE(isColour(pixelAt(111.5f, 103.5f), c.seenRight, 3));
    }
}

TEST_F(TextureFormatTest, OpaqueRectanglesCoverAndTranslucentOnesTint) {
    scene()->addChild(LayerColor::create(kBlue));
    LayerColor* opaque = LayerColor::create(Color4B(255, 255, 0, 255), 40, 40);
    opaque->setPosition(100, 100);
    scene()->addChild(opaque);
    LayerColor* tint = LayerColor::create(Color4B(255, 255, 255, 128), 40, 40);
    tint->setPosition(200, 100);
    scene()->addChild(tint);
    frames(1);
    // No tolerance for opaque colour: 100.5 and 139.5 are the first and last pixel of the 40-point
    // square, and the blue probes at 140.5 and 99.5 are their outside neighbours.
    EXPECT_TRUE(isColour(pixelAt(100.5f, 100.5f), Color4B(255, 255, 0, 255), 0));
    EXPECT_TRUE(isColour(pixelAt(139.5f, 139.5f), Color4B(255, 255, 0, 255), 0));
    EXPECT_TRUE(isColour(pixelAt(140.5f, 120.5f), kBlue, 0));
    EXPECT_TRUE(isColour(pixelAt(99.5f, 120.5f), kBlue, 0));
    EXPECT_TRUE(isColour(pixelAt(220.5f, 120.5f), Color4B(128, 128, 255, 255), 2));
}
