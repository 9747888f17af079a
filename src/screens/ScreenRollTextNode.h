// A multi-line text revealed token by token like a typewriter, with inline colour tags: "#ra"
// and its kin colour the text before them, back to the previous tag; text after the last tag is
// white. Each token (an ASCII letter, digit or blank, one other character, or a special text of
// the configuration) is a hidden shadow label laid out left to right in lines.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Types.h"
#include "engine/scene/Node.h"

class ScreenRollTextNode : public eng::Node {
public:
    static constexpr float kRevealInterval = 0.05f;

    static ScreenRollTextNode* create(const std::string& text, int charsPerLine, float fontSize,
                                      float lineSpacing);
    bool init(const std::string& text, int charsPerLine, float fontSize, float lineSpacing);

    // Reveals the next hidden token (the timer's tick).
    void showNext(float dt);
    void showAllText();
    bool isFinishShowing() const { return m_nextHidden >= m_labels.size(); }
    void fadeOut(float seconds);

    void onEnter() override;
    void onExit() override;

    // The colour of a three-character tag ("#ra" ...); white for an unknown one.
    static eng::Color3B parseColor(const std::string& tag);
    // The colour of the first tag in text, white when there is none.
    static eng::Color3B getNextColor(const std::string& text);
    // The tokens of a text with their colours, tags removed.
    struct Token {
        std::string text;
        eng::Color3B color;
    };
    std::vector<Token> tokenize(const std::string& text) const;
    bool isSpecialText(const std::string& text) const;

    const std::vector<eng::Node*>& getLabels() const { return m_labels; }

private:
    int m_charsPerLine = 0;
    float m_fontSize = 0;
    float m_lineSpacing = 0;
    std::vector<std::string> m_specialTexts;
    std::vector<eng::Node*> m_labels;  // reading order, children of the body node
    size_t m_nextHidden = 0;           // labels before it are shown
};
