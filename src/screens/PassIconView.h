// PassIconView: one level's icon on the map. Closed, open (with the pulsing "now" marker) or
// won (with its best stars), and the level number; it redraws itself when its level opens.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "model/IPassView.h"
#include "ui/Focusable.h"

class GamePass;

class PassIconView : public eng::Node, public IPassView, public ui::Focusable {
public:
    // Null for an id of 0 or less, or one the roster has no level for.
    static PassIconView* create(int passId);
    bool init(int passId);

    GamePass* getPassModel() const { return m_pass.get(); }
    int getPassId() const;

    void onPassOpened() override;
    void onPassPassed() override {}

    // An open level's icon takes the key focus; the map around it takes the tap.
    bool canTakeFocus() const override;
    const eng::TargetedTouchDelegate* focusDelegate() const override;
    // The arrows reach the icons above and below the window too; the map scrolls to the one they
    // come to.
    bool takesFocusOffScreen() const override { return true; }
    void focusArrived() override;

    void onEnter() override;
    void onExit() override;

private:
    void build();

    eng::RefPtr<GamePass> m_pass;
    bool m_observing = false;
};
