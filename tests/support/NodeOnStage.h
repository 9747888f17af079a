// The stage of the action tests: a running scene with one plain node on it.
#pragma once

#include "engine/app/Director.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"

class NodeOnStageTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(scene);
        node = eng::Node::create();
        scene->addChild(node);
    }
    eng::Scene* scene = nullptr;
    eng::Node* node = nullptr;
};
