/*
 * Measures a laid-out screen or level and returns every problem found as a line of text, so an
 * empty list means that nothing was found. For a screen, a walk over the node tree flattens the
 * visible labels and buttons into items with clipped world boxes, which are then held against the
 * screen, their card, their font and the other items of the same panel. A level map gets a further
 * check that scrolls its layer through its range and puts it back before the remaining checks read
 * live positions. For a level, a flood fill finds the cells the hero can reach, and these are
 * compared with the controls and the pause button. Boxes are in world coordinates, with y growing
 * upwards.
 */
#include "LayoutCheck.h"

#include <SDL_ttf.h>
#include <opencc.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

#include "action/IActionNode.h"
#include "app/StartLayer.h"
#include "config/ConfigRows.h"
#include "engine/app/Director.h"
#include "engine/label/LabelTTF.h"
#include "engine/render/ClippingRegion.h"
#include "engine/render/TextRasterizer.h"
#include "engine/scene/Node.h"
#include "play/OperateMenuNode.h"
#include "play/PassView.h"
#include "play/WalkGrid.h"
#include "screens/GamePausePanel.h"
#include "screens/NotifyLayer.h"
#include "screens/NoviceGuidePanel.h"
#include "screens/OpenWechatTipPanel.h"
#include "screens/PassIconView.h"
#include "screens/PassManageView.h"
#include "screens/RetryTipPanel.h"
#include "screens/SharePanel.h"
#include "screens/ThemeOpening.h"
#include "screens/UILayer.h"
#include "ui/Button.h"
#include "ui/ImageButton.h"
#include "ui/ShadowLabel.h"
#include "ui/StrokeLabel.h"

namespace layout {

namespace {

// Boxes closer than this are not counted as touching: anti-aliased edges and rounding.
constexpr float kSlack = 2;

// Maps all four corners, because a rotated or mirrored node may swap which of them is lowest. The
// result is the upright box around them, so a 10 by 10 square turned by 45 degrees measures about
// 14 by 14.
Box transformed(const eng::Node* node, float x0, float y0, float x1, float y1) {
    const eng::Affine t = node->nodeToWorldTransform();
    const eng::Vec2 c[4] = {t.apply(eng::Vec2(x0, y0)), t.apply(eng::Vec2(x1, y0)),
                            t.apply(eng::Vec2(x0, y1)), t.apply(eng::Vec2(x1, y1))};
    // Starts from a real corner, not from zero, which would stretch each box to the origin.
    Box b{c[0].x, c[0].y, c[0].x, c[0].y};
    for (const eng::Vec2& p : c) {
        b.minX = std::min(b.minX, p.x);
        b.minY = std::min(b.minY, p.y);
        b.maxX = std::max(b.maxX, p.x);
        b.maxY = std::max(b.maxY, p.y);
    }
    return b;
}

// Boxes that do not meet give a result with its minimum past its maximum: x 0 to 10 and 20 to 30
// give 20 to 10. Callers have to test the result before they use it as an area.
Box intersect(const Box& a, const Box& b) {
    return Box{std::max(a.minX, b.minX), std::max(a.minY, b.minY), std::min(a.maxX, b.maxX),
               std::min(a.maxY, b.maxY)};
}

// The shared part must exceed kSlack both ways: x 0 to 100 and 98 to 200 share exactly 2 and do
// not count, while a start at 97 does, if the heights overlap as well.
bool overlaps(const Box& a, const Box& b) {
    Box i = intersect(a, b);
    return i.width() > kSlack && i.height() > kSlack;
}

bool inside(const Box& inner, const Box& outer) {
    return inner.minX >= outer.minX - kSlack && inner.minY >= outer.minY - kSlack &&
           inner.maxX <= outer.maxX + kSlack && inner.maxY <= outer.maxY + kSlack;
}

std::string describe(const Box& b) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "[%.0f,%.0f - %.0f,%.0f]", b.minX, b.minY, b.maxX, b.maxY);
    return buf;
}

