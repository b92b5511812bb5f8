#pragma once
// Base of the scene managers. GetInstance answers the cached manager while it lives, else the
// first active object of type T in the loaded scenes, which it then caches. A miss is remembered
// until the scene changes, objects wake or another T is made, so asking again and again for a
// manager the scene lacks (the editor, in a play) walks the scene once. It never creates a manager and checks
// for no duplicates.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Runtime.h"

namespace game {

template <class T>
class Singleton : public engine::Component {
public:
    static T* GetInstance() {
        if (T* cached = instance_.get()) return cached;
        engine::Runtime& runtime = engine::Runtime::Get();
        if (missGeneration_ == runtime.lookupGeneration()) return nullptr;
        instance_ = engine::Handle<T>(runtime.FindObjectOfType<T>());
        T* found = instance_.get();
        missGeneration_ = found ? kNoMiss : runtime.lookupGeneration();
        return found;
    }

protected:
    Singleton() { missGeneration_ = kNoMiss; }  // a new manager may be the one a miss lacked

private:
    static constexpr long kNoMiss = -1;
    static inline engine::Handle<T> instance_;
    static inline long missGeneration_ = kNoMiss;
};

}  // namespace game
