/*
 * Drives the modal dialog as a player would: builds it, lets frames pass until it has dropped in,
 * then taps, presses the back key or ends the countdown, and checks which answer came and when the
 * dialog left the stage. The show helper wires the three callbacks to one list of strings, so a
 * test can read both the kind and the number of answers. Taps are aimed with centreOf, which
 * follows the container's present place. A dialog that is read after it has closed must be held in
 * a RefPtr, since leaving its parent may free it.
 */
#include <string>
#include <vector>

#include "engine/label/LabelTTF.h"
#include "ui/Dialog.h"
#include "ui/UiFixture.h"

using eng::Vec2;

namespace {

// The fixture pictures: background 500 x 300, "ui/button.png" 150 x 60, "ui/ok_btn.png" 160 x 64,
// close cross 50 x 50, backdrop 8 x 8; the window is 640 x 1366.
class DialogTest : public UiTest {
protected:
    Dialog* show(int mode, int compact = 0) {
        eng::Node* content = box(300, 80);
        Dialog* d = Dialog::dialogWithNode(content, mode, nullptr, nullptr, nullptr, compact);
        EXPECT_NE(d, nullptr);
        // The closing true puts the dialog straight into the scene; with false it would go through
        // s_addUIWidget when that is set.
        d->showModal([this] { answers.push_back("ok"); }, [this] { answers.push_back("cancel"); },
                     [this] { answers.push_back("close"); }, true);
        return d;
    }
    // The window point at the centre of a node inside the container.
    static Vec2 centreOf(Dialog* d, eng::Node* n) {
        // The box is in the container's coordinates, so the node must be a direct child of it. For
        // the lone button of mode 0, {170, 55, 160, 64}, the centre is (250, 87) before the
        // container's transform takes it into the window.
        eng::Rect r = n->boundingBox();
        return d->getContainer()->convertToWorldSpace(Vec2(r.getMidX(), r.getMidY()));
    }
    std::vector<std::string> answers;
};

TEST_F(DialogTest, LaysOutBackdropContainerButtonsAndMessage) {
    struct Case {
        int mode, compact;
        eng::Rect first, second;  // in the container; an empty second means none
        float messageY, closeY;
        bool lines;
    };
    // A lone button is centred: 170 + 160 / 2 = 250, half of 500. Two buttons sit evenly about
    // that middle, with centres at 151 and 349. Compact raises the message by 20 and the cross by
    // 15 and leaves out the top lines.
    const Case cases[] = {
        {0, 0, {170, 55, 160, 64}, {}, 205, 240, true},
        {1, 0, {76, 55, 150, 60}, {274, 55, 150, 60}, 205, 240, true},
        {1, 1, {76, 55, 150, 60}, {274, 55, 150, 60}, 225, 255, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + "/" + std::to_string(c.compact));
        // Each case gets its own stage. The framework has already run SetUp before the body and
        // runs TearDown again after it, so both have to bear the extra round.
        SetUp();
        Dialog* d = show(c.mode, c.compact);
        // The drop takes 48 frames, so after 60 the container is at rest.
        frames(60);
        EXPECT_EQ(d->getParent(), scene);
        EXPECT_EQ(d->getZOrder(), 40);
        EXPECT_EQ(d->getContentSize(), eng::Size(640, 1366));
        // The 8 x 8 backdrop is stretched over the whole window: 640 / 8 = 80 across and 1366 / 8
        // = 170.75 up.
        EXPECT_FLOAT_EQ(d->getMask()->getScaleX(), 80);
        EXPECT_FLOAT_EQ(d->getMask()->getScaleY(), 1366.0f / 8);
        eng::Node* container = d->getContainer();
        EXPECT_EQ(container->getContentSize(), eng::Size(500, 300));
        EXPECT_NEAR(container->getPositionX(), 320, 1e-3f);
        EXPECT_NEAR(container->getPositionY(), 0.64f * 1366, 1e-2f);
        EXPECT_EQ(d->getFirstButton()->boundingBox(), c.first);
        if (c.second.size.width > 0) {
            ASSERT_NE(d->getSecondButton(), nullptr);
            EXPECT_EQ(d->getSecondButton()->boundingBox(), c.second);
        } else {
            EXPECT_EQ(d->getSecondButton(), nullptr);
        }
        EXPECT_EQ(d->getMessageNode()->getPosition(), Vec2(250, c.messageY));
        // The anchor is on the top edge, so messageY is where the message begins. Being 80 high,
        // it runs from 205 down to 125, just above the top of the lone button at 55 + 64 = 119.
        EXPECT_EQ(d->getMessageNode()->getAnchorPoint(), Vec2(0.5f, 1));
        EXPECT_EQ(d->getCloseButton()->getPosition(), Vec2(450, c.closeY));
        eng::Node* left = container->getChildByTag(Dialog::kTopLineLeftTag);
        eng::Node* right = container->getChildByTag(Dialog::kTopLineRightTag);
        EXPECT_EQ(left != nullptr, c.lines);
        EXPECT_EQ(right != nullptr, c.lines);
        if (c.lines) {
            EXPECT_EQ(left->getPosition(), Vec2(90, 260));
            EXPECT_EQ(right->getPosition(), Vec2(410, 260));
            d->hideTopLines();
            EXPECT_FALSE(left->isVisible());
            EXPECT_FALSE(right->isVisible());
        } else {
            d->hideTopLines();  // nothing to hide
        }
        TearDown();
    }
}

TEST_F(DialogTest, DropsFromAboveTheWindow) {
    Dialog* d = show(0);
    EXPECT_EQ(d->getAppearStyle(), 2);
    // Half the picture's height, 150, above the window's top edge, so the container starts just
    // out of sight.
    EXPECT_EQ(d->getOriginPoint(), Vec2(320, 1366 + 150));
    EXPECT_EQ(d->getContainer()->getPosition(), Vec2(320, 1366 + 150));
    // 0.8 s at 60 frames a second is 48 frames; the one more takes up rounding.
    frames(49);
    EXPECT_NEAR(d->getContainer()->getPositionY(), 0.64f * 1366, 1e-2f);
}

TEST_F(DialogTest, ButtonsAnswerAndCloseEverythingElseIsSwallowed) {
    struct Case {
        const char* name;
        int mode;
        int target;  // 0 first, 1 second, 2 close, 3 background, 4 where a second button would be
        std::vector<std::string> answers;
        bool closes;
    };
    const Case cases[] = {
        {"ok", 1, 0, {"ok"}, true},
        {"cancel", 1, 1, {"cancel"}, true},
        {"close", 1, 2, {"close"}, true},
        {"background", 1, 3, {}, false},
        {"no second button", 0, 4, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        answers.clear();
        // Stands for the screen beneath, as a swallowing delegate at priority 0. Its count shows
        // whether a touch got past the dialog.
        CatchAll behind;
        eng::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(&behind, 0, true);
        Dialog* d = show(c.mode);
        eng::RefPtr<Dialog> keep(d);
        frames(60);
        Vec2 p;
        switch (c.target) {
            case 0:
                p = centreOf(d, d->getFirstButton());
                break;
            case 1:
                p = centreOf(d, d->getSecondButton());
                break;
            case 2:
                p = centreOf(d, d->getCloseButton());
                break;
            case 3:
                p = d->getContainer()->convertToWorldSpace(Vec2(250, 150));
                break;
            default:
                // The middle of mode 1's second button is (349, 85). In mode 0 the lone button
                // ends at x = 330, so this tap meets only the background.
                p = d->getContainer()->convertToWorldSpace(Vec2(350, 85));
                break;
        }
        Finger f;
        f.tap(p);
        // 0.35 s is 21 frames: after 20 a closing dialog is still on stage, and after two more it
        // is gone.
        frames(20);
        EXPECT_EQ(d->getParent() == nullptr, false);  // still closing: 0.35 s
        frames(2);
        EXPECT_EQ(answers, c.answers);
        EXPECT_EQ(d->getParent() == nullptr, c.closes);
        EXPECT_EQ(behind.began, 0);
        f.tap(Vec2(5, 5));  // far outside the picture: swallowed while open, free once closed
        EXPECT_EQ(behind.began, c.closes ? 1 : 0);
        // The dispatcher was given the address of a local, so it has to be taken out before the
        // case ends.
        eng::Director::getInstance()->getTouchDispatcher()->removeDelegate(&behind);
        TearDown();
    }
}

TEST_F(DialogTest, FirstAnswerStandsWhileClosing) {
    Dialog* d = show(1);
    frames(60);
    Finger f;
    f.tap(centreOf(d, d->getFirstButton()));
    // Five of the 21 closing frames: the second button is still on stage, but its tap must add no
    // answer. The dialog is not touched after that tap, so no RefPtr is needed.
    frames(5);
    f.tap(centreOf(d, d->getSecondButton()));
    frames(30);
    EXPECT_EQ(answers, std::vector<std::string>{"ok"});
}

TEST_F(DialogTest, EmptyAnswersCloseSilentlyAndCountDownAnswersOkAtOnce) {
    Dialog* quiet = Dialog::dialogWithNode(box(10, 10), 0, nullptr, nullptr, nullptr, 0);
    eng::RefPtr<Dialog> keepQuiet(quiet);
    quiet->showModal(nullptr, nullptr, nullptr, true);
    frames(60);
    quiet->countDownEnd();  // no OK answer: nothing happens
    EXPECT_EQ(quiet->getParent(), scene);
    Finger f;
    f.tap(centreOf(quiet, quiet->getCloseButton()));
    frames(25);
    EXPECT_EQ(quiet->getParent(), nullptr);

    Dialog* d = show(1);
    eng::RefPtr<Dialog> keep(d);
    // Ten frames are well inside the 48 of the drop. The countdown answers and removes the dialog
    // within the call, waiting for neither the rest of the drop nor a closing move.
    frames(10);
    d->countDownEnd();
    EXPECT_EQ(answers, std::vector<std::string>{"ok"});
    EXPECT_EQ(d->getParent(), nullptr);
}

TEST_F(DialogTest, MessageDialogWrapsTextInAWindowWideBox) {
    struct Case {
        int dark;
        eng::Color3B colour;
    };
    // The dialogs are built but not shown, so both cases can share one stage.
    for (Case c : {Case{0, eng::Color3B::white()}, Case{1, eng::Color3B::black()}}) {
        SCOPED_TRACE(c.dark);
        Dialog* d = Dialog::dialogWithMessage("Open the next theme for 30 stones?", 1, nullptr, nullptr,
                                              nullptr, c.dark, 0);
        ASSERT_NE(d, nullptr);
        auto* label = dynamic_cast<eng::LabelTTF*>(d->getMessageNode());
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getColor(), c.colour);
        // The text wraps at 0.6 of the window's 640, that is 384, not at its full width.
        EXPECT_FLOAT_EQ(label->getContentSize().width, 0.6f * 640);
        EXPECT_FLOAT_EQ(label->getFontSize(), 28);
    }
}

TEST_F(DialogTest, MissingPicturesStillGiveAWorkingDialog) {
    // Only the background is missing; the buttons still come from the default pictures. The
    // container then has no size, yet the buttons keep boxes in it that can be tapped.
    Dialog* d = Dialog::dialogWithNode(box(10, 10), 1, nullptr, nullptr, "ui/no_such_back.png", 0);
    ASSERT_NE(d, nullptr);
    d->showModal([this] { answers.push_back("ok"); }, nullptr, nullptr, true);
    frames(60);
    EXPECT_EQ(d->getContainer()->getContentSize(), eng::Size(0, 0));
    Finger f;
    f.tap(centreOf(d, d->getFirstButton()));
    frames(25);
    EXPECT_EQ(answers, std::vector<std::string>{"ok"});
}

// Stands for the screen beneath the dialog and counts the back presses that reach it.
struct BackCounter : eng::KeypadDelegate {
    int backs = 0;
    void keyBackClicked() override { ++backs; }
};

TEST_F(DialogTest, BackClosesLikeTheCrossAndNeverReachesTheScreenBeneath) {
    BackCounter view;
    eng::KeypadDispatcher* keys = eng::Director::getInstance()->getKeypadDispatcher();
    keys->addDelegate(&view);
    Dialog* d = show(1);
    eng::RefPtr<Dialog> keep(d);
    frames(30);
    // Thirty frames in, the 48-frame drop is still running, and the back key already closes the
    // dialog.
    keys->dispatchBack();
    keys->dispatchBack();  // while closing: ignored
    keys->dispatchMenu();
    frames(25);
    EXPECT_EQ(answers, std::vector<std::string>{"close"});
    EXPECT_EQ(view.backs, 0);
    EXPECT_EQ(d->getParent(), nullptr);
    keys->dispatchBack();  // the dialog is gone: the screen has the key again
    EXPECT_EQ(view.backs, 1);
    keys->removeDelegate(&view);
}

TEST_F(DialogTest, WidgetLayerTakesTheDialogWhenTheMainSceneOffersOne) {
    eng::Node* layer = eng::Node::create();
    scene->addChild(layer, 2);
    std::vector<int> zs;
    // The hook is static and refers to this test's locals, so it is cleared again before the test
    // returns.
    Dialog::s_addUIWidget = [&](eng::Node* n, int z) {
        zs.push_back(z);
        layer->addChild(n, z);
    };
    Dialog* toLayer = Dialog::dialogWithNode(box(10, 10), 0, nullptr, nullptr, nullptr, 0);
    toLayer->showModal(nullptr, nullptr, nullptr, false);
    Dialog* toScene = Dialog::dialogWithNode(box(10, 10), 0, nullptr, nullptr, nullptr, 0);
    toScene->showModal(nullptr, nullptr, nullptr, true);
    Dialog::s_addUIWidget = nullptr;
    // Only the dialog shown with false went through the hook; true passed it by although the hook
    // was set.
    EXPECT_EQ(zs, std::vector<int>{40});
    EXPECT_EQ(toLayer->getParent(), layer);
    EXPECT_EQ(toScene->getParent(), scene);
    EXPECT_EQ(toScene->getPosition(), Vec2(320, 683));
    EXPECT_EQ(toScene->getAnchorPoint(), Vec2(0.5f, 0.5f));
}

}  // namespace
