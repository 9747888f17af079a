// A row of page dots: the selected one shows one image, the others another.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace eng {
class Sprite;
}

class SelectSwitchNode : public eng::Node {
public:
    static SelectSwitchNode* create(int count, const char* selectedImage, const char* normalImage,
                                    float spacing);
    bool init(int count, const char* selectedImage, const char* normalImage, float spacing);
    void onSelect(int index);
    int getSelectedIndex() const { return m_selected; }
    eng::Sprite* getDot(int i) const;

private:
    int m_count = 0;
    int m_selected = 0;
    float m_spacing = 0;
    std::string m_selectedImage, m_normalImage;
    std::vector<eng::Sprite*> m_dots;  // our children
    eng::Size m_dotSize;
};
