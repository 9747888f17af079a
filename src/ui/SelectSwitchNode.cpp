/*
 * Lays out a fixed number of dot sprites once, then shows a selection by exchanging textures on
 * the two dots concerned. The index of the selected dot is the only state that changes after init,
 * and it starts at 0, so the first dot is created with the selected image.
 */
#include "ui/SelectSwitchNode.h"

#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

SelectSwitchNode* SelectSwitchNode::create(int count, const char* selectedImage, const char* normalImage,
                                           float spacing) {
    return eng::createAutoreleased<SelectSwitchNode>(count, selectedImage, normalImage, spacing);
}

bool SelectSwitchNode::init(int count, const char* selectedImage, const char* normalImage, float spacing) {
    m_selectedImage = selectedImage ? selectedImage : "";
    m_normalImage = normalImage ? normalImage : "";
    eng::Texture2D* sel = eng::TextureCache::getInstance().addImage(m_selectedImage);
    if (!sel || count < 0) {
        eng::logLine("SelectSwitchNode: cannot show %d dots of \"%s\"", count, m_selectedImage.c_str());
        return false;
    }
    m_count = count;
    m_spacing = spacing;
    m_dotSize = sel->getContentSize();
    const float w = m_dotSize.width;
    // Gaps lie only between dots: 5 dots 10 wide with spacing 4 take 50 + 16 = 66. The test keeps
    // a count of 0 from adding a negative gap.
    setContentSize(eng::Size(count * w + (count > 0 ? count - 1 : 0) * spacing, m_dotSize.height));
    setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    for (int i = 0; i < count; ++i) {
        eng::Sprite* dot = eng::Sprite::create(i == m_selected ? m_selectedImage : m_normalImage);
        // An empty sprite holds the place of a missing picture, so m_dots keeps exactly m_count
        // entries and the index checks stay valid.
        if (!dot) dot = eng::Sprite::create();
        dot->setAnchorPoint(eng::Vec2(0, 0));
        dot->setPosition(i * (w + spacing), 0);
        addChild(dot);
        m_dots.push_back(dot);
    }
    return true;
}

eng::Sprite* SelectSwitchNode::getDot(int i) const {
    return i >= 0 && i < m_count ? m_dots[static_cast<size_t>(i)] : nullptr;
}

void SelectSwitchNode::onSelect(int index) {
    if (index == m_selected || index < 0 || index >= m_count) return;
    auto load = [](eng::Sprite* dot, const std::string& image) {
        if (eng::Texture2D* t = eng::TextureCache::getInstance().addImage(image)) dot->setTexture(t);
    };
    load(m_dots[static_cast<size_t>(index)], m_selectedImage);
    if (m_selected >= 0 && m_selected < m_count) load(m_dots[static_cast<size_t>(m_selected)], m_normalImage);
    // Updated last, since the line above still needs the old index to restore that dot.
    m_selected = index;
}
