/*
 * Builds a node that takes its size from one child and places the other against it. Both create
 * overloads lead to an init that turns down a null node before it adds children. In the label
 * form, type and amount are kept for the getters and also decide whether an icon is added.
 */
#include "screens/TipNode.h"

#include "engine/render/Sprite.h"
#include "ui/StrokeLabel.h"

TipNode* TipNode::create(eng::Node* content, eng::Node* background) {
    return eng::createAutoreleased<TipNode>(content, background);
}

TipNode* TipNode::create(const std::string& type, int amount, ui::StrokeLabel* label) {
    return eng::createAutoreleased<TipNode>(type, amount, static_cast<eng::Node*>(label));
}

bool TipNode::init(eng::Node* content, eng::Node* background) {
    if (!content || !background) return false;
    background->setAnchorPoint(eng::Vec2());
    background->setPosition(0, 0);
    addChild(background);
    eng::Size size = background->getContentSize();
    setContentSize(size);
    content->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    content->setPosition(size.width / 2, size.height / 2);
    addChild(content);
    return true;
}

bool TipNode::init(const std::string& type, int amount, eng::Node* label) {
    if (!label) return false;
    m_type = type;
    m_amount = amount;
    m_label = label;
    eng::Size size = label->getContentSize();
    setContentSize(size);
    setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    label->setPosition(size.width / 2, size.height / 2);
    addChild(label);
    // Other types leave icon null, so the tip stays a centred label.
    const char* icon = type == "stone" ? "ui/stones.png" : type == "coin" ? "ui/coins.png" : nullptr;
    if (icon && amount > 0) {
        // With a label 40 high, its centre moves up to 30 and its bottom to 10; an icon 24 high is
        // then centred at -2, partly below the content box.
        label->setPositionY(0.75f * size.height);
        if (eng::Sprite* s = eng::Sprite::create(icon)) {
            float labelHalf = label->getContentSize().height / 2;
            s->setPosition(size.width / 2,
                           label->getPositionY() - labelHalf - s->getContentSize().height / 2);
            addChild(s);
        }
    }
    return true;
}
