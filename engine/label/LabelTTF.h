// A TrueType text label: UTF-8 text in a font file ("" = the platform default font) at a size,
// optionally in a box (width, height 0 = grow) with horizontal alignment and wrapping. The text is
// baked into a texture once per change, never per frame, and tinted by the label's colour and
// opacity. Content size = the text's size, or the box; empty text or size 0 gives (0, 0).
#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "engine/render/TextRasterizer.h"

namespace eng {

class LabelTTF : public Sprite {
public:
    // Null only when no font at all can be opened.
    static LabelTTF* create(const std::string& text, const std::string& font, float size);
    static LabelTTF* create(const std::string& text, const std::string& font, float size,
                            const Size& dimensions, TextAlign align = TextAlign::Center);
    bool initWithString(const std::string& text, const std::string& font, float size, const Size& dimensions,
                        TextAlign align);

    void setString(const std::string& text);
    const std::string& getString() const { return m_text; }
    void setFontName(const std::string& font);
    const std::string& getFontName() const { return m_font; }
    void setFontSize(float size);
    float getFontSize() const { return m_size; }
    void setDimensions(const Size& dimensions);
    const Size& getDimensions() const { return m_dimensions; }
    void setHorizontalAlignment(TextAlign align);
    TextAlign getHorizontalAlignment() const { return m_align; }

    // How many times the text was baked (for tests: once per change).
    unsigned getBakeCount() const { return m_bakes; }

    void draw(Renderer& r, const Affine& nodeToWorld) override;

private:
    bool bake();
    void upload();

    std::string m_text, m_font;
    float m_size = 0;
    Size m_dimensions;
    TextAlign m_align = TextAlign::Center;
    SurfacePtr m_pending;  // baked but not yet on a renderer
    unsigned m_bakes = 0;
};

}  // namespace eng
