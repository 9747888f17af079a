/*
 * Builds nodes and hangs them on a panel or on its content node. A mask or content made here is
 * added as a child and also handed to the panel through setMask or setContent; the content goes in
 * at z 1, above the mask. The star and button helpers place things by the content's size, which
 * dialogContent takes from the card picture, so the content has to exist before they run.
 */
#include "screens/PanelParts.h"

#include "action/IActionNode.h"
#include "config/LocalizedText.h"
#include "screens/ScreenKit.h"
#include "ui/Button.h"
#include "ui/ShadowLabel.h"

namespace panelParts {

namespace {

eng::Node* windowMask(IActionNode* panel, const char* image, bool stretch) {
    const eng::Size win = screens::winSize();
    eng::Node* mask = screens::image(image);
    mask->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    mask->setPosition(win.width / 2, win.height / 2);
    const eng::Size ms = mask->getContentSize();
    // The size test keeps an empty picture from dividing by zero. Each axis is scaled on its own:
    // a 100 x 100 picture on a 640 x 960 window gets 6.4 and 9.6.
    if (stretch && ms.width > 0 && ms.height > 0)
        mask->setScale(win.width / ms.width, win.height / ms.height);
    panel->addChild(mask);
    panel->setMask(mask);
    return mask;
}

}  // namespace

eng::Node* addMask(IActionNode* panel, const char* image) {
    return windowMask(panel, image, false);
}

eng::Node* addDimMask(IActionNode* panel) {
    return windowMask(panel, "ui/gray_back.png", true);
}

// The content takes the card picture's size, so children can be placed in card coordinates while
// the whole stays centred. The panel's own size is read here and has to be set before the call.
eng::Node* dialogContent(IActionNode* panel) {
    eng::Node* back = screens::image("ui/ui_dialog_back.png");
    const eng::Size size = back->getContentSize();
    eng::Node* content = eng::Node::create();
    content->setContentSize(size);
    content->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    content->setPosition(panel->getContentSize().width / 2, panel->getContentSize().height / 2);
    back->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    back->setPosition(size.width / 2, size.height / 2);
    content->addChild(back);
    panel->addChild(content, 1);
    panel->setContent(content);
    return content;
}

// The outer slots lie 132 to either side of the middle one and 35 lower. Content of 500 x 600
// gives (118, 465), (250, 500) and (382, 465). Any k other than 1 or 2 gives the right slot.
eng::Vec2 starSlot(const eng::Size& c, int k) {
    switch (k) {
        case 1:
            return {c.width / 2 - 132, c.height - 135};
        case 2:
            return {c.width / 2, c.height - 100};
        default:
            return {c.width / 2 + 132, c.height - 135};
    }
}

eng::Vec2 addStarRow(eng::Node* content, int golden) {
    for (int k = 1; k <= kStars; ++k) {
        // Slots count from 1, so golden = 2 lights slots 1 and 2; 0 lights none, and anything
        // above 3 lights all three.
        eng::Node* star = screens::image(golden >= k ? "ui/golden_big_star.png" : "ui/big_star_none.png");
        star->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        star->setPosition(starSlot(content->getContentSize(), k));
        content->addChild(star, 1);
    }
    return starSlot(content->getContentSize(), 2);
}

void addTitle(eng::Node* content, int passId, const eng::Vec2& at) {
    const std::string title = screens::textWithInts("pass", {passId});
    if (ui::ShadowLabel* label = screens::shadowLabel(title.c_str(), 30, eng::Color3B(140, 70, 18),
                                                      eng::Color3B::black(), 2.0f, 200, 1)) {
        label->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        label->setPosition(at);
        content->addChild(label, 2);
    }
}

ui::Button* addFreeCoinButton(eng::Node* content, int touchPriority,
                              std::function<void(ui::Button*)> handler) {
    ui::Button* b = screens::button("ui/free_coin_icon.png", "ui/free_coin_icon_pressed.png", touchPriority);
    // Without its picture the button is left out, the handler goes unused and the content stays as
    // it was.
    if (!b) return nullptr;
    screens::setStrokeCaption(b, getTextByKey("get_coins"), 20);
    b->m_clickSound = 2;
    b->setPosition(content->getContentSize().width - 45, content->getContentSize().height - 30);
    b->setHandler(std::move(handler));
    content->addChild(b, 2);
    return b;
}

}  // namespace panelParts
