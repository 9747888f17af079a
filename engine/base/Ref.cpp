/*
 * Frees an object when its last reference is released; autorelease() adds no reference but leaves
 * one for the pool's drain() to release.
 */
#include "engine/base/Ref.h"

#include <algorithm>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"

namespace eng {

Ref::~Ref() = default;

void Ref::release() {
    if (m_refCount == 0) {
        logLine("Ref::release on a dead object");
        return;
    }
    if (--m_refCount == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::shared().add(this);
    return this;
}

AutoreleasePool& AutoreleasePool::shared() {
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::drain() {
    std::vector<Ref*> objects;
    // Emptied first, because a destructor run below may autorelease more objects and grow
    // m_objects during the loop.
    objects.swap(m_objects);
    for (Ref* obj : objects) obj->release();
}

bool AutoreleasePool::contains(const Ref* obj) const {
    return std::find(m_objects.begin(), m_objects.end(), obj) != m_objects.end();
}

}  // namespace eng
