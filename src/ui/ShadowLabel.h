// ui::ShadowLabel: text with a drop shadow in another colour and opacity, made of two engine
// labels: the text sits on top of its shadow, s points above it (direction 1) or s above and
// s to the left (any other direction), so the shadow shows below or below and to the right.
#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace eng {
class LabelTTF;
}

namespace ui {

class ShadowLabel : public eng::Node {
public:
    static ShadowLabel* create(const char* text, const char* font, float size, const eng::Color3B& textColor,
                               const eng::Color3B& shadowColor, float shadowSize, float shadowOpacity,
                               int direction);
    // Width and height box the text (left aligned) when both are non-zero.
    static ShadowLabel* create(const char* text, const char* font, float size, const eng::Color3B& textColor,
                               const eng::Color3B& shadowColor, float width, float height, float shadowSize,
                               float shadowOpacity, int direction);

    bool init(const char* text, const char* font, float size, const eng::Color3B& textColor,
              const eng::Color3B& shadowColor, float width, float height, float shadowSize,
              float shadowOpacity, int direction);

    void setString(const char* text);
    const std::string& getString() const { return m_text; }
    using eng::Node::setColor;
    void setColor(const eng::Color3B& textColor, const eng::Color3B& shadowColor);
    float getShadowSize() const { return m_shadowSize; }
    eng::LabelTTF* getShadowLabel() const { return m_shadowLabel; }
    eng::LabelTTF* getTextLabel() const { return m_textLabel; }

private:
    bool build();
    eng::LabelTTF* makeLabel(const eng::Color3B& color) const;

    std::string m_text;
    std::string m_font;
    float m_fontSize = 0;
    eng::Color3B m_textColor;
    eng::Color3B m_shadowColor;
    float m_width = 0, m_height = 0;
    float m_shadowSize = 0;
    float m_shadowOpacity = 255;
    int m_direction = 1;
    eng::LabelTTF* m_shadowLabel = nullptr;  // the widget's only child
    eng::LabelTTF* m_textLabel = nullptr;    // a child of the shadow label
};

}  // namespace ui