// Decodes UTF-8 without rejecting bad input: a byte that cannot start a character counts as one
// code point of its own, and a sequence cut off at the end yields what was read so far. The bytes
// e8 93 9d give 8, then 0x213, then 0x84dd, which is 蓝.
std::vector<uint32_t> codePoints(const std::string& s) {
    std::vector<uint32_t> out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        uint32_t cp = n == 1 ? c : n == 2 ? (c & 0x1f) : n == 3 ? (c & 0x0f) : (c & 0x07);
        // The size test keeps a truncated last character from reading past the end of the string.
        for (int k = 1; k < n && i + k < s.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3f);
        out.push_back(cp);
        i += n;
    }
    return out;
}

// The reverse of codePoints for one character, needed because OpenCC takes text and not code
// points.
std::string utf8(uint32_t cp) {
    std::string s;
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xc0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3f));
    } else if (cp < 0x10000) {
        s += static_cast<char>(0xe0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
        s += static_cast<char>(0x80 | (cp & 0x3f));
    } else {
        s += static_cast<char>(0xf0 | (cp >> 18));
        s += static_cast<char>(0x80 | ((cp >> 12) & 0x3f));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
        s += static_cast<char>(0x80 | (cp & 0x3f));
    }
    return s;
}

// Covers ideographs only. Chinese punctuation such as 《 (U+300A) lies outside these ranges and
// does not make a label Chinese.
bool isHan(uint32_t cp) {
    return (cp >= 0x4e00 && cp <= 0x9fff) || (cp >= 0x3400 && cp <= 0x4dbf) ||
           (cp >= 0xf900 && cp <= 0xfaff) || (cp >= 0x20000 && cp <= 0x2ffff);
}

// A character with a different traditional form: it belongs on simplified screens only.
bool simplifiedOnly(uint32_t cp) {
    // The answers and the converter are kept for the life of the process, so the dictionaries load
    // once and a character is converted only the first time it is met.
    static std::map<uint32_t, bool> known;
    static opencc_t converter = opencc_open("s2t.json");
    auto it = known.find(cp);
    if (it != known.end()) return it->second;
    bool only = false;
    // opencc_open reports failure with -1, not null. Without a converter no character counts as
    // simplified-only.
    if (converter != reinterpret_cast<opencc_t>(-1)) {
        const std::string in = utf8(cp);
        char* out = opencc_convert_utf8(converter, in.c_str(), in.size());
        // 蓝 becomes 藍, so it is simplified-only; 我 stays as it is and may appear on both kinds of
        // screen.
        only = out && in != out;
        opencc_convert_utf8_free(out);
    }
    known[cp] = only;
    return only;
}

// One drawn label or button as the walk found it. The box is a snapshot, but the node pointers are
// borrowed from the tree, which must outlive the items.
struct Item {
    enum Kind { kLabel, kButton } kind;
    const eng::Node* node;
    std::string text;  // labels
    std::string font;
    float fontSize = 0;
    Box box;                 // what is drawn, clipped
    bool scrolled;           // on a layer that scrolls: may run off the screen
    const eng::Node* group;  // the panel or screen it is part of
    const eng::Node* card;   // the card that holds it, or null
};

// The panel or screen a node opens: items are compared only within one.
bool isGroup(const eng::Node* n) {
    // A new panel or screen class has to be added here; until then its items fall into the group
    // around it and are compared with what lies beneath the panel.
    return dynamic_cast<const IActionNode*>(n) || dynamic_cast<const GamePausePanel*>(n) ||
           dynamic_cast<const OpenWechatTipPanel*>(n) || dynamic_cast<const NoviceGuidePanel*>(n) ||
           dynamic_cast<const RetryTipPanel*>(n) || dynamic_cast<const SharePanel*>(n) ||
           dynamic_cast<const NotifyLayer*>(n) || dynamic_cast<const UILayer*>(n) ||
           dynamic_cast<const StartLayer*>(n) || dynamic_cast<const PassManageView*>(n) ||
           dynamic_cast<const PassView*>(n);
}

