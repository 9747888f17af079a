/*
 * Turns a tagged string into a row of hidden labels and uncovers them one by one on a timer.
 * init() loads the special texts, splits the string with tokenize(), makes a label per token and
 * places the labels in lines under one body node. m_labels keeps them in reading order and
 * m_nextHidden divides shown from hidden, so the timer and showAllText() advance the same index.
 * The timer runs only between onEnter() and onExit().
 */
#include "screens/ScreenRollTextNode.h"

#include <cctype>
#include <cstring>

#include "config/ConfigLists.h"
#include "config/ConfigRows.h"
#include "config/SystemUtil.h"
#include "engine/action/Fade.h"
#include "ui/ShadowLabel.h"

namespace {

struct TagColor {
    const char* tag;
    eng::Color3B color;
};
const TagColor kTags[] = {
    {"#ra", eng::Color3B(255, 0, 0)},   {"#rb", eng::Color3B(255, 0, 252)},
    {"#ga", eng::Color3B(24, 255, 0)},  {"#ba", eng::Color3B(0, 156, 255)},
    {"#bk", eng::Color3B(0, 0, 0)},     {"#wa", eng::Color3B(255, 255, 255)},
    {"#ya", eng::Color3B(255, 228, 0)}, {"#oa", eng::Color3B(255, 150, 0)},
    {"#pa", eng::Color3B(255, 0, 252)}, {"#yc", eng::Color3B(140, 70, 18)},
};
// Every entry of kTags must have this length, since tokenize() steps over a tag by this many
// bytes.
constexpr size_t kTagLength = 3;

bool isPlainAscii(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == ' ' ||
           c == '\t';
}

// The length of the UTF-8 character starting with c; a stray byte stands alone.
size_t utf8Length(unsigned char c) {
    if (c < 0x80) return 1;
    if ((c & 0xE0) == 0xC0) return 2;
    if ((c & 0xF0) == 0xE0) return 3;
    if ((c & 0xF8) == 0xF0) return 4;
    return 1;
}

}  // namespace

ScreenRollTextNode* ScreenRollTextNode::create(const std::string& text, int charsPerLine, float fontSize,
                                               float lineSpacing) {
    auto* node = new ScreenRollTextNode();
    if (!node->init(text, charsPerLine, fontSize, lineSpacing)) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

eng::Color3B ScreenRollTextNode::parseColor(const std::string& tag) {
    for (const auto& t : kTags)
        if (tag == t.tag) return t.color;
    return eng::Color3B::white();
}

eng::Color3B ScreenRollTextNode::getNextColor(const std::string& text) {
    size_t at = text.find('#');
    if (at == std::string::npos) return eng::Color3B::white();
    // A tag cut off by the end of the text gives a shorter string, which matches no entry and so
    // yields white.
    return parseColor(text.substr(at, kTagLength));
}

bool ScreenRollTextNode::isSpecialText(const std::string& text) const {
    for (const auto& s : m_specialTexts)
        if (s == text) return true;
    return false;
}

std::vector<ScreenRollTextNode::Token> ScreenRollTextNode::tokenize(const std::string& text) const {
    std::vector<Token> tokens;
    // A tag colours what precedes it, so the colour is found by looking ahead: in "ab#racd", a and
    // b are red, c and d white.
    eng::Color3B color = getNextColor(text);
    size_t i = 0;
    while (i < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '#') {
            // Any '#' is dropped together with the two bytes after it, known tag or not, so a text
            // cannot display that character.
            i += kTagLength;
            // A cut-off tag can push i past the end, where substr would throw; the size test
            // avoids that.
            color = getNextColor(i < text.size() ? text.substr(i) : std::string());
            continue;
        }
        size_t len = isPlainAscii(c) ? 1 : utf8Length(c);
        if (len != 1 && i + 2 <= text.size() && isSpecialText(text.substr(i, 2))) len = 2;
        // Keeps a character truncated at the end of the text from reaching beyond it.
        len = std::min(len, text.size() - i);
        tokens.push_back({text.substr(i, len), color});
        i += len;
    }
    return tokens;
}

