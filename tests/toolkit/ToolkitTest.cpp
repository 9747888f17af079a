/*
 * Plays fingers for the toolkit's tests. Each id gets one Touch, made at first use and kept until
 * TearDown, so a down, its moves and its lift reach the dispatcher as the same object. Down, move
 * and lift set the positions first and then dispatch at once, without waiting for a frame.
 */
#include "toolkit/ToolkitTest.h"

#include "engine/app/Director.h"
#include "engine/input/Touch.h"

using namespace eng;

void ToolkitTest::SetUp() {
    HostSceneTest::SetUp();
    frames(1);
}

void ToolkitTest::TearDown() {
    // Gives back the reference that new made in finger().
    for (Touch* t : m_touches) t->release();
    m_touches.clear();
    HostSceneTest::TearDown();
}

std::string ToolkitTest::fixture(const std::string& name) {
    return std::string(GD_TEST_FIXTURES) + "/toolkit/" + name;
}

Touch* ToolkitTest::finger(int id) {
    for (Touch* t : m_touches)
        if (t->id == id) return t;
    Touch* t = new Touch();
    t->id = id;
    m_touches.push_back(t);
    return t;
}

void ToolkitTest::touchDown(Vec2 p, int id) {
    Touch* t = finger(id);
    t->start = t->previous = t->location = p;
    Director::getInstance()->getTouchDispatcher()->touchesBegan({t});
}

void ToolkitTest::touchMove(Vec2 p, int id) {
    Touch* t = finger(id);
    t->previous = t->location;
    t->location = p;
    Director::getInstance()->getTouchDispatcher()->touchesMoved({t});
}

void ToolkitTest::touchUp(Vec2 p, int id) {
    Touch* t = finger(id);
    t->previous = t->location;
    t->location = p;
    Director::getInstance()->getTouchDispatcher()->touchesEnded({t});
}

void ToolkitTest::touchCancel(int id) {
    Director::getInstance()->getTouchDispatcher()->touchesCancelled({finger(id)});
}

void ToolkitTest::drag(Vec2 from, Vec2 to, int steps) {
    touchDown(from);
    // Four steps from 0 to 100 land on 25, 50, 75 and 100, so the lift adds no movement.
    for (int i = 1; i <= steps; ++i) touchMove(from + (to - from) * (static_cast<float>(i) / steps));
    touchUp(to);
}
