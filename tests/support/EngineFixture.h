// A clean director for each test: no scene, no schedules, no delegates, time stepped by hand.
#pragma once

#include <gtest/gtest.h>

#include "engine/app/Director.h"

class EngineTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;
    void SetUp() override { eng::Director::getInstance()->reset(); }
    void TearDown() override { eng::Director::getInstance()->reset(); }
    // Steps the director n frames of exactly 1/60 s.
    void frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) eng::Director::getInstance()->step(dt);
    }
    // The same without drawing. Pictures still load as in the game (a frame without a renderer
    // would leave a picture first asked for then blank for good, and a screen checked after it
    // would not be the one that ships).
    void quietFrames(int n) {
        eng::Director* d = eng::Director::getInstance();
        const bool drawing = d->drawsFrames();
        d->setDrawFrames(false);
        frames(n);
        d->setDrawFrames(drawing);
    }
};
