// Dialog: the game's modal message box. It covers the window with a backdrop, shows a
// background picture with the caller's content, one or two buttons and a close cross, swallows
// every touch while open, and answers through one of three callbacks as it closes. While open
// it also takes the Back key, which closes it as its cross does, so the screen beneath never acts
// under it.
#pragma once

#include <functional>

#include "action/IActionNode.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "ui/FocusHost.h"
#include "ui/ImageButton.h"

class Dialog : public IActionNode,
               public eng::TargetedTouchDelegate,
               public eng::KeypadDelegate,
               public ui::FocusHost {
public:
    static constexpr int kTouchPriority = -100;
    static constexpr int kButtonPriority = -99;
    static constexpr int kZOrder = 40;
    static constexpr int kTopLineLeftTag = -100;
    static constexpr int kTopLineRightTag = -101;

    // buttonMode 1: two buttons side by side; 0: one centred button. A null background is
    // "ui/dialog_back.png"; a non-zero compact drops the top lines and lifts the content by 20.
    static Dialog* dialogWithNode(eng::Node* content, int buttonMode, ImageButton* first, ImageButton* second,
                                  const char* background, int compact);
    // The content is a text label; dark text is black, otherwise white.
    static Dialog* dialogWithMessage(const char* text, int buttonMode, ImageButton* first,
                                     ImageButton* second, const char* background, int darkText, int compact);

    bool initWithNode(eng::Node* content, int buttonMode, ImageButton* first, ImageButton* second,
                      const char* background, int compact);

    // Any answer may be empty. Both game callers put the dialog straight on the running scene.
    void showModal(std::function<void()> onOK, std::function<void()> onCancel, std::function<void()> onClose,
                   bool onRunningScene);
    void hideTopLines();
    // Answers OK at once, without the closing animation, if there is an OK answer.
    void countDownEnd();

    // Holds the background, the lines, the buttons and the message; callers may add to it.
    eng::Node* getContainer() const { return m_content.get(); }
    ImageButton* getFirstButton() const { return m_firstButton; }
    ImageButton* getSecondButton() const { return m_secondButton; }
    ImageButton* getCloseButton() const { return m_closeButton; }
    eng::Node* getMessageNode() const { return m_message; }
    int getButtonMode() const { return m_buttonMode; }

    // How the main scene takes widgets above the current view; set by the main scene. Without it a
    // dialog meant for the widget layer goes on the running scene.
    static std::function<void(eng::Node*, int)> s_addUIWidget;

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch* touch) override;
    // The first button (OK), not the close cross.
    eng::Node* firstFocus() const override { return m_firstButton; }
    void keyBackClicked() override;

private:
    // Closes with the answer, or with the close callback as it was for an empty answer.
    void answerWith(const std::function<void()>& answer);

    ImageButton* m_firstButton = nullptr;  // children of the container
    ImageButton* m_secondButton = nullptr;
    ImageButton* m_closeButton = nullptr;
    eng::Node* m_message = nullptr;
    int m_buttonMode = 0;
    std::function<void()> m_onOK, m_onCancel, m_onClose;
};
