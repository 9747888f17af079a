/*
 * Exercises the node tree: the order of children, ownership by the parent, enter and exit events,
 * and the conversion between node and world coordinates. Nodes come from factories that leave them
 * to the autorelease pool, so a node lasts past a drain only if a parent or an explicit retain
 * holds it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"

using namespace eng;

class NodeTest : public EngineTest {};

TEST_F(NodeTest, EqualZDrawsInOrderOfArrivalAndReorderGoesLast) {
    Node* parent = Node::create();
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    parent->addChild(a, 10);
    parent->addChild(b, 5);
    parent->addChild(c, 10);
    ASSERT_EQ(parent->getChildren(), (std::vector<Node*>{b, a, c}));
    parent->reorderChild(a, 10);  // same z again: now after c
    EXPECT_EQ(parent->getChildren(), (std::vector<Node*>{b, c, a}));
    parent->reorderChild(b, 12);
    EXPECT_EQ(parent->getChildren(), (std::vector<Node*>{c, a, b}));
    EXPECT_EQ(b->getZOrder(), 12);
}

TEST_F(NodeTest, ChildSurvivesTheFrameOnlyWhileItHasAParent) {
    Node* parent = Node::create();
    // Nothing else owns the parent, so without this retain the drain below would free it together
    // with its child.
    parent->retain();
    Node* child = Node::create();
    parent->addChild(child, 0, 7);
    AutoreleasePool::shared().drain();
    // The pool has given up its reference, and the one that remains is the parent's. Removing the
    // child therefore frees it, and the pointer must not be used after that.
    EXPECT_EQ(child->getReferenceCount(), 1u);
    EXPECT_EQ(parent->getChildByTag(7), child);
    parent->removeChildByTag(7);
    EXPECT_EQ(parent->getChildByTag(7), nullptr);
    parent->release();
}

TEST_F(NodeTest, EnterAndExitReachDescendants) {
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    Node* a = Node::create();
    Node* b = Node::create();
    // The child joins a parent that is not on stage, so it must not run yet. Adding the parent to
    // the running scene has to start both.
    a->addChild(b);
    EXPECT_FALSE(b->isRunning());
    scene->addChild(a);
    EXPECT_TRUE(a->isRunning());
    EXPECT_TRUE(b->isRunning());
    a->removeFromParent();
    EXPECT_FALSE(b->isRunning());
}

TEST_F(NodeTest, TransformsAnchorScaleAndClockwiseRotation) {
    Node* parent = Node::create();
    parent->setPosition(100, 200);
    Node* n = Node::create();
    n->setContentSize(Size(40, 20));
    n->setAnchorPoint({0.5f, 0.5f});
    n->setPosition(10, 10);
    parent->addChild(n);
    // The anchor is the centre, so the box starts half a size below the position: 10 - 20 = -10
    // and 10 - 10 = 0. Adding the parent's (100, 200) puts the node's corner at (90, 200) in the
    // world.
    Rect box = n->boundingBox();
    EXPECT_FLOAT_EQ(box.getMinX(), -10);
    EXPECT_FLOAT_EQ(box.getMinY(), 0);
    Vec2 w = n->convertToWorldSpace({0, 0});
    EXPECT_FLOAT_EQ(w.x, 90);
    EXPECT_FLOAT_EQ(w.y, 200);
    Vec2 back = n->convertToNodeSpace(w);
    EXPECT_NEAR(back.x, 0, 1e-4);
    EXPECT_NEAR(back.y, 0, 1e-4);

    n->setScale(2);
    box = n->boundingBox();
    EXPECT_FLOAT_EQ(box.size.width, 80);
    EXPECT_FLOAT_EQ(box.size.height, 40);

    // 90 degrees clockwise: the node's +x axis points down.
    n->setScale(1);
    n->setRotation(90);
    Vec2 right = n->convertToWorldSpace({40, 10});
    // This point is the anchor, which rotation leaves in place. The other one lies 20 to its
    // right, so after a clockwise quarter turn it must lie 20 below.
    Vec2 centre = n->convertToWorldSpace({20, 10});
    EXPECT_NEAR(right.x - centre.x, 0, 1e-3);
    EXPECT_NEAR(right.y - centre.y, -20, 1e-3);
}

TEST_F(NodeTest, LayersPlaceTheirLowerLeftCorner) {
    LayerColor* l = LayerColor::create(Color4B(0, 0, 0, 120), 100, 50);
    l->setPosition(10, 20);
    // The corner sits at the position itself. A centred anchor would have moved it to (-40, -5).
    EXPECT_FLOAT_EQ(l->boundingBox().getMinX(), 10);
    EXPECT_FLOAT_EQ(l->boundingBox().getMinY(), 20);
    EXPECT_EQ(l->getOpacity(), 120);
}
