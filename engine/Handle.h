#pragma once
// Weak handle to an engine object. Reads as null once the object has been destroyed (or its
// scene unloaded); never keeps the object alive. Code keeps these across frames, never raw
// pointers.

#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/Object.h"

namespace engine {

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* p) {  // NOLINT: implicit by design, like a pointer
        if (p) {
            weak_ = static_cast<const Object*>(p)->weak_from_this();
            ptr_ = p;
        }
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& o) : weak_(o.weak_), ptr_(o.ptr_) {}

    T* get() const {
        if (!ptr_ || weak_.expired()) return nullptr;
        return static_cast<const Object*>(ptr_)->IsDestroyed() ? nullptr : ptr_;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Handle& o) const { return get() == o.get(); }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* p) const { return get() == p; }
    void reset() {
        weak_.reset();
        ptr_ = nullptr;
    }

private:
    template <class U>
    friend class Handle;
    std::weak_ptr<const Object> weak_;
    T* ptr_ = nullptr;
};

}  // namespace engine
