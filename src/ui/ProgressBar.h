// ui::ProgressBar: a background picture with a bar that fills from the left and a "value/max"
// label over it. Bar: a fill that animates toward a value, can run down to an end value or empty
// over a time, and calls a handler when such a run ends.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"

namespace eng {
class LabelTTF;
class ProgressTimer;
}  // namespace eng

namespace ui {

class ProgressBar : public eng::Node {
public:
    static ProgressBar* create(const char* background, const char* progress);
    bool init(const char* background, const char* progress);
    // Takes effect at the next value change.
    void setMax(float max) { m_max = max; }
    float getMax() const { return m_max; }
    void setValue(float value);
    float getValue() const { return m_value; }
    eng::ProgressTimer* getTimer() const { return m_timer; }
    eng::LabelTTF* getLabel() const { return m_label; }

private:
    void updateLabel();
    float m_value = 0, m_max = 100;
    std::string m_background, m_progress;
    eng::ProgressTimer* m_timer = nullptr;  // children
    eng::LabelTTF* m_label = nullptr;
    bool m_integerFormat = false;
};

}  // namespace ui

class Bar : public eng::Node {
public:
    // `background` may be null.
    static Bar* create(const char* fillImage, int value, int maximum, int type, const char* background);
    bool init(const char* fillImage, int value, int maximum, int type, const char* background);
    // Animates to the value over 0.5 s.
    void setValue(int value);
    // The value shown now, also mid-animation.
    int getValue() const;
    void setMax(int maximum);
    void reset(int value, int maximum);
    void setEndValue(int endValue);
    int getEndValue() const { return m_endValue; }
    // Empties from full over the time, then calls the finished handler.
    void startAction(float seconds);
    // Runs from where it is to the end value, then calls the finished handler.
    void runBarAction(float seconds);
    void stopAction();
    // 0 fills from the left, 1 from the bottom.
    void setType(int type);
    void funcCallBack();
    bool isRunning() const { return m_running; }
    eng::ProgressTimer* getTimer() const { return m_timer; }

    std::function<void()> m_finishedHandler;

private:
    void runTo(float from, float to, float seconds);
    int m_value = 0, m_endValue = 0, m_max = 100;
    eng::ProgressTimer* m_timer = nullptr;  // child
    bool m_running = false;
};
