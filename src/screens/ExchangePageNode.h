// The shop's exchange page: the upper half turns coins into stones at the configured rate, the
// lower half holds up to eight free-coin sources in one or two centred rows.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "model/IPlayerView.h"

namespace eng {
class LabelTTF;
}
namespace ui {
class Button;
}

class ExchangePageNode : public eng::Node, public IPlayerView {
public:
    static constexpr int kMaxSlots = 8;
    static constexpr float kCellWidth = 88;
    // How long the tip line answers a press of the exchange button before it shows the balance again.
    static constexpr float kAnswerSeconds = 2.5f;

    static ExchangePageNode* create(const eng::Size& size, int touchPriority, int slotCount);
    bool init(const eng::Size& size, int touchPriority, int slotCount);

    // The free slot positions, in slot-area coordinates, top row first, left to right.
    void initSlot();
    static std::vector<eng::Vec2> slotPositions(int count, const eng::Size& area);
    // Puts node on the next free slot; ignored when none is left.
    void addNode(eng::Node* node);
    void onExchangeBtnClicked();
    bool pointInView(const eng::Vec2& worldPoint) const;
    void setVisible(bool v) override;

    void onCoinsChange(int delta) override;
    // The top bar's automatic exchange changes both balances at once.
    void onExchangeStones(int stones) override;
    void onEnter() override;
    void onExit() override;

    int getSlotCount() const { return m_slotCount; }
    const std::vector<eng::Node*>& getPlacedNodes() const { return m_placed; }
    eng::Node* getSlotArea() const { return m_slotArea; }
    eng::LabelTTF* getTipLabel() const { return m_tipLabel; }
    eng::LabelTTF* getCoinsLabel() const { return m_coinsLabel; }
    eng::LabelTTF* getStonesLabel() const { return m_stonesLabel; }
    ui::Button* getExchangeButton() const { return m_exchangeButton; }

private:
    void refresh();
    void answer(const std::string& text);

    int m_touchPriority = 0;
    int m_slotCount = 0;
    eng::LabelTTF* m_tipLabel = nullptr;  // children of the page's nodes
    eng::LabelTTF* m_coinsLabel = nullptr;
    eng::LabelTTF* m_stonesLabel = nullptr;
    ui::Button* m_exchangeButton = nullptr;
    eng::Node* m_upperArea = nullptr;
    eng::Node* m_slotArea = nullptr;
    std::deque<eng::Vec2> m_freeSlots;
    std::vector<eng::Node*> m_placed;
    bool m_observing = false;
    std::string m_answer;  // what the tip line says instead of the balance, for a while
};
