// Replaces one scene by another through black: the old scene fades out over the first half,
// the new one fades in over the second. Touches are held back while it runs.
#pragma once

#include "engine/scene/Scene.h"

namespace eng {

class TransitionFade : public Scene {
public:
    static TransitionFade* create(float duration, Scene* incoming);
    bool init(float duration, Scene* incoming);
    void setOutgoing(Scene* out) { m_out = out; }
    Scene* getIncoming() const { return m_in.get(); }
    void onEnter() override;
    void onExit() override;
    void visit(Renderer& r, const Affine& parentToWorld) override;
    void update(float dt) override;
    bool isFinished() const { return m_finished; }

private:
    RefPtr<Scene> m_in, m_out;
    float m_duration = 0, m_elapsed = 0;
    bool m_swapped = false, m_finished = false;
};

}  // namespace eng
