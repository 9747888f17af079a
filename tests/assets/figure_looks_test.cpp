// The hero must read apart from every monster at level size: it carries a colour (its blue
// scarf) that no monster's picture has.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <string>

namespace {

const std::string kRoot = GD_TEST_ASSETS;

// Opaque pixels within a small distance of the colour; -1 when the picture cannot be read.
int pixelsNear(const std::string& image, int r, int g, int b) {
    SDL_Surface* loaded = IMG_Load((kRoot + "/" + image).c_str());
    if (!loaded) return -1;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!s) return -1;
    int n = 0;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x) {
            const Uint8* p = row + 4 * x;
            if (p[3] > 200 && std::abs(p[0] - r) < 40 && std::abs(p[1] - g) < 40 && std::abs(p[2] - b) < 40)
                ++n;
        }
    }
    SDL_FreeSurface(s);
    return n;
}

}  // namespace

TEST(FigureLooks, TheHeroWearsAColourNoMonsterHas) {
    const int r = 0x2f, g = 0x6f, b = 0xe0;  // the scarf
    for (const char* hero :
         {"ui/look/hero_1.png", "ui/look/hero_2.png", "ui/look/hero_3.png", "ui/role_yun_1.png"})
        EXPECT_GE(pixelsNear(hero, r, g, b), 40) << hero;
    for (const char* kind : {"red", "teal", "purple", "yellow", "orange", "pink", "white"}) {
        const std::string monster = std::string("ui/look/monster_") + kind + ".png";
        EXPECT_EQ(pixelsNear(monster, r, g, b), 0) << monster;
    }
}
