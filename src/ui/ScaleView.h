// A viewport over one content node: drag it with one finger, pinch-zoom it with two (between
// 1x and 3x); on release it slides back within its bounds. Only fingers that came down on it
// while it shows move it.
#pragma once

#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/ClippingRegion.h"

class ScaleView : public eng::ClippingNode, public eng::StandardTouchDelegate {
public:
    static ScaleView* create(const eng::Size& size, eng::Node* content, int touchPriority);
    bool init(const eng::Size& size, eng::Node* content, int touchPriority);

    void addNode(eng::Node* node, int z);
    void removeNode(eng::Node* node);
    void reOrder(eng::Node* node, int z);
    // Slides the content there in 0.2 s.
    void moveTo(eng::Vec2 point);
    // Places the content there, kept within the bounds.
    void setItemPosition(eng::Vec2 point);
    eng::Node* getContent() const { return m_content.get(); }

    void onEnter() override;
    void onExit() override;
    void onTouchesBegan(const std::vector<eng::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<eng::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<eng::Touch*>& touches) override;
    void onTouchesCancelled(const std::vector<eng::Touch*>& touches) override { onTouchesEnded(touches); }

private:
    // The x and y ranges the content's centre may take at its scale.
    void bounds(float& minX, float& maxX, float& minY, float& maxY) const;
    eng::Vec2 clamped(eng::Vec2 p) const;
    // The touches among these that began on the view.
    std::vector<eng::Touch*> ownTouches(const std::vector<eng::Touch*>& touches) const;

    eng::RefPtr<eng::Node> m_content;
    int m_touchPriority = 0;
    float m_pinchStart = 0;
    eng::Vec2 m_lastPoint;
    bool m_panEnabled = true;
    std::vector<int> m_fingers;  // ids of the touches that began on the view
};
