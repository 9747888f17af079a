// A headless picture of the test level in play: map, hero, monster, coins, target, exit, pause
// button and controls each show where the level put them.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "LevelTest.h"
#include "engine/render/Sprite.h"
#include "play/LevelSprites.h"
#include "play/OperateMenuNode.h"
#include "play/PassView.h"
#include "play/PlayerSprite.h"

using eng::Vec2;

namespace {

class LevelScreenshotTest : public LevelTest {
protected:
    // The colour of a window point (y up) in a saved picture.
    static SDL_Color colourAt(SDL_Surface* s, Vec2 p) {
        int x = static_cast<int>(p.x), y = s->h - 1 - static_cast<int>(p.y);
        Uint32 pixel = 0;
        Uint8* row = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
        std::memcpy(&pixel, row, s->format->BytesPerPixel);
        SDL_Color c;
        SDL_GetRGBA(pixel, s->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    }
    static bool differs(SDL_Color a, SDL_Color b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 30;
    }
};

TEST_F(LevelScreenshotTest, ShowsEverythingWhereTheLevelPlacedIt) {
    build();
    frames(120);
    std::string path = std::string(GD_BINARY_DIR) + "/play_level_screenshot.png";
    ASSERT_TRUE(saveScreenshot(path));
    SDL_Surface* shot = IMG_Load(path.c_str());
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    eng::Node* map = view->getMap();
    auto world = [map](eng::Node* n) { return map->convertToWorldSpace(n->getPosition()); };
    // The floor and a wall of the map, away from any sprite.
    SDL_Color floor = colourAt(shot, map->convertToWorldSpace(cell(10, 4)));
    SDL_Color wall = colourAt(shot, map->convertToWorldSpace(cell(5, 4)));
    EXPECT_TRUE(differs(floor, wall)) << "the tiles are drawn";
    struct Probe {
        const char* what;
        Vec2 at;
    } probes[] = {
        {"hero", world(view->getHero())},     {"monster", world(view->getMonsters()[0])},
        {"coin", world(view->getCoins()[0])}, {"target", world(view->getTargets()[0])},
        {"exit", world(view->getExit())},     {"stone", world(view->getStones()[0])},
    };
    for (const Probe& p : probes) EXPECT_TRUE(differs(colourAt(shot, p.at), floor)) << p.what;
    Vec2 pause = view->getPauseButton()->getPosition() - Vec2(38, 38);
    SDL_Color background = colourAt(shot, Vec2(5, 5));
    EXPECT_TRUE(differs(colourAt(shot, pause), background)) << "pause button in the top right";
    EXPECT_TRUE(differs(colourAt(shot, view->buttonCentre(OperateMenuNode::kUp)), background)) << "up button";
    EXPECT_TRUE(differs(colourAt(shot, view->buttonCentre(OperateMenuNode::kRight)), background))
        << "right button";
    SDL_FreeSurface(shot);
}

}  // namespace
