// Shared set-up for the widget tests: a running scene, fingers that touch through the director's
// dispatcher, plain nodes of a given size to stand in for images, and a fresh press gate.
#pragma once

#include <gtest/gtest.h>

#include "engine/app/Director.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"
#include "ui/ButtonManager.h"

class UiTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ButtonManager::getInstance()->reset();
        scene = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(scene);
    }
    void TearDown() override {
        ButtonManager::getInstance()->reset();
        EngineTest::TearDown();
    }

    // Steps time without drawing: the logic does not need the pictures on screen, and drawing
    // the window every frame would make the tests slow.
    void frames(int n) {
        eng::Director* d = eng::Director::getInstance();
        eng::Renderer* r = d->getRenderer();
        d->setRenderer(nullptr);
        EngineTest::frames(n);
        d->setRenderer(r);
    }
    // Steps time and draws each frame.
    void drawnFrames(int n) { EngineTest::frames(n); }

    static eng::Node* box(float w, float h) {
        eng::Node* n = eng::Node::create();
        n->setContentSize(eng::Size(w, h));
        return n;
    }

    // One finger; each call goes through the director's touch dispatcher.
    struct Finger {
        eng::Touch touch;
        explicit Finger(int id = 0) { touch.id = id; }
        void at(eng::Vec2 p) {
            touch.previous = touch.location;
            touch.location = p;
            touch.locationInView = eng::Director::getInstance()->convertToUI(p);
        }
        void down(eng::Vec2 p) {
            at(p);
            touch.start = p;
            touch.previous = p;
            eng::Director::getInstance()->getTouchDispatcher()->touchesBegan({&touch});
        }
        void move(eng::Vec2 p) {
            at(p);
            eng::Director::getInstance()->getTouchDispatcher()->touchesMoved({&touch});
        }
        void up(eng::Vec2 p) {
            at(p);
            eng::Director::getInstance()->getTouchDispatcher()->touchesEnded({&touch});
        }
        void cancel() { eng::Director::getInstance()->getTouchDispatcher()->touchesCancelled({&touch}); }
        void tap(eng::Vec2 p) {
            down(p);
            up(p);
        }
    };

    eng::Scene* scene = nullptr;
};

// Takes every touch that reaches it (what lies behind a widget).
struct CatchAll : eng::TargetedTouchDelegate {
    int began = 0;
    bool onTouchBegan(eng::Touch*) override {
        ++began;
        return true;
    }
};
