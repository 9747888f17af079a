// PassIconView: one level's icon on the map. Closed, open (with the pulsing "now" marker) or
// won (with its best stars), and the level number; it redraws itself when its level opens.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "model/IPassView.h"

class GamePass;

class PassIconView : public eng::Node, public IPassView {
public:
    // Null for an id of 0 or less, or one the roster has no level for.
    static PassIconView* create(int passId);
    bool init(int passId);

    GamePass* getPassModel() const { return m_pass.get(); }
    int getPassId() const;

    void onPassOpened() override;
    void onPassPassed() override {}

    void onEnter() override;
    void onExit() override;

private:
    void build();

    eng::RefPtr<GamePass> m_pass;
    bool m_observing = false;
};
