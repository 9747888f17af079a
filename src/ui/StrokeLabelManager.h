// ui::StrokeLabelManager: the set of live outlined labels. A lost graphics context takes their
// baked textures with it, so on the app's background event each label drops its texture and on
// the foreground event bakes it again. It does not own the labels: each adds itself when made
// and removes itself when destroyed.
#pragma once

#include <set>

namespace ui {

class StrokeLabel;

class StrokeLabelManager {
public:
    static constexpr int kEventDidEnterBackground = -200;
    static constexpr int kEventDidEnterForeground = -201;

    // The single instance; it listens to the two app events from its creation on.
    static StrokeLabelManager* sharedManager();

    void registerStrokeLabel(StrokeLabel* label) { m_labels.insert(label); }
    void unregisterStrokeLabel(StrokeLabel* label) { m_labels.erase(label); }
    bool isRegistered(const StrokeLabel* label) const {
        return m_labels.count(const_cast<StrokeLabel*>(label)) > 0;
    }

    void didEnterBackground(int eventId, void* data, int size);
    void didEnterForeground(int eventId, void* data, int size);

private:
    StrokeLabelManager();

    std::set<StrokeLabel*> m_labels;
};

}  // namespace ui
