/*
 * Drives two kinds of bar through a ProgressTimer, which shows a percentage of a fill picture.
 * ui::ProgressBar takes float values and writes them over the fill, while Bar takes whole numbers,
 * fills along either axis and can run timed sweeps that call a handler at the end. Setting a value
 * or starting a sweep first stops the timer's running actions, so the latest call wins.
 */
#include "ui/ProgressBar.h"

#include <algorithm>

#include <cmath>
#include <cstdio>

#include "engine/action/Composite.h"
#include "engine/label/LabelTTF.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"

using eng::Vec2;

namespace ui {

ProgressBar* ProgressBar::create(const char* background, const char* progress) {
    return eng::createAutoreleased<ProgressBar>(background, progress);
}

// Missing pictures do not make this fail: without a background there is no back, and without a
// fill the timer gets an empty sprite.
bool ProgressBar::init(const char* background, const char* progress) {
    m_background = background ? background : "";
    m_progress = progress ? progress : "";
    if (eng::Sprite* bg = m_background.empty() ? nullptr : eng::Sprite::create(m_background)) {
        bg->setAnchorPoint(Vec2(0, 0));
        addChild(bg, 1);
        // The fill and the label are centred from this size, so the background has to come first.
        setContentSize(bg->getContentSize());
    }
    eng::Sprite* fill = m_progress.empty() ? nullptr : eng::Sprite::create(m_progress);
    m_timer = eng::ProgressTimer::create(fill ? fill : eng::Sprite::create());
    m_timer->setType(eng::ProgressTimerType::Bar);
    // Only the width changes, and the midpoint at x 0 makes the fill grow from the left edge.
    m_timer->setBarChangeRate(Vec2(1, 0));
    m_timer->setMidpoint(Vec2(0, 1));
    m_timer->setPercentage(0);
    m_timer->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    addChild(m_timer, 2);
    float fontSize = m_timer->getContentSize().height * 0.6f;
    m_label = eng::LabelTTF::create("", "Artial", fontSize > 0 ? fontSize : 1);
    if (m_label) {
        m_label->setPosition(getContentSize().width / 2, getContentSize().height / 2);
        addChild(m_label, 3);
    }
    updateLabel();
    return true;
}

void ProgressBar::setValue(float value) {
    m_value = value;
    // With a maximum of 200, a value of 50 gives 25. A value at or over the maximum, or a maximum
    // that is not positive, gives a full bar.
    float target = value < m_max && m_max > 0 ? value * 100 / m_max : 100;
    m_timer->stopAllActions();
    m_timer->runAction(eng::ProgressTo::create(0.01f, target));
    updateLabel();
}

void ProgressBar::updateLabel() {
    if (!m_label) return;
    char text[96];
    if (m_integerFormat)
        std::snprintf(text, sizeof text, "%d/%d", static_cast<int>(std::ceil(m_value)),
                      static_cast<int>(std::ceil(m_max)));
    else
        std::snprintf(text, sizeof text, "%.2f/%.2f", static_cast<double>(m_value),
                      static_cast<double>(m_max));
    m_label->setString(text);
    // The figures stay inside the bar (the wider of its back and its fill): a long one is drawn smaller.
    const float room = std::max(getContentSize().width, m_timer->getContentSize().width) - 8;
    const float w = m_label->getContentSize().width;
    // The content size does not include the scale, so repeated calls do not shrink the text
    // further. With room for 92, a text 115 wide is drawn at 0.8, and a shorter one goes back to
    // 1.
    m_label->setScale(room > 0 && w > room ? room / w : 1);
}

}  // namespace ui

Bar* Bar::create(const char* fillImage, int value, int maximum, int type, const char* background) {
    return eng::createAutoreleased<Bar>(fillImage, value, maximum, type, background);
}

bool Bar::init(const char* fillImage, int value, int maximum, int type, const char* background) {
    eng::Sprite* fill = fillImage && *fillImage ? eng::Sprite::create(fillImage) : nullptr;
    // Unlike the background, the fill is required, and without it create gives nothing.
    if (!fill) return false;
    if (eng::Sprite* bg = background && *background ? eng::Sprite::create(background) : nullptr) {
        bg->setAnchorPoint(Vec2(0, 0));
        addChild(bg, 0);
        setContentSize(bg->getContentSize());
    } else {
        setContentSize(fill->getContentSize());
    }
    m_timer = eng::ProgressTimer::create(fill);
    m_timer->setType(eng::ProgressTimerType::Bar);
    m_timer->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    addChild(m_timer, 1);
    m_value = value;
    m_max = maximum;
    m_endValue = maximum;
    setType(type);
    m_timer->setPercentage(m_max != 0 ? static_cast<float>(value) / m_max * 100 : 0);
    return true;
}

// Type 0 changes the width and fills from the left; type 1 changes the height and fills from the
// bottom.
void Bar::setType(int type) {
    const float t = static_cast<float>(type);
    m_timer->setBarChangeRate(Vec2(1 - t, t));
    m_timer->setMidpoint(Vec2(t, 1 - t));
}

void Bar::setValue(int value) {
    m_timer->stopAllActions();
    // The cast avoids integer division: 30 of 40 gives 75, not 0.
    float to = m_max != 0 ? static_cast<float>(value) / m_max * 100 : 0;
    m_timer->runAction(eng::ProgressTo::create(0.5f, to));
    m_value = value;
}

// Reads what the timer shows, not the last value set, so during the half second of setValue it
// lies between the old and the new one. The fraction is cut off.
int Bar::getValue() const {
    return static_cast<int>(m_max * m_timer->getPercentage() / 100);
}

void Bar::setMax(int maximum) {
    m_max = maximum;
    m_timer->setPercentage(m_max != 0 ? static_cast<float>(m_value) / m_max * 100 : 0);
}

void Bar::reset(int value, int maximum) {
    // Stored first, because setMax works out the percentage from it.
    m_value = value;
    setMax(maximum);
}

void Bar::setEndValue(int endValue) {
    m_endValue = endValue < m_max ? endValue : m_max;
}

// The callback is the last step of the sequence, so stopAction, setValue or another run cancels it
// together with the sweep.
void Bar::runTo(float from, float to, float seconds) {
    m_timer->stopAllActions();
    m_timer->runAction(eng::Sequence::create(eng::ProgressFromTo::create(seconds, from, to),
                                             eng::CallFunc::create([this] { funcCallBack(); })));
    m_running = true;
}

void Bar::startAction(float seconds) {
    runTo(100, 0, seconds);
}

// Starts from what is shown now, so the bar does not jump: at 80 percent with an end value of 50
// out of 200, it runs from 80 to 25.
void Bar::runBarAction(float seconds) {
    runTo(m_timer->getPercentage(), m_max != 0 ? static_cast<float>(m_endValue) / m_max * 100 : 0, seconds);
}

void Bar::stopAction() {
    m_timer->stopAllActions();
    m_running = false;
}

void Bar::funcCallBack() {
    if (m_finishedHandler) m_finishedHandler();
}
