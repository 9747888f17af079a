/*
 * Resets the game's model singletons and their store between tests. Models are rebuilt at their
 * old addresses, so pointers to them stay usable, but what they owned before is gone.
 */
#include "support/Models.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <new>

#include "engine/store/UserDefault.h"
#include "model/GamePass.h"
#include "model/GamePassManager.h"
#include "model/GamePlayer.h"
#include "model/GameSkill.h"
#include "model/GameThemeManager.h"
#include "model/Singleton.h"

namespace {

template <class T>
void rebuild() {
    T* model = Singleton<T>::getInstance();
    model->~T();
    new (model) T();
}

}  // namespace

void rebuildModels() {
    rebuild<GameThemeManager>();
    rebuild<GameSkill>();
    rebuild<GamePassManager>();
    rebuild<GamePlayer>();
}

void openPassesUpTo(int n) {
    for (int id = 1; id <= n; ++id) {
        GamePass* pass = Singleton<GamePassManager>::getInstance()->getPassModel(id);
        ASSERT_NE(pass, nullptr) << id;
        if (!pass->isOpen()) pass->openPass();
    }
}

bool reopenEmptyStore(const std::string& path) {
    eng::UserDefault::getInstance().close();
    // The empty suffix is the store file itself. Journals left behind could bring old data into
    // the new store; a file that does not exist is no error here.
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path + suffix);
    return eng::UserDefault::getInstance().open(path);
}
