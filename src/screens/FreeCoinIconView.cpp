/*
 * Builds a tile from a source name, an index and a state: the name and state pick the picture, the
 * name alone picks the caption, and the index matters only for names other than the two special
 * ones. The view takes the picture's size, so layout code can treat it as the picture itself.
 */
#include "screens/FreeCoinIconView.h"

#include <cstdio>

#include "config/LocalizedText.h"
#include "screens/ScreenKit.h"
#include "ui/ShadowLabel.h"

FreeCoinIconView* FreeCoinIconView::create(const char* name, int index, int state) {
    auto* view = new FreeCoinIconView();
    if (!view->init(name, index, state)) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

// Any state but kPressed gives the normal picture. For an offer wall, index 2 pressed gives
// "ui/free_coin_c_pressed.png", -1 falls back to a and 12 to h.
std::string FreeCoinIconView::imageOf(const std::string& name, int index, int state) {
    const bool pressed = state == kPressed;
    if (name == "LingQu") return pressed ? "ui/jifen_ios_pressed.png" : "ui/jifen_ios.png";
    if (name == "SuoQu") return pressed ? "ui/suoqu_pressed.png" : "ui/suoqu.png";
    // Pictures exist for the letters a to h, one per offer-wall slot.
    const int letter = index < 0 ? 0 : (index > 7 ? 7 : index);
    // The longest path takes 27 bytes with its terminator.
    char path[40];
    std::snprintf(path, sizeof path, pressed ? "ui/free_coin_%c_pressed.png" : "ui/free_coin_%c.png",
                  static_cast<char>('a' + letter));
    return path;
}

const char* FreeCoinIconView::captionKeyOf(const std::string& name) {
    if (name == "LingQu") return "get_coins";
    if (name == "SuoQu") return "suoqu_coins";
    return "free_coins";
}

bool FreeCoinIconView::init(const char* name, int index, int state) {
    // A std::string must not be built from a null pointer, so a null name becomes an empty one.
    m_name = name ? name : "";
    m_index = index;
    m_state = state;
    eng::Node* picture = screens::image(imageOf(m_name, index, state));
    const eng::Size size = picture->getContentSize();
    setContentSize(size);
    picture->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    picture->setPosition(size.width / 2, size.height / 2);
    addChild(picture);
    if (ui::ShadowLabel* caption =
            screens::shadowLabel(getTextByKey(captionKeyOf(m_name)), 15, eng::Color3B::white(),
                                 eng::Color3B::black(), 1.0f, 200, 1)) {
        caption->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        // On the tile's caption band; a long caption ("Ask a friend") is drawn smaller to stay on it.
        caption->setPosition(size.width / 2, kCaptionY);
        // Leaves 7 free on either side: a tile 88 wide gives the caption 74.
        screens::fitWidth(caption, size.width - 2 * kCaptionMargin);
        picture->addChild(caption, 1);
        m_caption = caption;
    }
    return true;
}
