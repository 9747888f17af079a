// PreScene: the loading picture. It loads the configuration scripts, the animation packs and
// the sounds, waits for the remote parameters (a returning player at most 10 s; without a
// network nobody waits), then fades to the main scene.
#pragma once

#include "engine/scene/Scene.h"
#include "platform/RemoteParameters.h"

class PreScene : public eng::Scene, public IRemoteParametersDelegate {
public:
    static constexpr float kLoadDelay = 0.1f;
    static constexpr float kReturningPlayerWait = 10.0f;
    static constexpr float kFadeTime = 0.4f;

    static PreScene* create();
    bool init() override;

    void onEnter() override;
    void update(float dt) override;
    void onUpdateFinished(bool success, void* userData) override;

    // The loading step (scripts, tables, animations, sounds).
    void loadResources();
    // The finishing step: sound settings, reminder, then the main scene.
    void finish();

    int getRemoteResult() const { return m_remoteResult; }
    bool isLoaded() const { return m_loaded; }
    bool isNetworkAvailable() const { return m_networkAvailable; }
    bool isFinished() const { return m_finished; }
    float getElapsed() const { return m_elapsed; }

    // The two animations made of single images (frame lists by image number).
    static void loadImageAnimation(const char* name, const char* pattern, const int* images, int count,
                                   float delay);

private:
    int m_remoteResult = -1;
    bool m_loaded = false;
    bool m_networkAvailable = false;
    bool m_finished = false;
    float m_elapsed = 0;
};
