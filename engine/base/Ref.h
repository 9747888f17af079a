// Intrusive reference counting with release deferred to the end of the frame.
// A factory's result starts with one reference owned by the AutoreleasePool;
// whoever keeps the object (a parent node, an action, a RefPtr) retains it.
#pragma once

namespace eng {

class Ref {
public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain() { ++m_refCount; }
    void release();
    // Hands one reference to the pool, which releases it when the frame ends.
    Ref* autorelease();
    unsigned getReferenceCount() const { return m_refCount; }

    // Per-frame hook for objects (nodes or not) scheduled on a Scheduler.
    virtual void update(float dt) {}

private:
    unsigned m_refCount = 1;
};

// Builds T with new, runs init(args...) and autoreleases it; null when init fails.
template <class T, class... Args>
T* createAutoreleased(Args&&... args) {
    T* obj = new T();
    if (!obj->init(static_cast<Args&&>(args)...)) {
        delete obj;
        return nullptr;
    }
    obj->autorelease();
    return obj;
}

}  // namespace eng
