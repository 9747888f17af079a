// TipNode: a box that centres one node on a background, or a reward tip: a label with the coin
// or stone icon under it, which the main scene flies to the top bar.
#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace ui {
class StrokeLabel;
}

class TipNode : public eng::Node {
public:
    // content centred on background; the tip keeps the default anchor.
    static TipNode* create(eng::Node* content, eng::Node* background);
    // type "coin" or "stone" with amount > 0 adds the icon below the label.
    static TipNode* create(const std::string& type, int amount, ui::StrokeLabel* label);
    bool init(eng::Node* content, eng::Node* background);
    bool init(const std::string& type, int amount, eng::Node* label);

    const std::string& getType() const { return m_type; }
    int getAmount() const { return m_amount; }
    eng::Node* getLabel() const { return m_label; }

private:
    std::string m_type;
    int m_amount = 0;
    eng::Node* m_label = nullptr;  // a child
};
