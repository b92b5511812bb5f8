#pragma once
// Hands out and takes back scene objects by template name. The scene sets the templates, a
// parent per template and the advance counts; Init makes the advance instances. Idle
// instances leave in the order they came back. Every instance is named exactly like its
// template, which is how PoolObject finds the template again.

#include <cstddef>
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "_Module/PoolTemplateNames.h"
#include "_Module/Singleton.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace game {

class DynamicObjectPool : public Singleton<DynamicObjectPool> {
public:
    // Scene settings.
    PoolTemplateNames _objectPrefabs;                            // template names (engine::Templates)
    std::vector<engine::Handle<engine::GameObject>> _objectParents;  // parent of template i's instances
    std::vector<int> _amountToBuffer;                            // may be shorter than _objectPrefabs
    int _defaultBufferAmount = 3;

    // Rebuilds the idle lists and makes the advance instances.
    void Init();
    // An active instance, reused from the idle list when onlyPooled allows; null for an unknown name.
    engine::GameObject* GetObjectForType(const std::string& objectType, bool onlyPooled);
    // Back to the idle list (onlyPooled) or destroyed; false, object untouched, for an unknown name.
    // The parent is left as it is: a caller that hung the object under one of its own must take
    // it off first (ParentOf), or the idle object goes when that parent is destroyed.
    bool PoolObject(engine::GameObject* obj, bool onlyPooled);
    // The parent instances of the template are made under; null for an unknown name or none set.
    engine::GameObject* ParentOf(const std::string& objectType) const;

    const std::vector<std::deque<engine::Handle<engine::GameObject>>>& pooledObjects() const {
        return _pooledObjects;
    }

private:
    int IndexOf(const std::string& name) const;
    engine::GameObject* MakeInstance(int index);
    std::deque<engine::Handle<engine::GameObject>>& IdleList(int index);

    std::vector<std::deque<engine::Handle<engine::GameObject>>> _pooledObjects;
    // Template names are short and mostly differ near their ends (a colour, a size): the
    // hash takes the length and the last eight characters.
    struct NameHash {
        std::size_t operator()(const std::string& s) const;
    };
    // Each name's first entry in _objectPrefabs, as of the names' revision indexAt_.
    mutable std::unordered_map<std::string, int, NameHash> index_;
    mutable unsigned indexAt_ = 0;
    mutable bool indexed_ = false;
};

}  // namespace game
