/*
 * Numbers objects from 1 upwards and manages the liveness block they share with their handles.
 */
#include "engine/Object.h"

#include "engine/Recycler.h"

namespace engine {

namespace {
std::uint64_t g_nextId = 1;
}

Object::Object(std::string name) : name_(std::move(name)), id_(g_nextId++) {}
Object::~Object() {
    // Null when no handle was ever made.
    if (!life_) return;
    if (life_->handles == 0) {
        DeleteLiveness(life_);
    } else {
        // Remaining handles still read this block, so it is marked dead and left for them to free.
        life_->alive = life_->usable = false;
    }
}

Object::Liveness* Object::NewLiveness() {
    return new (FreeBlocks<sizeof(Liveness), alignof(Liveness)>::Take()) Liveness();
}

void Object::DeleteLiveness(Liveness* life) {
    life->~Liveness();
    FreeBlocks<sizeof(Liveness), alignof(Liveness)>::Give(life);
}

}  // namespace engine
