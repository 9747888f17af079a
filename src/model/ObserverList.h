// The observer list every model keeps: views are not owned, added at the end without a duplicate
// check, removed by moving the last one into the gap, and told in list order.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

template <class View>
class ObserverList {
public:
    void add(View* view) {
        if (view) m_views.push_back(view);
    }

    void remove(View* view) {
        for (size_t i = 0; i < m_views.size(); ++i) {
            if (m_views[i] != view) continue;
            m_views[i] = m_views.back();
            m_views.pop_back();
            return;
        }
    }

    // Walks the views present when the notice starts; one that leaves meanwhile (itself or another,
    // perhaps deleted) is skipped, and none is missed because another moved into a gap.
    template <class Fn>
    void notify(Fn&& fn) const {
        const std::vector<View*> snapshot = m_views;
        for (View* view : snapshot)
            if (std::find(m_views.begin(), m_views.end(), view) != m_views.end()) fn(view);
    }

    size_t size() const { return m_views.size(); }
    View* at(size_t i) const { return m_views[i]; }

private:
    std::vector<View*> m_views;
};