bool ScreenRollTextNode::init(const std::string& text, int charsPerLine, float fontSize, float lineSpacing) {
    m_charsPerLine = charsPerLine;
    m_fontSize = fontSize;
    m_lineSpacing = lineSpacing;
    // Must come before tokenize(), which consults m_specialTexts.
    for (int id : specialText_cfg::getAllSpecialTextIds()) {
        std::string s = cfg::noticeText(id);
        if (!s.empty()) m_specialTexts.push_back(s);
    }

    const float lineWidth = charsPerLine * fontSize;
    const std::string font = systemUtil::getFontName();
    eng::Node* body = eng::Node::create();
    float x = 0, y = 0, firstHeight = 0;
    int lines = 1;
    std::vector<ui::ShadowLabel*> made;
    std::vector<bool> letter;  // part of a word of letters or digits, which is never split
    for (const Token& t : tokenize(text)) {
        ui::ShadowLabel* label = ui::ShadowLabel::create(t.text.c_str(), font.c_str(), fontSize, t.color,
                                                         eng::Color3B::black(), 2.0f, 100, 1);
        // Skipping before both push_backs keeps made and letter aligned index by index.
        if (!label) continue;
        made.push_back(label);
        letter.push_back(t.text.size() == 1 && std::isalnum(static_cast<unsigned char>(t.text[0])));
    }
    for (size_t i = 0; i < made.size(); ++i) {
        ui::ShadowLabel* label = made[i];
        label->setAnchorPoint(eng::Vec2(0, 1));
        const float w = label->getContentSize().width;
        // A word starts here: it goes to the next line whole when it does not fit.
        float word = w;
        if (letter[i] && (i == 0 || !letter[i - 1]))
            for (size_t j = i + 1; j < made.size() && letter[j]; ++j) word += made[j]->getContentSize().width;
        const bool startsWord = letter[i] && (i == 0 || !letter[i - 1]);
        if (!m_labels.empty() &&
            (x + w > lineWidth || (startsWord && x + word > lineWidth && word <= lineWidth))) {
            x = 0;
            y -= fontSize + lineSpacing;
            ++lines;
        }
        // A line never starts with the blank the break replaced.
        if (x == 0 && !m_labels.empty() && made[i]->getString() == " ") {
            // The blank still joins m_labels and so takes a tick of the reveal, but x stays 0 for
            // the next label.
            label->setVisible(false);
            body->addChild(label);
            m_labels.push_back(label);
            continue;
        }
        if (m_labels.empty()) firstHeight = label->getContentSize().height;
        label->setPosition(x, y);
        label->setVisible(false);
        x += w;
        body->addChild(label);
        m_labels.push_back(label);
    }
    const float height = firstHeight + (fontSize + lineSpacing) * (lines - 1);
    setContentSize(eng::Size(lineWidth, height));
    // Lines run downwards from y = 0 in the body, so lifting the body by the full height puts the
    // first line's top at the node's top edge.
    body->setPosition(0, height);
    addChild(body);
    return true;
}

void ScreenRollTextNode::showNext(float) {
    // The timer is not stopped after the last label, so later ticks end here.
    if (isFinishShowing()) return;
    m_labels[m_nextHidden++]->setVisible(true);
}

void ScreenRollTextNode::showAllText() {
    while (!isFinishShowing()) showNext(0);
}

void ScreenRollTextNode::fadeOut(float seconds) {
    // Each label gets an action of its own. The reveal timer keeps running meanwhile.
    for (eng::Node* label : m_labels) label->runAction(eng::FadeOut::create(seconds));
}

void ScreenRollTextNode::onEnter() {
    eng::Node::onEnter();
    // m_nextHidden survives an exit, so entering again resumes the reveal where it stopped. At
    // 0.05 seconds a tick, 40 labels take about two seconds.
    schedule([this](float dt) { showNext(dt); }, "reveal", kRevealInterval);
}

void ScreenRollTextNode::onExit() {
    unschedule("reveal");
    eng::Node::onExit();
}
