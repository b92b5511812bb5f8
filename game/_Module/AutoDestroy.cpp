#include "_Module/AutoDestroy.h"

#include "_Module/DynamicObjectPool.h"
#include "engine/GameObject.h"
#include "engine/Random.h"

namespace game {

void AutoDestroy::Start() {
    destroyTime = minTime > maxTime ? minTime : engine::Random::Range(minTime, maxTime);
    Invoke([this] { DestroySelf(); }, destroyTime);
}

void AutoDestroy::DestroySelf() {
    // Without a pool, or with a name that is no template's, the object is removed directly.
    DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
    if (!pool || !pool->PoolObject(gameObject(), false)) engine::GameObject::Destroy(gameObject());
}

}  // namespace game
