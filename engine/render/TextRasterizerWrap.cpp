// Line breaking for boxed text: at spaces, and between the characters of CJK text, which has none.
// Closing punctuation never starts a line and opening brackets never end one.
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdint>

#include "engine/render/TextRasterizer.h"

namespace eng {
namespace {

struct Glyph {
    uint32_t cp;
    size_t begin;  // byte offset in the paragraph
};

// Decodes UTF-8; a broken byte counts as one character of its own, so nothing is lost or overrun.
std::vector<Glyph> decode(const std::string& s) {
    std::vector<Glyph> out;
    size_t i = 0;
    while (i < s.size()) {
        auto c = static_cast<unsigned char>(s[i]);
        size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        if (i + len > s.size()) len = 1;
        uint32_t cp = len == 1 ? c : c & (0x7F >> len);
        for (size_t k = 1; k < len; ++k) {
            auto cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) {
                len = 1;
                cp = c;
                break;
            }
            cp = (cp << 6) | (cc & 0x3F);
        }
        out.push_back({cp, i});
        i += len;
    }
    return out;
}

bool isCjk(uint32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

bool isSpace(uint32_t c) {
    return c == ' ' || c == '\t' || c == 0x3000;
}

bool noBreakBefore(uint32_t c) {
    static const uint32_t list[] = {',',    '.',    '!',    '?',    ';',    ':',    ')',    ']',    '}',
                                    0x3001, 0x3002, 0xFF0C, 0xFF0E, 0xFF01, 0xFF1F, 0xFF1B, 0xFF1A, 0xFF09,
                                    0x300B, 0x300D, 0x300F, 0x3011, 0x201D, 0x2019, 0x2026, 0x30FC};
    for (uint32_t x : list)
        if (c == x) return true;
    return false;
}

bool noBreakAfter(uint32_t c) {
    static const uint32_t list[] = {'(', '[', '{', 0xFF08, 0x300A, 0x300C, 0x300E, 0x3010, 0x201C, 0x2018};
    for (uint32_t x : list)
        if (c == x) return true;
    return false;
}

// May a line end just before glyph k?
bool canBreakBefore(const std::vector<Glyph>& g, size_t k) {
    if (k == 0 || k >= g.size()) return false;
    uint32_t prev = g[k - 1].cp, cur = g[k].cp;
    if (noBreakBefore(cur) || noBreakAfter(prev)) return false;
    if (isSpace(prev)) return !isSpace(cur);
    return isCjk(prev) || isCjk(cur);
}

}  // namespace

std::vector<std::string> TextRasterizer::wrap(TTF_Font* font, const std::string& text, int width) {
    std::vector<Glyph> g = decode(text);
    const size_t n = g.size();
    auto bytes = [&](size_t from, size_t to) {
        size_t b = from < n ? g[from].begin : text.size();
        size_t e = to < n ? g[to].begin : text.size();
        return text.substr(b, e - b);
    };
    auto fits = [&](size_t from, size_t to) {
        int w = 0, h = 0;
        std::string piece = bytes(from, to);
        return piece.empty() || (TTF_SizeUTF8(font, piece.c_str(), &w, &h) == 0 && w <= width);
    };
    auto trimmedEnd = [&](size_t from, size_t to) {
        while (to > from && isSpace(g[to - 1].cp)) --to;
        return to;
    };

    std::vector<std::string> lines;
    size_t start = 0;
    if (n == 0) lines.emplace_back();
    while (start < n) {
        if (fits(start, trimmedEnd(start, n))) {  // the rest fits
            lines.push_back(bytes(start, trimmedEnd(start, n)));
            break;
        }
        // Longest run from start that fits: the font's own estimate, then checked with the same
        // measure every line is judged by (widths grow with the run).
        int extent = 0, count = 0;
        std::string rest = bytes(start, n);
        TTF_MeasureUTF8(font, rest.c_str(), width, &extent, &count);
        size_t lo = std::min(n - 1, start + static_cast<size_t>(std::max(count, 0)));
        while (lo > start && !fits(start, trimmedEnd(start, lo))) --lo;
        while (lo + 1 < n && fits(start, trimmedEnd(start, lo + 1))) ++lo;
        // End at the last break opportunity inside it, else break the word where it overflows.
        size_t cut = 0;
        for (size_t k = lo; k > start && !cut; --k)
            if (canBreakBefore(g, k)) cut = k;
        if (!cut) cut = std::max(lo, start + 1);
        lines.push_back(bytes(start, trimmedEnd(start, cut)));
        start = cut;
        while (start < n && isSpace(g[start].cp)) ++start;
    }
    return lines;
}

}  // namespace eng
