// What the page can read of the game (the page test waits on it): the screen on show (the title
// lies over the map), whether the frame loop runs, how many panels are open, and one level's
// record. Read-only.
#include <emscripten.h>

#include <string>

#include "app/MainScene.h"
#include "app/StartLayer.h"
#include "engine/app/Director.h"
#include "model/GamePass.h"
#include "model/GamePassManager.h"
#include "model/Singleton.h"

extern "C" EMSCRIPTEN_KEEPALIVE const char* gdPageState(int level) {
    static std::string text;
    MainScene* scene = MainScene::s_theScene;
    if (!scene) {
        text = "{\"scene\":-1}";
        return text.c_str();
    }
    bool title = false;
    for (eng::Node* child : scene->getChildren())
        title = title || dynamic_cast<StartLayer*>(child) != nullptr;
    bool running = eng::Director::getInstance()->isAnimating();
    text = "{\"title\":" + std::string(title ? "true" : "false") +
           ",\"running\":" + std::string(running ? "true" : "false") +
           ",\"scene\":" + std::to_string(scene->m_currentSceneId) +
           ",\"modal\":" + std::to_string(scene->m_modalPanelCount);
    if (GamePass* pass = Singleton<GamePassManager>::getInstance()->getPassModel(level))
        text += ",\"open\":" + std::string(pass->isOpen() ? "true" : "false") +
                ",\"passed\":" + std::string(pass->isPassed() ? "true" : "false") +
                ",\"stars\":" + std::to_string(pass->getBestStar());
    text += "}";
    return text.c_str();
}
