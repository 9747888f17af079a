// One free-coin source of the shop: the daily reward ("LingQu"), asking friends ("SuoQu") or an
// offer wall by index, drawn as its picture with a caption.
#pragma once

#include <string>

#include "engine/scene/Node.h"

class FreeCoinIconView : public eng::Node {
public:
    enum State { kPressed = 1, kNormal = 2 };

    static FreeCoinIconView* create(const char* name, int index, int state);
    bool init(const char* name, int index, int state);

    const std::string& getSourceName() const { return m_name; }
    int getIndex() const { return m_index; }
    int getState() const { return m_state; }
    // The picture and caption key of a source in a state.
    static std::string imageOf(const std::string& name, int index, int state);
    static const char* captionKeyOf(const std::string& name);
    eng::Node* getCaption() const { return m_caption; }

    // The caption's middle above the tile's bottom, and its margin at either side.
    static constexpr float kCaptionY = 23;
    static constexpr float kCaptionMargin = 7;

private:
    std::string m_name;
    int m_index = -1;
    int m_state = kNormal;
    eng::Node* m_caption = nullptr;  // a child of the picture
};
