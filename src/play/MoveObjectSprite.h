// A moving decoration of the map: rests, moves by its "come" displacement, rests, moves by its
// "back" displacement, for ever, with an animation for each rest and each move
// (UIMoveAnimationConfig row of its id).
#pragma once

#include "engine/render/Sprite.h"

namespace eng {
class ActionInterval;
}

class MoveObjectSprite : public eng::Sprite {
public:
    static MoveObjectSprite* create(int moveAnimationId);
    bool init(int moveAnimationId);
    int getMoveAnimationId() const { return m_id; }

    void onEnter() override;
    eng::ActionInterval* initAction();

    void onStayOriginPosition();
    void onComeBegin();
    void onComeEnd();
    void onStayDesPosition();
    void onBackBegin();
    void onBackEnd();

    // Tags of the four animations.
    static constexpr int kTagStatic = 300, kTagCome = 100, kTagDesStatic = 400, kTagBack = 200;

private:
    void runLoop(const std::string& name, int tag);

    int m_id = 0;
    bool m_started = false;
    std::string m_static, m_come, m_desStatic, m_back;
};
