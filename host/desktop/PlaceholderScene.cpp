/*
 * Builds a still scene of four full-width colour bands with a yellow square in the middle, sized
 * from the director's window size at the time of the call.
 */
#include "PlaceholderScene.h"

#include "engine/action/Composite.h"
#include "engine/app/Director.h"

eng::Scene* createPlaceholderScene() {
    using namespace eng;
    Scene* scene = Scene::create();
    Size win = Director::getInstance()->getWinSize();
    // Four bands in the four themes' colours: sea, desert, forest, snow.
    const Color4B bands[4] = {
        {46, 134, 193, 255}, {230, 176, 92, 255}, {76, 160, 88, 255}, {225, 236, 245, 255}};
    for (int i = 0; i < 4; ++i) {
        LayerColor* band = LayerColor::create(bands[i], win.width, win.height / 4);
        // The first band gets the highest y: at a height of 1000 the bands start at 750, 500, 250
        // and 0.
        band->setPosition(0, win.height * static_cast<float>(3 - i) / 4);
        scene->addChild(band, 0);
    }
    LayerColor* hero = LayerColor::create(Color4B(255, 214, 64, 255), 64, 64);
    // 32 is half the square's side, which centres it.
    hero->setPosition(win.width / 2 - 32, win.height / 2 - 32);
    scene->addChild(hero, 1);
    hero->setTag(1);
    return scene;
}
