#pragma once
// Weak handle to an engine object. Reads as null once the object has been destroyed (or its
// scene unloaded); never keeps the object alive. Code keeps these across frames, never raw
// pointers.
//
// A handle shares the object's liveness record (Object::Liveness), which outlives the object
// for as long as handles point at it. Everything runs on the main thread, so the record's
// count is a plain integer: copying a handle and asking it costs a few loads, no atomics.

#include <cstddef>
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
            life_ = static_cast<const Object*>(p)->liveness();
            ++life_->handles;
            ptr_ = p;
        }
    }
    Handle(const Handle& o) : life_(o.life_), ptr_(o.ptr_) { Retain(); }
    Handle(Handle&& o) noexcept : life_(o.life_), ptr_(o.ptr_) {
        o.life_ = nullptr;
        o.ptr_ = nullptr;
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& o) : life_(o.life_), ptr_(o.ptr_) {
        Retain();
    }
    Handle& operator=(const Handle& o) {
        if (this != &o) {
            Object::Liveness* keep = o.life_;
            if (keep) ++keep->handles;
            Release();
            life_ = keep;
            ptr_ = o.ptr_;
        }
        return *this;
    }
    Handle& operator=(Handle&& o) noexcept {
        if (this != &o) {
            Release();
            life_ = o.life_;
            ptr_ = o.ptr_;
            o.life_ = nullptr;
            o.ptr_ = nullptr;
        }
        return *this;
    }
    ~Handle() { Release(); }

    T* get() const { return life_ && life_->usable ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Handle& o) const { return get() == o.get(); }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* p) const { return get() == p; }
    void reset() {
        Release();
        life_ = nullptr;
        ptr_ = nullptr;
    }

private:
    template <class U>
    friend class Handle;
    void Retain() const {
        if (life_) ++life_->handles;
    }
    void Release() {
        if (life_ && --life_->handles == 0 && !life_->alive) Object::DeleteLiveness(life_);
    }
    Object::Liveness* life_ = nullptr;
    T* ptr_ = nullptr;
};

}  // namespace engine
