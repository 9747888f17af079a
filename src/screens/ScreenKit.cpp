/*
 * Builds the labels, pictures and buttons that the map and the panels lay out, and tracks what a
 * panel holds while it is on stage. Pictures come through image(), which button() and
 * localizedImage() rely on for a usable node, while the label and button builders can return null,
 * so callers check those. Scene access goes through mainScene(), whose null result the notice,
 * view and modal code handles. ModalClaim joins a TouchClaim and a ModalMark, each keeping a flag
 * so that repeated enter or leave calls change nothing.
 */
#include "screens/ScreenKit.h"

#include "app/MainScene.h"
#include "config/LocalizedText.h"
#include "config/SystemUtil.h"
#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/label/LabelTTF.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextRasterizer.h"
#include "play/PassView.h"
#include "ui/Button.h"
#include "ui/ShadowLabel.h"
#include "ui/StrokeLabel.h"

namespace screens {

eng::Size winSize() {
    return eng::Director::getInstance()->getWinSize();
}

MainScene* mainScene() {
    return MainScene::s_theScene;
}

void notice(const std::string& text, const eng::Color3B& color) {
    if (MainScene* scene = mainScene())
        scene->addNotifyMessage(text, color);
    else
        eng::logLine("notice without a main scene: %s", text.c_str());
}

PassView* currentPassView() {
    MainScene* scene = mainScene();
    // A missing scene, an empty current view and a view of another type all end as null here, so
    // one check covers the three cases.
    auto* view = scene ? dynamic_cast<PassView*>(scene->m_currentView) : nullptr;
    if (!view) eng::logLine("screens: the current view is no level view");
    return view;
}

eng::Node* image(const std::string& path) {
    // An empty path skips the load and falls through to the same log line and empty node as a
    // failed one.
    if (!path.empty())
        if (eng::Sprite* s = eng::Sprite::create(path)) return s;
    eng::logLine("screens: missing image \"%s\"", path.c_str());
    return eng::Node::create();
}

eng::Node* localizedImage(const char* key) {
    return image(getSpritePathByKey(key));
}

ui::Button* button(const std::string& normal, const std::string& pressed, int touchPriority) {
    ui::Button* b = ui::Button::create(image(normal), pressed.empty() ? nullptr : image(pressed), nullptr);
    if (!b) return nullptr;
    b->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    b->setTouchPriority(touchPriority);
    return b;
}

void setStrokeCaption(ui::Button* button, const char* text, float size) {
    if (!button) return;
    ui::StrokeLabel* label = strokeLabel(text, size, eng::Color3B(100, 60, 33), eng::Color3B::white(), 2);
    if (!label) return;
    // The position is set after the label is attached, so this placement on the bottom edge is the
    // one that stands.
    button->setLabel(label);
    label->setAnchorPoint(eng::Vec2(0.5f, 0));
    label->setPosition(button->getContentSize().width / 2, 0);
}

ui::StrokeLabel* strokeLabel(const char* text, float size, const eng::Color3B& color,
                             const eng::Color3B& strokeColor, float strokeSize) {
    return ui::StrokeLabel::create(text, systemUtil::getFontName().c_str(), size, color, strokeColor,
                                   strokeSize);
}

ui::ShadowLabel* shadowLabel(const char* text, float size, const eng::Color3B& color,
                             const eng::Color3B& shadowColor, float shadowSize, float shadowOpacity,
                             int direction) {
    return ui::ShadowLabel::create(text, systemUtil::getFontName().c_str(), size, color, shadowColor,
                                   shadowSize, shadowOpacity, direction);
}

namespace {
// Characters of a line, spaces aside.
int visibleChars(const std::string& line) {
    int n = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a three-byte character
    // counts once, by its lead byte.
    for (unsigned char c : line) n += (c & 0xc0) != 0x80 && c != ' ';
    return n;
}
}  // namespace

eng::LabelTTF* wrappedLabel(const std::string& text, float size, const eng::Color3B& color, float maxWidth,
                            float maxHeight, bool leftAligned) {
    eng::TextRasterizer& tr = eng::TextRasterizer::getInstance();
    eng::TextStyle style;
    style.font = systemUtil::getFontName();
    style.size = size;
    style.boxWidth = maxWidth;
    style.align = leftAligned ? eng::TextAlign::Left : eng::TextAlign::Center;
    // The line count at full width is the reference that narrowing must keep; a text of one line
    // skips the loop.
    const size_t lines = tr.layoutLines(text, style).size();
    // The first pass tries the full width itself, then each pass takes off half a font size. With
    // maxWidth 300 and size 20 the widths are 300, 290 and so on down to 190, as 180 is no longer
    // above the 60 percent limit.
    for (float w = maxWidth; lines > 1 && w > 0.6f * maxWidth; w -= size / 2) {
        style.boxWidth = w;
        std::vector<std::string> at = tr.layoutLines(text, style);
        if (at.size() != lines) {
            style.boxWidth = maxWidth;  // narrower only pushes a word or two onto a new line
            break;
        }
        if (visibleChars(at.back()) > 1) {
            style.boxWidth = w;
            break;
        }
        // Falls back to full width, so that running out of widths does not leave the last rejected
        // one in the style.
        style.boxWidth = maxWidth;
    }
    eng::LabelTTF* label =
        eng::LabelTTF::create(text, style.font, size, eng::Size(style.boxWidth, 0), style.align);
    if (!label) return nullptr;
    label->setColor(color);
    const float h = label->getContentSize().height;
    // Scaling shrinks the width along with the height: a label 80 high with maxHeight 60 is drawn
    // at 0.75. A maxHeight of 0 or less sets no limit.
    if (maxHeight > 0 && h > maxHeight) label->setScale(maxHeight / h);
    return label;
}

// Replaces whatever scale the node had, including one set by wrappedLabel. A node 200 wide in a
// room of 150 gets 0.75; a room of 0 or less gives 1.
void fitWidth(eng::Node* node, float room) {
    if (!node) return;
    const float wide = node->getContentSize().width;
    node->setScale(room > 0 && wide > room ? room / wide : 1.0f);
}

eng::LabelTTF* plainLabel(const std::string& text, float size, const eng::Color3B& color,
                          const eng::Size& box, bool leftAligned) {
    const std::string font = systemUtil::getFontName();
    eng::LabelTTF* label =
        box.width > 0 && box.height > 0
            ? eng::LabelTTF::create(text, font, size, box,
                                    leftAligned ? eng::TextAlign::Left : eng::TextAlign::Center)
            : eng::LabelTTF::create(text, font, size);
    if (label) label->setColor(color);
    return label;
}

// Walks the format once: "%d/%d%%" with 3 and 10 gives "3/10%". A "%d" with no number left
// disappears, surplus numbers are ignored, other sequences such as "%s" are copied as they stand,
// and a null format gives an empty string.
std::string formatInts(const char* format, std::initializer_list<int> numbers) {
    std::string out;
    auto next = numbers.begin();
    for (const char* p = format ? format : ""; *p; ++p) {
        if (p[0] == '%' && p[1] == 'd') {
            if (next != numbers.end()) out += std::to_string(*next++);
            ++p;
        } else if (p[0] == '%' && p[1] == '%') {
            out += '%';
            ++p;
        } else {
            out += *p;
        }
    }
    return out;
}

std::string textWithInts(const char* key, std::initializer_list<int> numbers) {
    return formatInts(getTextByKey(key), numbers);
}

bool touchInside(const eng::Node* node, const eng::Vec2& worldPoint) {
    if (!node || !node->getParent()) return false;
    // The bounding box is in the parent's coordinates, so the world point is converted into the
    // parent's space and not the node's own; a node without a parent therefore counts as not hit.
    return node->boundingBox().containsPoint(node->getParent()->convertToNodeSpace(worldPoint));
}

}  // namespace screens

