// A smart holder that keeps one reference on an eng::Ref for as long as it lives.
#pragma once

#include <utility>

#include "engine/base/Ref.h"

namespace eng {

template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* p) : m_ptr(p) {  // NOLINT: implicit by design, like a raw pointer
        if (m_ptr) m_ptr->retain();
    }
    RefPtr(const RefPtr& o) : RefPtr(o.m_ptr) {}
    RefPtr(RefPtr&& o) noexcept : m_ptr(o.m_ptr) { o.m_ptr = nullptr; }
    ~RefPtr() { reset(); }

    RefPtr& operator=(const RefPtr& o) {
        RefPtr(o).swap(*this);
        return *this;
    }
    RefPtr& operator=(RefPtr&& o) noexcept {
        RefPtr(std::move(o)).swap(*this);
        return *this;
    }
    RefPtr& operator=(T* p) {
        RefPtr(p).swap(*this);
        return *this;
    }

    void reset() {
        if (m_ptr) {
            T* p = m_ptr;
            m_ptr = nullptr;
            p->release();
        }
    }
    void swap(RefPtr& o) noexcept { std::swap(m_ptr, o.m_ptr); }

    T* get() const { return m_ptr; }
    T* operator->() const { return m_ptr; }
    T& operator*() const { return *m_ptr; }
    explicit operator bool() const { return m_ptr != nullptr; }
    bool operator==(const T* p) const { return m_ptr == p; }
    bool operator==(const RefPtr& o) const { return m_ptr == o.m_ptr; }
    bool operator!=(const T* p) const { return m_ptr != p; }

private:
    T* m_ptr = nullptr;
};

}  // namespace eng
