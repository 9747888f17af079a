// ImageButton: the small picture button of the dialog kit. It shows a normal picture, swaps in
// a pressed picture while a touch is held on it (when it has one) and calls its handler when
// that touch ends, wherever the finger is by then.
#pragma once

#include <functional>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Node.h"

class ImageButton : public eng::Node, public eng::TargetedTouchDelegate {
public:
    static constexpr int kLabelTag = 0;

    // Each returns null when a picture cannot be made.
    static ImageButton* btnWithImage(const char* image, int priority);
    static ImageButton* btnWithImage(const char* normal, const char* pressed, int priority);
    static ImageButton* btnWithSprite(eng::Node* normal, int priority);
    static ImageButton* btnWithSprite(eng::Node* normal, eng::Node* pressed, int priority);
    static ImageButton* btnWithImageAndLabel(const char* normal, const char* pressed, const char* text,
                                             int priority);

    bool initWithNodes(eng::Node* normal, eng::Node* pressed, const std::string& pressedMarker, int priority);

    void setHandler(std::function<void(ImageButton*)> handler);
    void setEnable(bool enable) { m_enabled = enable; }
    bool isEnable() const { return m_enabled; }
    // Text and colour of the label made by btnWithImageAndLabel.
    void setLabel(const char* text);
    void setLabelColor(const eng::Color3B& color);
    // Adds a further, untagged label like the one btnWithImageAndLabel makes.
    void setString(const char* text);
    // A selected button shows its pressed picture over the normal one and does not fire.
    void selected();
    void unSelected();
    bool isSelected() const { return m_selected; }
    void reset();

    int getTouchPriority() const { return m_touchPriority; }
    eng::Node* getNormalNode() const { return m_normal; }
    eng::Node* getPressedNode() const { return m_pressed.get(); }
    const std::string& getPressedMarker() const { return m_pressedMarker; }

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;
    void onTouchCancelled(eng::Touch* touch) override;

private:
    eng::Node* makeLabel(const char* text) const;
    void showNormal();

    eng::Node* m_normal = nullptr;     // a child
    eng::RefPtr<eng::Node> m_pressed;  // on the button only while shown
    std::string m_pressedMarker;
    int m_touchPriority = 0;
    std::function<void(ImageButton*)> m_handler;
    bool m_enabled = false;
    bool m_selected = false;
    bool m_pressedInside = false;
};
