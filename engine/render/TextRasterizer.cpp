/*
 * Lays text out in lines and draws them in white on one RGBA surface. rasterize takes a font from
 * fontFor, which resolves the name to a file through resolveFont and opens it once per pixel size;
 * layoutLines then splits and wraps the text, and composite merges each rendered line into the
 * surface. The font library starts on the first request, through ready. Resolved names and open
 * fonts are shared by later calls until clearCache drops both.
 */
#include "engine/render/TextRasterizer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/resource/FileUtils.h"

namespace eng {
namespace {

// Larger than any screen the game draws on; a bigger request is a mistake, not a label.
constexpr int kMaxSide = 8192;

// Used only when the assets lack their default font.
const char* const kSystemFonts[] = {
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};

std::vector<std::string> splitParagraphs(const std::string& text) {
    // Starts with one empty paragraph, so the result is never empty. "a\r\nb" gives "a" and "b",
    // while "a\n" gives "a" and an empty line that still takes up height.
    std::vector<std::string> out(1);
    for (char c : text) {
        if (c == '\n')
            out.emplace_back();
        else if (c != '\r')
            out.back().push_back(c);
    }
    return out;
}

// Copies white text pixels into the target by coverage; lines may overlap where a font's glyphs are
// taller than its line skip, and the brighter coverage wins.
void composite(SDL_Surface* line, SDL_Surface* target, int x, int y) {
    // SDL_ttf's blended surfaces use another channel order; after conversion the bytes are R, G,
    // B, A on any platform, so alpha is byte 3. A failed conversion leaves this line out of the
    // label.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(line, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return;
    SDL_LockSurface(rgba);
    SDL_LockSurface(target);
    for (int sy = 0; sy < rgba->h; ++sy) {
        int ty = y + sy;
        // Rows and columns outside the target are skipped, so a line may start at a negative x or
        // run past the bottom of a fixed box.
        if (ty < 0 || ty >= target->h) continue;
        // Rows are stepped by pitch, since a surface may pad them beyond width * 4 bytes.
        auto* src = static_cast<Uint8*>(rgba->pixels) + sy * rgba->pitch;
        auto* dst = static_cast<Uint8*>(target->pixels) + ty * target->pitch;
        for (int sx = 0; sx < rgba->w; ++sx) {
            int tx = x + sx;
            if (tx < 0 || tx >= target->w) continue;
            Uint8 a = src[sx * 4 + 3];
            Uint8* d = dst + tx * 4;
            d[0] = d[1] = d[2] = 255;
            d[3] = std::max(d[3], a);
        }
    }
    SDL_UnlockSurface(target);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
}

}  // namespace

TextRasterizer& TextRasterizer::getInstance() {
    static TextRasterizer instance;
    return instance;
}

TextRasterizer::~TextRasterizer() {
    // Fonts must be closed while the library still runs, so this comes before TTF_Quit.
    clearCache();
    if (m_ok) TTF_Quit();
}

// Tries to start the library once only; a failure is remembered, so it is logged once and later
// requests fail at once.
bool TextRasterizer::ready() {
    if (m_tried) return m_ok;
    m_tried = true;
    m_ok = TTF_Init() == 0;
    if (!m_ok) logLine("text: cannot start the font renderer: %s", TTF_GetError());
    return m_ok;
}

// Pointers handed out by fontFor are invalid after this. Forgetting the resolved names also makes
// the next request search the files again.
void TextRasterizer::clearCache() {
    for (auto& [key, font] : m_fonts) TTF_CloseFont(font);
    m_fonts.clear();
    m_resolved.clear();
}

// Looks for the name as given, then under "fonts/" if it has no slash, then for the default font,
// then for the system fonts. The outcome is stored even when it is empty, so a missing font is
// searched for and logged once until clearCache.
std::string TextRasterizer::resolveFont(const std::string& name) {
    auto known = m_resolved.find(name);
    if (known != m_resolved.end()) return known->second;
    FileUtils& files = FileUtils::getInstance();
    std::string path;
    if (!name.empty()) {
        path = files.findFullPath(name);
        if (path.empty() && name.find('/') == std::string::npos) path = files.findFullPath("fonts/" + name);
        if (path.empty()) logLine("text: font \"%s\" not found; using the default font", name.c_str());
    }
    if (path.empty()) path = files.findFullPath(m_defaultFont);
    if (path.empty()) {
        for (const char* f : kSystemFonts) {
            path = files.findFullPath(f);
            if (!path.empty()) break;
        }
        logLine("text: default font \"%s\" not found; using \"%s\"", m_defaultFont.c_str(), path.c_str());
    }
    m_resolved[name] = path;
    return path;
}

TTF_Font* TextRasterizer::fontFor(const std::string& name, float size) {
    if (!ready()) return nullptr;
    // Sizes are rounded to whole pixels with a minimum of 1, so 17.6 and 18.2 share one font at 18
    // and 0.3 opens at 1.
    int px = std::max(1, static_cast<int>(std::lround(size)));
    std::string path = resolveFont(name);
    // The second round is for the default font, after the named file failed to open.
    for (int attempt = 0; attempt < 2 && !path.empty(); ++attempt) {
        auto key = std::make_pair(path, px);
        auto it = m_fonts.find(key);
        if (it != m_fonts.end()) return it->second;
        if (TTF_Font* font = TTF_OpenFont(path.c_str(), px)) {
            m_fonts[key] = font;
            return font;
        }
        logLine("text: cannot open font \"%s\": %s", path.c_str(), TTF_GetError());
        // A broken file under a good name: fall back to the default font from now on.
        std::string fallback = name.empty() ? std::string() : resolveFont("");
        // The default font is the very file that just failed, so another try would be pointless.
        if (fallback == path) break;
        // For the empty name this stores an empty path: the default font is then not tried again
        // until clearCache.
        m_resolved[name] = fallback;
        path = fallback;
    }
    return nullptr;
}

// A box size from a file may be beyond any int; past the largest label is as good as infinite.
static int boxPixels(float v, bool up) {
    double d = up ? std::ceil(v) : std::floor(v);
    // The limit is applied while the value is still a double, because converting one beyond int's
    // range is undefined. A width of 1e12 becomes 8193, just over kMaxSide, so rasterize still
    // rejects it.
    return std::isnan(d) ? 0 : static_cast<int>(std::min<double>(d, kMaxSide + 1.0));
}

int TextRasterizer::measureWidth(const std::string& text, const std::string& font, float size) {
    TTF_Font* f = fontFor(font, size);
    int w = 0, h = 0;
    if (!f || text.empty() || TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) return 0;
    return w;
}

std::vector<std::string> TextRasterizer::layoutLines(const std::string& text, const TextStyle& style) {
    std::vector<std::string> lines;
    if (text.empty() || style.size <= 0) return lines;
    TTF_Font* font = fontFor(style.font, style.size);
    if (!font) return lines;
    for (auto& p : splitParagraphs(text)) {
        // Written as a negation so that a NaN width also counts as no box, matching the test in
        // rasterize.
        if (!(style.boxWidth > 0)) {
            lines.push_back(p);
            continue;
        }
        // The wrap width is rounded down while the surface width is rounded up: a box of 100.5
        // wraps at 100 on a surface 101 wide.
        for (auto& l : wrap(font, p, boxPixels(style.boxWidth, false))) lines.push_back(l);
    }
    return lines;
}

bool TextRasterizer::rasterize(const std::string& text, const TextStyle& style, RasterizedText& out) {
    out.surface.reset();
    out.size = Size();
    if (text.empty() || style.size <= 0) return true;
    TTF_Font* font = fontFor(style.font, style.size);
    if (!font) return false;

    std::vector<std::string> lines = layoutLines(text, style);
    std::vector<int> widths;
    int widest = 0;
    for (auto& l : lines) {
        int w = 0, h = 0;
        // Empty lines keep width 0 but stay in the list, so widths and lines share their indexes.
        if (!l.empty()) TTF_SizeUTF8(font, l.c_str(), &w, &h);
        widths.push_back(w);
        widest = std::max(widest, w);
    }
    const bool boxed = style.boxWidth > 0;
    const bool fixed = boxed && style.boxHeight > 0;
    const int skip = TTF_FontLineSkip(font);
    if (!boxed && widest == 0) return true;  // nothing but line breaks
    int width = boxed ? boxPixels(style.boxWidth, true) : widest;
    // A growing label is at least one font height tall, as the line skip can be smaller than the
    // glyphs: height 20 and skip 18 give 20 for one line and 36 for two.
    int height = fixed ? boxPixels(style.boxHeight, true)
                       : std::max(TTF_FontHeight(font), static_cast<int>(lines.size()) * skip);
    if (width > kMaxSide || height > kMaxSide) {
        logLine("text: a %d x %d label is too large", width, height);
        return false;
    }
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!target) {
        logLine("text: cannot make a %d x %d surface: %s", width, height, SDL_GetError());
        return false;
    }
    // Fully transparent but white, so that only alpha varies across the surface.
    SDL_FillRect(target, nullptr, SDL_MapRGBA(target->format, 255, 255, 255, 0));
    const SDL_Color white = {255, 255, 255, 255};
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        int y = static_cast<int>(i) * skip;
        // Lines starting below a fixed box are dropped; one that starts inside it is cut off at
        // the edge by composite.
        if (y >= height) break;
        int x = 0;
        // A line wider than the surface gets a negative x: 120 on 100 gives -10, losing 10 pixels
        // on each side.
        if (style.align == TextAlign::Center) x = (width - widths[i]) / 2;
        if (style.align == TextAlign::Right) x = width - widths[i];
        SDL_Surface* line = TTF_RenderUTF8_Blended(font, lines[i].c_str(), white);
        if (!line) {
            logLine("text: cannot render \"%s\": %s", lines[i].c_str(), TTF_GetError());
            continue;
        }
        composite(line, target, x, y);
        SDL_FreeSurface(line);
    }
    // From here the result owns the surface and frees it.
    out.surface.reset(target);
    // The reported size keeps the box's fractions although the surface was rounded up: a fixed box
    // of 100.5 x 40.2 has a 101 x 41 surface.
    out.size = Size(static_cast<float>(width), static_cast<float>(fixed ? style.boxHeight : height));
    if (boxed) out.size.width = style.boxWidth;
    return true;
}

}  // namespace eng
