// The two pages of the help panel: the rules of the game with its controls, and the skill
// introduction.
#pragma once

#include "engine/scene/Node.h"

class RulePageNode : public eng::Node {
public:
    static RulePageNode* create(const eng::Size& size);
    bool initWithSize(const eng::Size& size);

private:
    // A heading with its lower-left corner at `at`, and its body hanging from the heading's
    // top-right corner.
    void addSection(const char* headingKey, const char* bodyKey, const eng::Vec2& at);
};

class SkillIntroPageNode : public eng::Node {
public:
    static SkillIntroPageNode* create(const eng::Size& size);
    bool initWithSize(const eng::Size& size);
};