namespace screens {

void ModalMark::enter() {
    if (m_counted) return;
    if (MainScene* scene = mainScene()) {
        ++scene->m_modalPanelCount;
        // Set only when the count was really raised; a panel entered without a main scene stays
        // uncounted, and leave() then lowers nothing.
        m_counted = true;
    }
}

void ModalMark::leave() {
    if (!m_counted) return;
    m_counted = false;
    if (MainScene* scene = mainScene()) --scene->m_modalPanelCount;
}

bool TouchClaim::claim(eng::TargetedTouchDelegate* panel, int touchPriority) {
    if (m_claimed) return false;
    eng::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(panel, touchPriority, true, true);
    m_claimed = true;
    return true;
}

// Only the flag is stored, not the delegate, so the caller must pass the same panel that it gave
// to claim().
bool TouchClaim::release(eng::TargetedTouchDelegate* panel) {
    if (!m_claimed) return false;
    eng::Director::getInstance()->getTouchDispatcher()->removeDelegate(panel);
    m_claimed = false;
    return true;
}

void ModalClaim::enter(eng::TargetedTouchDelegate* panel, int touchPriority) {
    m_touches.claim(panel, touchPriority);
    m_modal.enter();
}

void ModalClaim::leave(eng::TargetedTouchDelegate* panel) {
    m_touches.release(panel);
    m_modal.leave();
}

}  // namespace screens
