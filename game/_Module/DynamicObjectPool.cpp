/*
 * Serves scene objects by template name, reusing idle ones where the caller allows it. A name is
 * turned into an index that selects the template, its parent and its idle list alike, so these
 * lists must keep the same order. Init fills the idle lists through the same MakeInstance and
 * PoolObject calls used during play. An object's name is its only link back to its template, so
 * renaming one while it is out makes PoolObject refuse it.
 */
#include "_Module/DynamicObjectPool.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

#include "engine/Log.h"
#include "engine/Templates.h"

namespace game {

using engine::GameObject;
using engine::Handle;

// Names of equal length with the same last eight characters collide; the map still compares whole
// names, so this costs time, not correctness.
std::size_t DynamicObjectPool::NameHash::operator()(const std::string& s) const {
    const std::size_t n = std::min<std::size_t>(s.size(), 8);
    // Zeroed because a name shorter than eight characters fills only part of it: "ab" copies two
    // bytes and leaves six zero.
    std::uint64_t tail = 0;
    std::memcpy(&tail, s.data() + (s.size() - n), n);
    return static_cast<std::size_t>((tail ^ s.size()) * 0x9E3779B97F4A7C15ull);
}

// The names are looked up for every object handed out and back; the index is rebuilt when
// they changed since it was built. It reads nothing but the names.
int DynamicObjectPool::IndexOf(const std::string& name) const {
    if (!indexed_ || indexAt_ != _objectPrefabs.revision()) {
        index_.clear();
        // emplace keeps an existing entry, so a name listed twice resolves to its first index.
        for (size_t i = 0; i < _objectPrefabs.size(); ++i) index_.emplace(_objectPrefabs[i], static_cast<int>(i));
        indexAt_ = _objectPrefabs.revision();
        indexed_ = true;
    }
    const auto it = index_.find(name);
    return it == index_.end() ? -1 : it->second;
}

GameObject* DynamicObjectPool::ParentOf(const std::string& objectType) const {
    const int index = IndexOf(objectType);
    if (index < 0 || static_cast<size_t>(index) >= _objectParents.size()) return nullptr;
    return _objectParents[static_cast<size_t>(index)].get();
}

GameObject* DynamicObjectPool::MakeInstance(int index) {
    const std::string& name = std::as_const(_objectPrefabs)[static_cast<size_t>(index)];
    // Made at the root first so that re-parenting keeps the template's world placement.
    GameObject* copy = engine::Templates::Instantiate(name);
    if (!copy) {
        engine::Log::Error("DynamicObjectPool: no template registered under '{}'", name);
        return nullptr;
    }
    copy->set_name(name);
    GameObject* parent = nullptr;
    if (static_cast<size_t>(index) < _objectParents.size()) {
        parent = _objectParents[static_cast<size_t>(index)].get();
    } else {
        engine::Log::Warn("DynamicObjectPool: no parent set for '{}'; placed at the scene root", name);
    }
    if (parent) copy->SetParent(parent, true);
    // Keeping the world placement while re-parenting can change the local scale, so it is set to
    // one afterwards.
    copy->SetLocalScale(engine::Vec3::One());
    return copy;
}

// Growing the lists here keeps what they already hold. The reference is good until the lists are
// resized or Init runs again.
std::deque<Handle<GameObject>>& DynamicObjectPool::IdleList(int index) {
    if (_pooledObjects.size() < _objectPrefabs.size()) {
        engine::Log::Warn("DynamicObjectPool: idle lists used before Init");
        _pooledObjects.resize(_objectPrefabs.size());
    }
    return _pooledObjects[static_cast<size_t>(index)];
}

void DynamicObjectPool::Init() {
    // Drops the old handles without destroying their objects.
    _pooledObjects.assign(_objectPrefabs.size(), {});
    for (size_t i = 0; i < _objectPrefabs.size(); ++i) {
        // With counts {5} and three templates, the first gets 5 instances and the other two get
        // _defaultBufferAmount each.
        const int count = i < _amountToBuffer.size() ? _amountToBuffer[i] : _defaultBufferAmount;
        for (int n = 0; n < count; ++n) {
            GameObject* copy = MakeInstance(static_cast<int>(i));
            // A missing template would fail on each further try too, so one logged error is
            // enough.
            if (!copy) break;
            PoolObject(copy, true);
        }
    }
}

GameObject* DynamicObjectPool::GetObjectForType(const std::string& objectType, bool onlyPooled) {
    const int index = IndexOf(objectType);
    if (index < 0) return nullptr;
    // Despite its name, onlyPooled does not limit the call to idle objects: when none is usable, a
    // new instance is made below.
    if (onlyPooled) {
        auto& idle = IdleList(index);
        // An idle instance destroyed by someone else cannot be handed out; drop it.
        while (!idle.empty()) {
            Handle<GameObject> h = idle.front();
            idle.pop_front();
            if (GameObject* obj = h.get(); obj && !obj->IsPendingDestroy()) {
                obj->SetActive(true);
                return obj;
            }
            engine::Log::Warn("DynamicObjectPool: an idle '{}' was destroyed while pooled", objectType);
        }
    }
    return MakeInstance(index);
}

bool DynamicObjectPool::PoolObject(GameObject* obj, bool onlyPooled) {
    if (!obj) return false;
    // Looked up before either branch, so an object of unknown name is not destroyed even when
    // onlyPooled is false.
    const int index = IndexOf(obj->name());
    if (index < 0) return false;
    if (!onlyPooled) {
        GameObject::Destroy(obj);
        return true;
    }
    obj->SetActive(false);
    obj->SetLocalPosition({0, 0, 0});
    IdleList(index).emplace_back(obj);
    return true;
}

}  // namespace game