// Groups of other classes give null, and their items are then not held to any card.
const eng::Node* cardOf(const eng::Node* group) {
    const eng::Node* card = nullptr;
    if (auto* p = dynamic_cast<const IActionNode*>(group)) card = p->getContent();
    if (auto* p = dynamic_cast<const SharePanel*>(group)) card = p->getCard();
    if (auto* p = dynamic_cast<const RetryTipPanel*>(group)) card = p->getCard();
    if (auto* p = dynamic_cast<const NoviceGuidePanel*>(group)) card = p->getCard();
    return card;
}

// The card's drawn area: its own size, or when it has none, its largest picture.
Box cardBox(const eng::Node* card) {
    if (card->getContentSize().width > 0 && card->getContentSize().height > 0) return worldBox(card);
    Box best;
    // Only direct children are measured. A card with neither size nor children yields the default
    // Box, which checkScreen tests with empty() before using it.
    for (const eng::Node* c : card->getChildren()) {
        Box b = worldBox(c);
        if (b.width() * b.height() > best.width() * best.height()) best = b;
    }
    return best;
}

// Where the text of a label is drawn: for a boxed label only the lines, not the whole box.
Box labelTextBox(const eng::LabelTTF* label, bool* cut) {
    const eng::Size size = label->getContentSize();
    const eng::Size dim = label->getDimensions();
    *cut = false;
    // Without a box width there are no lines to place in a box, so the node's own box serves.
    if (dim.width <= 0) return worldBox(label);
    eng::TextRasterizer& tr = eng::TextRasterizer::getInstance();
    TTF_Font* font = tr.fontFor(label->getFontName(), label->getFontSize());
    if (!font) return worldBox(label);
    eng::TextStyle style;
    style.font = label->getFontName();
    style.size = label->getFontSize();
    style.boxWidth = dim.width;
    style.boxHeight = dim.height;
    style.align = label->getHorizontalAlignment();
    // Breaks the lines with the rasterizer's own layout, so the count matches the font and box
    // settings copied into the style above.
    std::vector<std::string> lines = tr.layoutLines(label->getString(), style);
    const float skip = static_cast<float>(TTF_FontLineSkip(font));
    // Starts inside out, so the first line with a width sets both ends. When every line is blank,
    // maxX stays at or below minX and an empty box is returned.
    float minX = dim.width, maxX = 0;
    for (const std::string& l : lines) {
        float w = static_cast<float>(tr.measureWidth(l, style.font, style.size));
        if (w <= 0) continue;
        // In a box 200 wide, a line of 80 starts at 60 when centred, at 120 when set right and at
        // 0 otherwise.
        float x = style.align == eng::TextAlign::Center  ? (dim.width - w) / 2
                  : style.align == eng::TextAlign::Right ? dim.width - w
                                                         : 0;
        minX = std::min(minX, x);
        maxX = std::max(maxX, x + w);
    }
    if (maxX <= minX) return Box{};
    // Every line but the last takes one line skip, and the last its full height: three lines with
    // a skip of 24 and a height of 22 need 70. In a box 50 high that is more than 52, so the text
    // is cut and only 50 are shown.
    float needed = lines.empty() ? 0 : (lines.size() - 1) * skip + static_cast<float>(TTF_FontHeight(font));
    float shown = needed;
    if (dim.height > 0) {
        *cut = needed > dim.height + kSlack;
        shown = std::min(needed, dim.height);
    }
    // Lines hang from the top of the node, so the shown height is taken off size.height downwards.
    return transformed(label, minX, size.height - shown, maxX, size.height);
}

// Walks the tree depth first. What a node inherits (clip, scrolling, group, card) travels as
// arguments, so a change made for one branch does not leak into its siblings; the results gather
// in the two public vectors.
class Collector {
public:
    explicit Collector(const eng::Node* mapLayer) : m_mapLayer(mapLayer) {}
    std::vector<Item> items;
    std::vector<std::string> problems;

