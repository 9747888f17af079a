#include "app/SaveNotice.h"

#include "app/MainScene.h"
#include "config/LocalizedText.h"
#include "engine/store/UserDefault.h"

namespace saveNotice {
namespace {

using Trouble = eng::UserDefault::SaveTrouble;

Trouble s_pending = Trouble::None;

void show(Trouble trouble) {
    // The texts come with the scripts, which are loaded once the main scene is up.
    if (!MainScene::s_theScene) {
        s_pending = trouble;
        return;
    }
    s_pending = Trouble::None;
    MainScene::showToast(
        getTextByKey(trouble == Trouble::Unreadable ? "save_unreadable_tip" : "save_not_now_tip"));
}

}  // namespace

void install() {
    eng::UserDefault& store = eng::UserDefault::getInstance();
    store.setTroubleHandler(show);
    if (store.saveTrouble() != Trouble::None) show(store.saveTrouble());
}

void showPending() {
    if (s_pending != Trouble::None) show(s_pending);
}

}  // namespace saveNotice
