// PassManageView: the level select map. One tall map of five stacked pictures carrying every
// configured level's icon, dragged and flung vertically; clouds over the closed themes tell the
// stars still missing and offer to open a theme early for stones; a tap on an open level opens
// its start panel. A row of buttons on the wood at the bottom leads to the title screen, the shop,
// the settings and the follow offer.
#pragma once

#include <vector>

#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Scene.h"
#include "model/IPassManageView.h"
#include "ui/FocusHost.h"

class PassIconView;
namespace ui {
class Button;
}

class PassManageView : public eng::Layer,
                       public eng::TargetedTouchDelegate,
                       public IPassManageView,
                       public eng::KeypadDelegate,
                       public ui::FocusHost {
public:
    // A touch is a drag once it travels this far from its start in either axis.
    static constexpr float kDragThreshold = 17;
    // A tap may drift at most the view width divided by this horizontally.
    static constexpr float kTapWidthDivisor = 27;
    static constexpr float kFlingTime = 0.6f;
    // A level icon the key focus comes to is scrolled into the band between the top bar and the
    // bottom buttons, this far inside it where the map can go that far, so the next row shows.
    static constexpr float kFocusMargin = 150;
    static constexpr float kFocusScrollTime = 0.25f;
    static constexpr int kScrollActionTag = -1000;
    static constexpr int kCloudActionTag = -2000;
    static constexpr int kRequireRowTag = -2001;  // the cloud's "Need N stars"
    static constexpr int kBackTag = -200, kShopTag = -201, kSetTag = -202, kWechatTag = -100;
    static constexpr int kStarsTag = -203;  // the star total under the top bar's right end
    static constexpr int kWoodTag = -204;   // the wood the buttons stand on
    // The card drawn on the cloud picture that carries the unlock button and "Need N stars", in
    // the picture's pixels from its lower-left corner.
    static constexpr eng::Rect kCloudCard{148, 298, 472, 154};
    // Space kept between a cloud's card and the bars when the map opens.
    static constexpr float kCardGap = 8;

    static PassManageView* create(bool focusLatest);
    bool init(bool focusLatest);

    void onChallengePass(int passId, const eng::Vec2& at);
    void onPageClicked(eng::Node* mapLayer, const eng::Vec2& at);
    void onUnlockBtnClicked(ui::Button* button);
    void openNextTheme();
    void onBackToStartClicked();
    void onShopBtnClicked(ui::Button* button);
    void onSetBtnClicked();
    void onWechatClicked();

    eng::Node* getMapLayer() const { return m_mapLayer; }
    const std::vector<PassIconView*>& getIcons() const { return m_icons; }
    // The cloud over theme 2, 3 or 4, null when none is built (or it has gone).
    eng::Node* getCloud(int theme) const;
    // The card of a cloud (its picture, button and row) in the view's coordinates.
    eng::Rect getCloudCardBox(const eng::Node* cloud) const;
    // The lowest edge of the top bar's boxes and the star total, and the top of the wood with
    // the buttons, in the view's coordinates: the open map lies between.
    float getTopBarBottom() const;
    float getBottomBarTop() const;
    bool isTouching() const { return m_touching; }
    bool isMoved() const { return m_moved; }

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchMoved(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;
    void onTouchCancelled(eng::Touch* touch) override;
    void keyBackClicked() override;
    // The icon the map opened on (the newest open level's, or the current one), else the newest
    // open one.
    eng::Node* firstFocus() const override;
    // Scrolls the map so the icon lies between the top bar and the bottom buttons.
    void showIcon(const PassIconView* icon);

private:
    void buildMapImages();
    void buildStarsDisplay();
    void addIcons();
    void scrollTo(float y);
    float lowestMapY() const;
    void buildCloud(int theme);
    void keepCloudCardsClear();
    void runCloudOpening(int theme);
    void buildButtons();
    void fling(const eng::Vec2& end);

    eng::Node* m_mapLayer = nullptr;     // a child
    std::vector<PassIconView*> m_icons;  // children of the map layer
    PassIconView* m_focused = nullptr;   // the icon the map opened on, if any
    eng::Node* m_wood = nullptr;         // a child
    eng::Vec2 m_touchStart, m_lastTouch;
    bool m_touching = false;
    bool m_moved = false;
    bool m_focusLatest = false;
    float m_touchDuration = 0;
    bool m_registered = false;
};
