// TrueType text to RGBA pixels through SDL2_ttf: font and size, an optional box with alignment and
// word wrap (CJK text breaks between characters), UTF-8. Text is rendered white; the label tints it.
// Fonts are opened once per (file, size). An empty or unknown font name uses the default font.
#pragma once

#include <SDL.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Types.h"

typedef struct _TTF_Font TTF_Font;

namespace eng {

enum class TextAlign { Left, Center, Right };

struct TextStyle {
    std::string font;     // asset name or path; "" = the default font
    float size = 0;       // pixel size (points at content scale 1)
    float boxWidth = 0;   // > 0: lines wrap to this width and align inside it
    float boxHeight = 0;  // with a box width: > 0 fixes the height (text at the top), 0 grows
    TextAlign align = TextAlign::Left;
};

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

struct RasterizedText {
    SurfacePtr surface;  // RGBA32, white with alpha; null when the text is empty
    Size size;           // content size: the box when fixed, else the text's size; (0, 0) when empty
};

class TextRasterizer {
public:
    static TextRasterizer& getInstance();

    TextRasterizer() = default;
    ~TextRasterizer();
    TextRasterizer(const TextRasterizer&) = delete;
    TextRasterizer& operator=(const TextRasterizer&) = delete;

    // The font used for "" and for names that cannot be found ("fonts/default.ttf" in the assets).
    void setDefaultFont(const std::string& name) { m_defaultFont = name; }
    const std::string& getDefaultFont() const { return m_defaultFont; }

    // Empty text or size 0 gives an empty result, not a failure. False only when no font opens.
    bool rasterize(const std::string& text, const TextStyle& style, RasterizedText& out);
    // The lines the text is laid out in (after newlines and wrapping).
    std::vector<std::string> layoutLines(const std::string& text, const TextStyle& style);
    // Width in pixels of one line of text.
    int measureWidth(const std::string& text, const std::string& font, float size);

    // The opened font for a name and size (cached), or nullptr when even the default fails.
    TTF_Font* fontFor(const std::string& name, float size);
    void clearCache();

private:
    bool ready();
    std::string resolveFont(const std::string& name);
    std::vector<std::string> wrap(TTF_Font* font, const std::string& text, int width);

    bool m_tried = false, m_ok = false;
    std::string m_defaultFont = "fonts/default.ttf";
    std::map<std::pair<std::string, int>, TTF_Font*> m_fonts;
    std::map<std::string, std::string> m_resolved;  // font name -> file used
};

}  // namespace eng
