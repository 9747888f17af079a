// IActionNode: the base of every pop-up panel. It animates its content in when it enters the
// stage (pop out of an origin point, or drop from above) and out when it is closed, fades its
// mask (the backdrop) with it, then calls its close callback and removes itself.
#pragma once

#include <functional>

#include "engine/action/Action.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

class IActionNode : public eng::Node {
public:
    enum AppearStyle { kStyleNone = 0, kStylePopOut = 1, kStyleDropDown = 2 };

    void onEnter() override;
    virtual void runAppeearAction();
    virtual void runDisAppearAction();
    // Starts closing; later requests are ignored. Subclasses that extend it must call it.
    virtual void onClosed();
    // The end of closing: the close callback, then removal with clean-up.
    void onActionEnd();

    // Recipes for the content; each writes its length into the duration.
    eng::ActionInterval* getScaleMoveByAction(const eng::Vec2& d);
    eng::ActionInterval* getScaleZeroMoveBackAction(const eng::Vec2& d);
    eng::ActionInterval* getMoveUpToDownAction(float h);
    eng::ActionInterval* getMoveDownToUpAction(float h);

    void setAppearStyle(int style) { m_appearStyle = style; }
    int getAppearStyle() const { return m_appearStyle; }
    // World coordinates.
    void setOriginPoint(const eng::Vec2& p) { m_originPoint = p; }
    const eng::Vec2& getOriginPoint() const { return m_originPoint; }
    // The subclass adds both as children itself.
    void setMask(eng::Node* mask) { m_mask = mask; }
    eng::Node* getMask() const { return m_mask.get(); }
    void setContent(eng::Node* content) { m_content = content; }
    eng::Node* getContent() const { return m_content.get(); }
    void setCloseCallback(std::function<void()> cb) { m_closeCallback = std::move(cb); }
    float getDuration() const { return m_duration; }
    bool isClosed() const { return m_closed; }

protected:
    int m_appearStyle = kStyleNone;
    float m_duration = 0;
    bool m_closed = false;
    eng::Vec2 m_originPoint;
    eng::RefPtr<eng::Node> m_mask;
    eng::RefPtr<eng::Node> m_content;
    std::function<void()> m_closeCallback;
};
