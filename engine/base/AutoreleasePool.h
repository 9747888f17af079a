// The pool of references to give back when the current frame ends.
#pragma once

#include <vector>

namespace eng {

class Ref;

class AutoreleasePool {
public:
    static AutoreleasePool& shared();

    void add(Ref* obj) { m_objects.push_back(obj); }
    // Releases every pooled reference; objects pooled while draining wait for the next drain.
    void drain();
    bool contains(const Ref* obj) const;
    size_t size() const { return m_objects.size(); }

private:
    std::vector<Ref*> m_objects;
};

}  // namespace eng