    void visit(const eng::Node* n, const Box* clip, bool scrolled, const eng::Node* group,
               const eng::Node* card, bool underShadow) {
        // A hidden node hides its whole subtree, so the walk ends here.
        if (!n->isVisible()) return;
        // Set before anything is added, so a panel inside another one starts its own group and
        // loses the outer card, even when it has no card itself.
        if (isGroup(n)) {
            group = n;
            card = cardOf(n);
        }
        if (n == m_mapLayer) scrolled = true;
        // Lives in this call's frame while the children hold a pointer to it; the recursion below
        // is over before the frame goes. Nested clips shrink to their common part.
        Box clipBox;
        if (auto* c = dynamic_cast<const eng::ClippingNode*>(n); c && c->isClippingEnabled()) {
            clipBox = worldBox(c);
            if (clip) clipBox = intersect(clipBox, *clip);
            clip = &clipBox;
        }
        if (auto* s = dynamic_cast<const ui::StrokeLabel*>(n)) {
            add(Item{Item::kLabel, n, s->getString(), s->getFontName(), s->getFontSize(), worldBox(n),
                     scrolled, group, card},
                clip, n->getOpacity());
            // Stops at the label, so that nodes it may be built from are not collected as further
            // labels lying over it.
            return;
        }
        if (auto* s = dynamic_cast<const ui::ShadowLabel*>(n)) {
            // Only the text counts: the shadow under it is part of the same label.
            if (eng::LabelTTF* text = s->getTextLabel()) addLabel(text, clip, scrolled, group, card);
            return;
        }
        if (auto* l = dynamic_cast<const eng::LabelTTF*>(n); l && !underShadow) {
            addLabel(l, clip, scrolled, group, card);
        }
        // Passed as fully opaque, so a faded button still counts. The walk goes on into its
        // children, which makes the caption an item of its own.
        if (dynamic_cast<const ui::Button*>(n) || dynamic_cast<const ImageButton*>(n)) {
            add(Item{Item::kButton, n, "", "", 0, worldBox(n), scrolled, group, card}, clip, 255);
        }
        for (const eng::Node* c : n->getChildren()) visit(c, clip, scrolled, group, card, false);
    }

private:
    void addLabel(const eng::LabelTTF* l, const Box* clip, bool scrolled, const eng::Node* group,
                  const eng::Node* card) {
        // The text inside a ShadowLabel arrives here without passing the visibility test in visit,
        // so it is tested again.
        if (!l->isVisible() || l->getString().empty()) return;
        bool cut = false;
        Box box = labelTextBox(l, &cut);
        if (cut) problems.push_back("text cut by its box: \"" + l->getString() + "\"");
        add(Item{Item::kLabel, l, l->getString(), l->getFontName(), l->getFontSize(), box, scrolled, group,
                 card},
            clip, l->getOpacity());
    }
    void add(Item item, const Box* clip, int opacity) {
        // Only the node's own opacity is looked at, not that of its parents.
        if (opacity == 0 || item.box.empty()) return;
        if (item.kind == Item::kLabel && item.text.find_first_not_of(" \n") == std::string::npos) return;
        if (clip) {
            // Keeps just the part inside the clip, so a row half scrolled out of a list is judged
            // by what shows, and one wholly outside is dropped.
            item.box = intersect(item.box, *clip);
            if (item.box.empty()) return;
        }
        items.push_back(std::move(item));
    }
    const eng::Node* m_mapLayer;
};

// Starts at the parent, so a node is not its own ancestor; a null node has none.
bool isAncestor(const eng::Node* a, const eng::Node* n) {
    for (const eng::Node* p = n ? n->getParent() : nullptr; p; p = p->getParent())
        if (p == a) return true;
    return false;
}

// The button a node is or belongs to (its caption), or null.
const eng::Node* buttonOf(const eng::Node* n) {
    for (; n; n = n->getParent())
        if (dynamic_cast<const ui::Button*>(n) || dynamic_cast<const ImageButton*>(n)) return n;
    return nullptr;
}

std::string name(const Item& i) {
    return i.kind == Item::kLabel ? "label \"" + i.text + "\"" : "button";
}

