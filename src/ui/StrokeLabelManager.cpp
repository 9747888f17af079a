#include "ui/StrokeLabelManager.h"

#include <vector>

#include "action/EventDispatcher.h"
#include "ui/StrokeLabel.h"

namespace ui {

StrokeLabelManager* StrokeLabelManager::sharedManager() {
    // Kept to the very end: labels still in the scene graph unregister while statics go away.
    static StrokeLabelManager* s_manager = new StrokeLabelManager();
    return s_manager;
}

StrokeLabelManager::StrokeLabelManager() {
    EventDispatcher* events = EventDispatcher::sharedDispatcher();
    events->addListener(kEventDidEnterBackground,
                        [this](int id, void* data, int size) { didEnterBackground(id, data, size); });
    events->addListener(kEventDidEnterForeground,
                        [this](int id, void* data, int size) { didEnterForeground(id, data, size); });
}

// Baking may create or destroy labels, so each pass walks a copy and skips labels gone meanwhile.
void StrokeLabelManager::didEnterBackground(int, void*, int) {
    std::vector<StrokeLabel*> labels(m_labels.begin(), m_labels.end());
    for (StrokeLabel* l : labels)
        if (m_labels.count(l)) l->didEnterBackground();
}

void StrokeLabelManager::didEnterForeground(int, void*, int) {
    std::vector<StrokeLabel*> labels(m_labels.begin(), m_labels.end());
    for (StrokeLabel* l : labels)
        if (m_labels.count(l)) l->didEnterForeground();
}

}  // namespace ui
