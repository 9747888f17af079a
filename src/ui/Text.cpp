#include "ui/Text.h"

#include <vector>

#include "config/SystemUtil.h"
#include "engine/action/Ease.h"
#include "engine/action/Move.h"
#include "engine/app/Director.h"
#include "engine/input/Touch.h"
#include "engine/label/LabelTTF.h"
#include "engine/scene/Scene.h"
#include "ui/ScrollBar.h"

using eng::Vec2;

namespace ui {

Text* Text::create(float width, float height, const std::string& text, int touchPriority) {
    return eng::createAutoreleased<Text>(width, height, text, touchPriority);
}

bool Text::init(float width, float height, const std::string& text, int touchPriority) {
    m_width = width;
    m_height = height;
    m_text = text;
    m_touchPriority = touchPriority;
    // 26 pixels in points: 13 at a scale factor of 2.
    m_fontSize = 26 / eng::Director::getInstance()->getContentScaleFactor();
    setContentSize(eng::Size(width, height));

    std::vector<eng::LabelTTF*> lines;
    size_t from = 0;
    // The test includes the end position, so a trailing newline yields one last empty piece. Empty
    // pieces get no label, so blank lines take up no height.
    while (from <= text.size()) {
        size_t nl = text.find('\n', from);
        std::string piece = text.substr(from, nl == std::string::npos ? std::string::npos : nl - from);
        if (!piece.empty())
            if (eng::LabelTTF* l = eng::LabelTTF::create(piece, systemUtil::getFontName(), m_fontSize,
                                                         eng::Size(width, 0), eng::TextAlign::Center))
                lines.push_back(l);
        if (nl == std::string::npos) break;
        from = nl + 1;
    }
    float total = 0;
    for (eng::LabelTTF* l : lines) total += l->getContentSize().height;
    m_content = eng::LayerColor::create(eng::Color4B(0, 0, 0, 0), width, total);
    // Makes the anchor count, so that setPosition places the layer's top-left corner.
    m_content->setIgnoreAnchorPointForPosition(false);
    m_content->setAnchorPoint(Vec2(0, 1));
    m_content->setPosition(0, height);
    float top = total;
    for (eng::LabelTTF* l : lines) {
        // Heights of 30 and 20 give a total of 50: the first line sits at 20, the second at 0.
        top -= l->getContentSize().height;
        l->setAnchorPoint(Vec2(0, 0));
        l->setPosition(0, top);
        m_content->addChild(l);
    }
    addChild(m_content, 1);

    if (total > height) {
        ScrollBar* bar = ScrollBar::create(height, 1, 3);
        bar->setAnchorPoint(Vec2(0, 0));
        bar->setPosition(width - bar->getBarWidth(), 0);
        // The visible share: a 100-point box over 400 points of text gives 0.25.
        bar->setBarSize(height / total);
        addChild(bar, 2, kScrollBarTag);
        m_scrollEnabled = true;
    }
    return true;
}

float Text::getTextHeight() const {
    return m_content->getContentSize().height;
}

ScrollBar* Text::getScrollBar() const {
    // Null when the text fits, so callers check it.
    return static_cast<ScrollBar*>(getChildByTag(kScrollBarTag));
}

bool Text::onTouchBegan(eng::Touch* touch) {
    if (!isShown(this) || !pointInView(touch->getLocation())) return false;
    m_firstPoint = m_lastPoint = touch->getLocation();
    return true;
}

void Text::follow(Vec2 p) {
    const float dy = p.y - m_lastPoint.y;
    m_content->setPositionY(m_content->getPositionY() + dy);
    m_lastPoint = p;
    // The second argument is the full scroll range, 300 points for that same text.
    if (ScrollBar* bar = getScrollBar()) bar->setBarPosition(dy, getTextHeight() - m_height);
}

void Text::onTouchMoved(eng::Touch* touch) {
    if (m_scrollEnabled) follow(touch->getLocation());
}

void Text::onTouchEnded(eng::Touch* touch) {
    if (!m_scrollEnabled) return;
    follow(touch->getLocation());
    settle();
}

void Text::onTouchCancelled(eng::Touch*) {
    if (m_scrollEnabled) settle();
}

void Text::settle() {
    const float y = m_content->getPositionY();
    float target = y, barPos = -1;
    if (y < m_height) {
        target = m_height;
        barPos = 0;
    } else if (y > getTextHeight()) {
        target = getTextHeight();
        barPos = 1;
    }
    if (barPos < 0) return;
    m_content->stopAllActions();
    m_content->runAction(eng::EaseBounceOut::create(eng::MoveTo::create(0.3f, Vec2(0, target))));
    if (ScrollBar* bar = getScrollBar()) bar->setBarPosition(barPos);
}

}  // namespace ui