void checkText(const Item& i, const std::string& lang, std::vector<std::string>& out) {
    // The fallback size only serves to open the font, since which glyphs it has does not depend on
    // the size.
    TTF_Font* font = eng::TextRasterizer::getInstance().fontFor(i.font, i.fontSize > 0 ? i.fontSize : 20);
    // A set, so a character that appears five times in one label is reported once.
    std::set<uint32_t> missing;
    bool han = false, simplified = false;
    for (uint32_t cp : codePoints(i.text)) {
        if (cp == '\n' || cp == ' ') continue;
        if (font && !TTF_GlyphIsProvided32(font, cp)) missing.insert(cp);
        if (isHan(cp)) {
            han = true;
            simplified = simplified || simplifiedOnly(cp);
        }
    }
    for (uint32_t cp : missing) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "U+%04X", cp);
        out.push_back(name(i) + ": the font has no glyph " + buf);
    }
    // Other languages, simplified Chinese among them, get the glyph test alone.
    if (lang == "en" && han) out.push_back(name(i) + ": Chinese on an English screen");
    if (lang == "zh-Hant" && simplified)
        out.push_back(name(i) + ": simplified-only characters on a traditional screen");
}

// An empty box is neutral here; otherwise its coordinates would pull the union towards a place
// where nothing is drawn.
Box unite(const Box& a, const Box& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return Box{std::min(a.minX, b.minX), std::min(a.minY, b.minY), std::max(a.maxX, b.maxX),
               std::max(a.maxY, b.maxY)};
}

// A node and everything shown under it.
Box shownBox(const eng::Node* n) {
    // A node without a size adds nothing itself, but its visible children still count.
    Box b = n->getContentSize().width > 0 && n->getContentSize().height > 0 ? worldBox(n) : Box{};
    for (const eng::Node* c : n->getChildren())
        if (c->isVisible()) b = unite(b, shownBox(c));
    return b;
}

const UILayer* topBarIn(const eng::Node* root) {
    if (auto* bar = dynamic_cast<const UILayer*>(root)) return bar;
    for (const eng::Node* c : root->getChildren())
        if (const UILayer* bar = topBarIn(c)) return bar;
    return nullptr;
}

// The buttons that stay put while the map scrolls under them: the map's own and the top bar's,
// each with its caption.
void collectFixedButtons(const eng::Node* n, const eng::Node* mapLayer, std::vector<Box>& out) {
    // The map layer is left out with all its children, because the buttons on it move with the map
    // and are not fixed.
    if (!n->isVisible() || n == mapLayer) return;
    if (auto* b = dynamic_cast<const ui::Button*>(n)) {
        Box box = worldBox(b);
        // A caption may be wider than its button, so the two are joined before the box is stored.
        if (const eng::Node* caption = b->getLabelNode(); caption && caption->isVisible())
            box = unite(box, worldBox(caption));
        out.push_back(box);
        return;
    }
    for (const eng::Node* c : n->getChildren()) collectFixedButtons(c, mapLayer, out);
}

