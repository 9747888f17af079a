// ui::StrokeLabel: text with an outline in another colour, baked once into an off-screen
// texture (24 copies of the text in a ring of radius s under one copy in the text colour), so the
// label is s points larger than its text on every side. Without a render texture it shows the
// plain text instead.
#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace eng {
class LabelTTF;
class Sprite;
}  // namespace eng

namespace ui {

class StrokeLabel : public eng::Node {
public:
    // A stroke size of 0 or less is the default, 2 pixels.
    static StrokeLabel* create(const char* text, const char* font, float size, const eng::Color3B& textColor,
                               const eng::Color3B& strokeColor, float strokeSize);
    // Width and height box the text (left aligned) when both are non-zero.
    static StrokeLabel* create(const char* text, const char* font, float size, const eng::Color3B& textColor,
                               const eng::Color3B& strokeColor, float width, float height, float strokeSize);
    StrokeLabel();
    ~StrokeLabel() override;

    bool init(const char* text, const char* font, float size, const eng::Color3B& textColor,
              const eng::Color3B& strokeColor, float width, float height, float strokeSize);

    void setString(const char* text);
    const std::string& getString() const { return m_text; }
    const std::string& getFontName() const { return m_font; }
    float getFontSize() const { return m_fontSize; }
    float getStrokeSize() const;
    // The baked picture, or null (in the background, or when baking fell back to plain text).
    eng::Sprite* getBakedSprite() const { return m_baked; }

    // A lost graphics context takes the texture: drop it, and bake again on return.
    void didEnterBackground();
    void didEnterForeground();

private:
    bool bake();
    eng::LabelTTF* makeLabel() const;

    std::string m_text;
    std::string m_font;
    float m_fontSize = 0;
    eng::Color3B m_textColor;
    eng::Color3B m_strokeColor;
    float m_width = 0, m_height = 0;
    float m_strokeSize = 0;
    eng::Sprite* m_baked = nullptr;  // a child
};

}  // namespace ui
