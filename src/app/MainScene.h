// MainScene: the one scene after loading. It swaps the current view (0 title, 1 level map,
// 2 level play) with the music and tip rules of each change, hosts panels above the view in
// its widget container under the top bar, keeps the modal panel count that Back handlers
// respect, and turns coin and stone gains into tips that fly to the top bar.
#pragma once

#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/scene/Scene.h"
#include "model/IGameSkill.h"
#include "model/IPlayerView.h"

class NotifyLayer;
class TipNode;
class UILayer;

class MainScene : public eng::Scene, public IPlayerView, public IGameSkill {
public:
    enum SceneId { kSceneNone = -1, kSceneTitle = 0, kSceneMap = 1, kScenePlay = 2 };
    static constexpr int kNotifyZ = 7;
    static constexpr int kWidgetZ = 2;
    static constexpr int kUILayerZ = 41;
    static constexpr int kTipZ = 7;

    // Every view and panel reaches the scene through this; null before create and after the end.
    static MainScene* s_theScene;

    static MainScene* create();
    MainScene();
    ~MainScene() override;
    bool init() override;

    void changeScene(int id, eng::Node* view);
    // A new view of the same screen (a restarted level), without the switching rules.
    void reInitScene(int id, eng::Node* view);
    void addUIWidget(eng::Node* widget, int z);
    void showUILayer();
    void hideUILayer();
    UILayer* getUILayer() const;
    NotifyLayer* getNotifyLayer() const { return m_notifyLayer; }
    eng::Node* getWidgetContainer() const { return m_widgets; }
    void addNotifyMessage(const std::string& text, const eng::Color3B& color);
    void addAnnouncement(eng::Node* node);
    // A host toast as a white notice; toasts before the scene exists wait for it.
    static void showToast(const std::string& text);

    void onPlayerInfoChange(const char* key, int delta);
    void playBackgroundMusic(int id);
    const std::vector<eng::RefPtr<TipNode>>& getPendingTips() const { return m_pendingTips; }

    void onCoinsChange(int delta) override;
    void onStonesChange(int delta) override;

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    // Read and written directly by the views and panels.
    eng::Node* m_currentView = nullptr;  // a child at z 0
    int m_currentSceneId = kSceneNone;
    int m_modalPanelCount = 0;

private:
    void removeCurrentView();
    // The retry tip of the view just shown, above it until it closes or the view goes.
    void showViewTip(eng::Node* tip);
    void showView(eng::Node* view);
    void applySwitchRules(int id);
    void startPendingTips();
    void startTip(TipNode* tip, float delay);
    void onTipEnd(eng::Node* tip);

    NotifyLayer* m_notifyLayer = nullptr;  // children
    eng::Node* m_widgets = nullptr;
    std::vector<eng::RefPtr<TipNode>> m_pendingTips;
    eng::RefPtr<eng::Node> m_viewTip;
};