// The level map. Its open part lies between the wood with its buttons and the top bar's boxes
// with the star total. A cloud's card on the screen must lie wholly in it, where it can be read
// and its button pressed; and no fixed button may cover a level icon (its number and stars
// included) there at any scroll the map can take: every one is tried and the map put back.
void checkMap(PassManageView& map, const eng::Node* root, std::vector<std::string>& out) {
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    // Begins with the whole screen as the open part; each element that exists narrows it, and a
    // missing one leaves its side as it was.
    float barBottom = win.height, woodTop = 0;
    if (const eng::Node* stars = map.getChildByTag(PassManageView::kStarsTag))
        barBottom = std::min(barBottom, worldBox(stars).minY);
    const UILayer* bar = topBarIn(root);
    if (bar && bar->isVisible())
        for (const eng::Node* box : {bar->getCoinsIcon(), bar->getStonesIcon()})
            if (box) barBottom = std::min(barBottom, worldBox(box).minY);
    if (const eng::Node* wood = map.getChildByTag(PassManageView::kWoodTag)) woodTop = worldBox(wood).maxY;
    for (int tag : {PassManageView::kBackTag, PassManageView::kShopTag, PassManageView::kSetTag})
        if (const eng::Node* b = map.getChildByTag(tag)) woodTop = std::max(woodTop, worldBox(b).maxY);

    for (int theme = 2; theme <= 4; ++theme) {
        const eng::Node* cloud = map.getCloud(theme);
        // A theme without a cloud node has no card to check.
        if (!cloud) continue;
        const eng::Rect& c = PassManageView::kCloudCard;
        // kCloudCard is in the cloud's own coordinates, so it goes through the cloud's transform.
        Box card = transformed(cloud, c.getMinX(), c.getMinY(), c.getMaxX(), c.getMaxY());
        // The unlock button and the requirement row may reach past the card, yet both must be
        // readable, so they enlarge the area to be checked.
        for (int tag : {ThemeOpening::forTheme(theme)->unlockTag, PassManageView::kRequireRowTag})
            if (const eng::Node* part = cloud->getChildByTag(tag)) card = unite(card, shownBox(part));
        // A cloud wholly above or below the screen is not judged; one that shows even a little
        // must lie fully in the open part.
        if (card.maxY <= 0 || card.minY >= win.height) continue;
        char buf[160];
        if (card.maxY > barBottom + kSlack) {
            std::snprintf(buf, sizeof buf, "the card of cloud %d %s is under the top bar (from y %.0f)",
                          theme, describe(card).c_str(), barBottom);
            out.push_back(buf);
        }
        if (card.minY < woodTop - kSlack) {
            std::snprintf(buf, sizeof buf, "the card of cloud %d %s is under the wood (up to y %.0f)", theme,
                          describe(card).c_str(), woodTop);
            out.push_back(buf);
        }
    }

    std::vector<Box> buttons;
    eng::Node* layer = map.getMapLayer();
    collectFixedButtons(&map, layer, buttons);
    if (bar && bar->isVisible()) collectFixedButtons(bar, layer, buttons);
    const Box open{0, woodTop, win.width, barBottom};
    const float home = layer->getPositionY();
    // The layer moves between this value and 0: a view 1136 high with a layer of 5000 gives -3864.
    // A layer shorter than the view gives 0, and then only home and 0 are tried.
    const float lowest = std::min(0.f, map.getContentSize().height - layer->getContentSize().height);
    // Per button the levels it covers, and where the map was when it first did.
    std::vector<std::set<int>> covered(buttons.size());
    std::vector<float> firstAt(buttons.size());
    // Icons are taller than the step, so no overlap slips between two tries; the map's own
    // place comes first.
    std::vector<float> tries = {home};
    // Steps up from the lowest place and stops short of 0, which is added by itself because the
    // steps need not land on it.
    for (float y = lowest; y < 0; y += 24) tries.push_back(y);
    tries.push_back(0);
    for (float y : tries) {
        layer->setPositionY(y);
        for (const PassIconView* icon : map.getIcons()) {
            // Cut to the open part first, so an icon already hidden behind the bar or the wood is
            // not reported as covered by a button there.
            const Box shown = intersect(shownBox(icon), open);
            if (shown.empty()) continue;
            for (size_t b = 0; b < buttons.size(); ++b) {
                if (!overlaps(buttons[b], shown)) continue;
                // Home is tried first, so when the button covers something as the screen is shown,
                // the message gives that very position.
                if (covered[b].empty()) firstAt[b] = y;
                covered[b].insert(icon->getPassId());
            }
        }
    }
    // Has to happen before returning: checkScreen still reads live card and button boxes after
    // this call, and they would be off by the last scroll.
    layer->setPositionY(home);
    for (size_t b = 0; b < buttons.size(); ++b) {
        if (covered[b].empty()) continue;
        std::string levels;
        for (int id : covered[b]) levels += (levels.empty() ? "" : ", ") + std::to_string(id);
        char buf[96];
        std::snprintf(buf, sizeof buf, " as the map scrolls (first with the map at y %.0f, shown at %.0f)",
                      firstAt[b], home);
        out.push_back("button " + describe(buttons[b]) + " covers the icons of levels " + levels + buf);
    }
}

}  // namespace

