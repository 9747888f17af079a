// A scroll bar: a bordered track with a three-piece thumb whose length shows how much of the
// content is in view and whose place shows where the view is (0 at the start, 1 at the end).
// Orientation 3: vertical, 0 at the top; 1: horizontal, 0 at the left; 2 and 4 turn it otherwise.
#pragma once

#include "engine/scene/Node.h"

class ScrollBar : public eng::Node {
public:
    ScrollBar(float length, float thumbFraction, int orientation);
    static ScrollBar* create(float length, float thumbFraction, int orientation);
    bool init() override { return true; }
    // Thumb length = min(fraction, 1) of the track.
    void setBarSize(float fraction);
    void setBarPosition(float position);
    // Moves by delta over a range of content.
    void setBarPosition(float delta, float range);
    float getBarPosition() const { return m_position; }
    int getOrientation() const { return m_orientation; }
    // Across the bar, before turning.
    float getBarWidth() const { return m_width; }
    float getLength() const { return m_length; }
    float getThumbLength() const { return m_thumbLength; }
    // The thumb's start along the track.
    float getThumbOffset() const;
    eng::Node* getThumb() const { return m_thumb; }
    eng::Node* getTrack() const { return m_track; }

private:
    void buildThumb();
    int m_orientation = 3;
    float m_position = 0;
    float m_length = 0, m_width = 0, m_thumbLength = 0;
    eng::Node* m_track = nullptr;  // children
    eng::Node* m_thumb = nullptr;
};
