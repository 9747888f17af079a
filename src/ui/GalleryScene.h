// The widget gallery: one scene, laid out from "res/layout/gallery.xml", that shows every widget
// and container of the toolkit at work, with lightning flashes and an interval animation.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Scene.h"

class ActionRunner;
class AnimationRunner;
class Bar;
class ReverseNode;
class SelectSwitchNode;
namespace eng {
class LabelTTF;
}
namespace ui {
class Layout;
}

class GalleryScene : public eng::Scene {
public:
    static constexpr int kFlashEvery = 48;  // frames between two automatic flashes
    static GalleryScene* create();
    bool init() override;
    ~GalleryScene() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void flash();
    ui::Layout* getLayout() const { return m_layout; }
    // Where a slot's widget goes: under its caption, in the caption's box.
    static eng::Node* placeInSlot(ui::Layout* layout, int captionId, eng::Node* widget);
    unsigned getFlashCount() const { return m_flashes; }
    ActionRunner* getActionRunner() const { return m_actions.get(); }
    AnimationRunner* getAnimationRunner() const { return m_animations.get(); }

private:
    void setStatus(const std::string& text);
    void buildLists();
    void buildSlots();
    eng::Vec2 slotPoint(int captionId, eng::Vec2 offset) const;

    ui::Layout* m_layout = nullptr;  // children
    eng::LabelTTF* m_status = nullptr;
    Bar* m_bar = nullptr;
    ReverseNode* m_card = nullptr;
    SelectSwitchNode* m_dots = nullptr;
    eng::RefPtr<ActionRunner> m_actions;
    eng::RefPtr<AnimationRunner> m_animations;
    bool m_restartBar = false;
    unsigned m_frame = 0;
    unsigned m_flashes = 0;
};

eng::Scene* createGalleryScene();