Box worldBox(const eng::Node* node) {
    const eng::Size s = node->getContentSize();
    return transformed(node, 0, 0, s.width, s.height);
}

std::vector<std::string> checkScreen(eng::Node* root, const std::string& lang) {
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    const Box screen{0, 0, win.width, win.height};
    const eng::Node* mapLayer = nullptr;
    PassManageView* mapView = dynamic_cast<PassManageView*>(root);
    // The map may be the root itself or a direct child of it; deeper ones are not looked for.
    for (eng::Node* c : root->getChildren())
        if (auto* map = dynamic_cast<PassManageView*>(c)) mapView = map;
    if (mapView) mapLayer = mapView->getMapLayer();
    Collector col(mapLayer);
    // The root serves as the group of everything outside a panel, so those items are compared with
    // each other as well.
    col.visit(root, nullptr, false, root, nullptr, false);
    std::vector<std::string> out = col.problems;
    if (mapLayer) checkMap(*mapView, root, out);
    const std::vector<Item>& items = col.items;
    for (const Item& i : items) {
        // A scrolling item may run off the edge. It is skipped when wholly out of sight, but
        // checked for its card and text as soon as part of it shows.
        if (i.scrolled && !overlaps(i.box, screen)) continue;  // scrolled away: not shown
        if (!i.scrolled && !inside(i.box, screen))
            out.push_back(name(i) + " runs off the screen " + describe(i.box));
        if (i.card) {
            Box card = cardBox(i.card);
            // A corner button (a close cross, the free-coins badge, a dialog's OK in the rim) may
            // overhang its card by up to half its own size, its caption with it; the screen check
            // above still holds it inside the screen.
            if (const eng::Node* b = buttonOf(i.node); b && !card.empty()) {
                // Measured from the button even when the item is its caption, so both get the same
                // allowance: a button 60 wide lets a card from 100 to 500 reach from 70 to 530.
                const Box own = worldBox(b);
                card.minX -= own.width() / 2;
                card.maxX += own.width() / 2;
                card.minY -= own.height() / 2;
                card.maxY += own.height() / 2;
            }
            if (!card.empty() && !inside(i.box, card))
                out.push_back(name(i) + " sticks out of its card " + describe(i.box) + " card " +
                              describe(card));
        }
        if (i.kind == Item::kLabel) checkText(i, lang, out);
    }
    for (size_t a = 0; a < items.size(); ++a) {
        const Item& i = items[a];
        if (i.kind != Item::kLabel || !overlaps(i.box, screen)) continue;
        // Runs over all items, not just the later ones, so a label over a button is found
        // whichever of the two was collected first. Two buttons are not compared with each other.
        for (size_t b = 0; b < items.size(); ++b) {
            const Item& j = items[b];
            if (a == b || j.group != i.group || !overlaps(j.box, screen)) continue;
            // A caption and the button that holds it, or any other parent and child, are meant to
            // lie on each other.
            if (isAncestor(i.node, j.node) || isAncestor(j.node, i.node)) continue;
            if (j.kind == Item::kLabel) {
                // Leading above and below the letters is not part of what shows.
                Box ti = i.box, tj = j.box;
                // Takes 12 percent of the font size off the top and bottom: at size 50 the boxes 0
                // to 60 and 56 to 116 become 6 to 54 and 62 to 110, which no longer meet.
                float pi = i.fontSize * 0.12f, pj = j.fontSize * 0.12f;
                ti.minY += pi;
                ti.maxY -= pi;
                tj.minY += pj;
                tj.maxY -= pj;
                // Label pairs come up twice, once from each side; the index test reports them
                // once.
                if (b > a && overlaps(ti, tj))
                    out.push_back(name(i) + " overlaps " + name(j) + " " + describe(intersect(i.box, j.box)));
            } else if (overlaps(i.box, j.box) && !inside(i.box, j.box)) {
                // A label wholly on a button is its caption; one half over it covers it.
                out.push_back(name(i) + " lies over a button it does not belong to " + describe(i.box) +
                              " button " + describe(j.box));
            }
        }
    }
    // Sorting brings equal messages together for unique and makes the result independent of the
    // order of the walk.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

// A flood fill over the walk grid in the four directions, without diagonals, so walkable cells cut
// off from the start are left out. The boxes come back in the order visited, not by row.
std::vector<Box> reachableCellBoxes(const PassView& view, int startCol, int startRow) {
    const WalkGrid& walk = view.getWalkGrid();
    const MapMetrics& m = view.getMetrics();
    std::vector<char> seen(static_cast<size_t>(walk.width() * walk.height()), 0);
    // From column 3 and row 10 the fill begins at columns 3 and 4 in rows 13 and 14; those that
    // are not walkable drop out in the loop.
    std::vector<std::pair<int, int>> todo;
    // The hero starts on the corner of its cell, the one to the right and the two above.
    for (int dc = 0; dc <= 1; ++dc)
        for (int dr = 0; dr <= 1; ++dr) todo.emplace_back(startCol + dc, startRow + 4 - dr);
    std::vector<Box> boxes;
    while (!todo.empty()) {
        auto [c, r] = todo.back();
        todo.pop_back();
        // Neighbours are pushed without a bounds check, so this test has to come before the index
        // into seen and relies on cells outside the grid being refused.
        if (!walk.isWalkableCell(c, r)) continue;
        char& s = seen[static_cast<size_t>(r * walk.width() + c)];
        // A cell can be pushed by several neighbours before its turn; the flag lets it produce one
        // box only.
        if (s) continue;
        s = 1;
        // Rows count down from the top of the map: with H 960 and th 20, row 3 reaches from y 880
        // to 900.
        float x0 = c * m.tw, y1 = m.H - r * m.th;
        boxes.push_back(transformed(view.getMap(), x0, y1 - m.th, x0 + m.tw, y1));
        todo.emplace_back(c + 1, r);
        todo.emplace_back(c - 1, r);
        todo.emplace_back(c, r + 1);
        todo.emplace_back(c, r - 1);
    }
    return boxes;
}

std::vector<std::string> checkLevel(const PassView& view, int startCol, int startRow) {
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    // The highest edge among all the control buttons sets the limit over the full width, also
    // where there is no button below a cell.
    float controlsTop = 0;
    for (eng::Sprite* b : view.getControls()->getButtons())
        controlsTop = std::max(controlsTop, worldBox(b).maxY);
    float barBottom = win.height;
    // The pause button stands for the top bar; without one the limit is the top of the screen.
    if (view.getPauseButton()) barBottom = std::min(barBottom, worldBox(view.getPauseButton()).minY);
    int under = 0, above = 0, off = 0;
    float lowest = win.height, highest = 0;
    for (const Box& b : reachableCellBoxes(view, startCol, startRow)) {
        // Half a point absorbs rounding from the transform. One cell may count in more than one of
        // the three totals, for example when it is both under the controls and off the screen.
        if (b.minY < controlsTop - 0.5f) ++under;
        if (b.maxY > barBottom + 0.5f) ++above;
        if (b.minX < -0.5f || b.maxX > win.width + 0.5f || b.minY < -0.5f || b.maxY > win.height + 0.5f)
            ++off;
        lowest = std::min(lowest, b.minY);
        highest = std::max(highest, b.maxY);
    }
    std::vector<std::string> out;
    char buf[200];
    // Each kind of problem gives a single line with its count and the worst position, not a line
    // per cell.
    if (under) {
        std::snprintf(buf, sizeof buf,
                      "%d reachable cells under the controls (lowest at y %.0f, controls reach %.0f)", under,
                      lowest, controlsTop);
        out.push_back(buf);
    }
    if (above) {
        std::snprintf(buf, sizeof buf,
                      "%d reachable cells under the top bar (highest at y %.0f, bar from %.0f)", above,
                      highest, barBottom);
        out.push_back(buf);
    }
    if (off) {
        std::snprintf(buf, sizeof buf, "%d reachable cells off the screen", off);
        out.push_back(buf);
    }
    return out;
}

}  // namespace layout
