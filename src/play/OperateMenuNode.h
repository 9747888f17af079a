// The on-screen controls of a level: four direction buttons in a cross at the bottom of the
// screen, their pressed images, and the first step of the tutorial in level 1 (only the right
// button works, a pulsing finger points at it, until the level is won).
#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace eng {
class Sprite;
}
class IGuidePanel;

class OperateMenuNode : public eng::Node {
public:
    // Button tags, which are also the hit results.
    static constexpr int kUp = 1, kDown = 4, kLeft = 5, kRight = 7;
    static constexpr int kHeight = 320;
    static constexpr int kFingerTag = -1001;

    // Guide mode when the roster's current level is 1.
    static OperateMenuNode* create();
    static OperateMenuNode* createForPass(int passId);
    bool init(int passId);
    ~OperateMenuNode() override;

    // The tag of the first button whose box holds the point (screen space), else 0; in guide
    // mode only the right button answers.
    int getTouchResult(const eng::Vec2& point);
    // Shows the pressed or plain image of button `tag`.
    void onBtnStateChange(int tag, bool pressed);
    bool isShownPressed(int tag) const;
    const std::vector<eng::Sprite*>& getButtons() const { return m_buttons; }
    eng::Sprite* getButton(int tag) const;
    // The child for a skill type (tags 12 to 14); none are built.
    eng::Node* getSkillMenuIcon(int type) const { return getChildByTag(11 + type); }

    void showRightDirectionBtn();
    void onGuideSuccess();
    bool isGuiding() const { return m_guiding; }
    IGuidePanel* getGuidePanel() const { return m_guide; }

private:
    static int indexOf(int tag);
    void setFingerVisible(bool visible);

    std::vector<eng::Sprite*> m_buttons;  // up, down, left, right; children of this node
    int m_shown[4] = {0, 0, 0, 0};
    bool m_guiding = false;
    bool m_guideRegistered = false;
    IGuidePanel* m_guide = nullptr;
};
