#pragma once
// Base of the scene managers. GetInstance answers the cached manager while it lives, else the
// first active object of type T in the loaded scenes, which it then caches; a miss is not
// remembered, so the next call searches again. It never creates a manager and checks for no
// duplicates.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Runtime.h"

namespace game {

template <class T>
class Singleton : public engine::Component {
public:
    static T* GetInstance() {
        if (T* cached = instance_.get()) return cached;
        instance_ = engine::Handle<T>(engine::Runtime::Get().FindObjectOfType<T>());
        return instance_.get();
    }

private:
    static inline engine::Handle<T> instance_;
};

}  // namespace game
