/*
 * Builds two fixed-layout pages of orange text, which are made through a shared create template.
 * The rules page stacks two sections of heading and body; the skill page puts a picture above a
 * centred text.
 */
#include "screens/HelpPages.h"

#include "config/LocalizedText.h"
#include "engine/label/LabelTTF.h"
#include "screens/ScreenKit.h"

namespace {

const eng::Color3B kOrange(237, 112, 0);

template <class T>
T* createPage(const eng::Size& size) {
    // Until autorelease() nothing else owns the page, so a failed initWithSize() has to delete it.
    auto* page = new T();
    if (!page->initWithSize(size)) {
        delete page;
        return nullptr;
    }
    page->autorelease();
    return page;
}

}  // namespace

RulePageNode* RulePageNode::create(const eng::Size& size) {
    return createPage<RulePageNode>(size);
}

bool RulePageNode::initWithSize(const eng::Size& size) {
    setContentSize(size);
    addSection("rules_of_game", "content_of_rule", eng::Vec2(15, 180));
    addSection("operation", "content_of_operation", eng::Vec2(15, 80));
    return true;
}

void RulePageNode::addSection(const char* headingKey, const char* bodyKey, const eng::Vec2& at) {
    eng::LabelTTF* heading = screens::plainLabel(getTextByKey(headingKey), 20, kOrange);
    if (!heading) return;
    heading->setAnchorPoint(eng::Vec2(0, 0));
    heading->setPosition(at);
    addChild(heading);
    // The body's place depends on the heading's measured size, so without a heading the section
    // stays empty. A heading 80 wide and 24 high at (15, 180) puts the body's top-left corner at
    // (95, 204); its box, 100 high, then ends at 104, level with the top of a same-sized heading
    // at y = 80.
    const eng::Size hs = heading->getContentSize();
    eng::LabelTTF* body = screens::plainLabel(getTextByKey(bodyKey), 20, kOrange, eng::Size(255, 100), true);
    if (!body) return;
    body->setAnchorPoint(eng::Vec2(0, 1));
    body->setPosition(at.x + hs.width, at.y + hs.height);
    addChild(body);
}

SkillIntroPageNode* SkillIntroPageNode::create(const eng::Size& size) {
    return createPage<SkillIntroPageNode>(size);
}

bool SkillIntroPageNode::initWithSize(const eng::Size& size) {
    setContentSize(size);
    eng::Node* icon = screens::image("ui/help_skill_hide.png");
    icon->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    icon->setPosition(194, 188);
    addChild(icon);
    if (eng::LabelTTF* text =
            screens::plainLabel(getTextByKey("skill_hide_intro"), 30, kOrange, eng::Size(300, 150), true)) {
        text->setAnchorPoint(eng::Vec2(0.5f, 1));
        text->setPosition(size.width / 2, 160);
        addChild(text);
    }
    return true;
}
