#pragma once
// A scene object: name, active flag, parent and ordered children, a 2D transform and its
// components. Created through GameObject::Create (into the active scene) or a template.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Object.h"
#include "engine/Recycler.h"
#include "engine/Vector.h"

namespace engine {

class Scene;

class GameObject final : public Object {
public:
    // Makes a new active object under `parent`, or as a root of the active scene.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    // Deferred destroy: the object leaves every query now and is gone at the end of the frame.
    static void Destroy(GameObject* obj);
    static void Destroy(Component* comp);
    // Moves a root object (with its children) into the scene that survives scene loads.
    static void DontDestroyOnLoad(GameObject* obj);

    explicit GameObject(std::string name);
    ~GameObject() override;

    // --- hierarchy
    GameObject* parent() const { return parent_; }
    void SetParent(GameObject* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    GameObject* GetChild(int i) const { return children_.at(static_cast<size_t>(i)).get(); }
    GameObject* FindChild(const std::string& name) const;  // direct children, first match
    int GetSiblingIndex() const;
    void SetAsLastSibling();
    Scene* scene() const { return scene_; }

    // --- activity
    bool activeSelf() const { return activeSelf_; }
    // Kept up to date whenever an object switches or moves, so asking costs one load.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Render layer (0 default; the tutorial lifts highlighted pieces to layer 5).
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    // --- transform (y grows upward; rotation is about z, in degrees)
    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) {
        localPosition_ = p;
        Moved();
    }
    float localRotationZ() const { return localRotationZ_; }
    void SetLocalRotationZ(float deg) {
        localRotationZ_ = deg;
        Moved();
    }
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) {
        localScale_ = s;
        Moved();
    }
    Vec3 position() const;  // world
    void SetPosition(Vec3 world);
    Vec3 lossyScale() const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    // --- components
    template <class T, class... A>
    T* AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::allocate_shared<T>(RecyclingAllocator<T>{}, std::forward<A>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (!c->IsPendingDestroy())
                if (auto* t = As<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (!c->IsPendingDestroy())
                if (auto* t = As<T>(c.get())) out.push_back(t);
        return out;
    }
    // Depth first, this object first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (IsPendingDestroy() || (!includeInactive && !activeInHierarchy())) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (const auto& ch : children_)
            if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (IsPendingDestroy() || (!includeInactive && !activeInHierarchy())) return;
        for (auto* t : GetComponents<T>()) out.push_back(t);
        for (const auto& ch : children_) ch->GetComponentsInChildren<T>(out, includeInactive);
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* g = this; g; g = g->parent_)
            if (auto* t = g->GetComponent<T>()) return t;
        return nullptr;
    }
    using ComponentList = RecycledVector<std::shared_ptr<Component>>;
    const ComponentList& components() const { return components_; }

    // Delivers a named event (animation events, messages) to every enabled component.
    void SendEvent(const std::string& event, const std::string& arg = {});

private:
    friend class Runtime;
    friend class Scene;
    // A component as T, or null. Only an object of exactly T is a T when T is final, and
    // comparing the type is much cheaper than a dynamic_cast. Otherwise whether a component is
    // a T depends on its most derived type alone, so the cast's answer is kept per type.
    template <class T>
    static T* As(Component* c) {
        if constexpr (std::is_final_v<T> && std::is_base_of_v<Component, T>) {
            return typeid(*c) == typeid(T) ? static_cast<T*>(c) : nullptr;
        } else if constexpr (requires { static_cast<T*>(std::declval<Component*>()); }) {
            return KindAnswers<T>::Is(c) ? static_cast<T*>(c) : nullptr;
        } else {
            return dynamic_cast<T*>(c);
        }
    }
    // Whether a component of a given most derived type is a T, by the type's address in a small
    // table (a type taking another's place asks the cast again). Main thread only.
    template <class T>
    struct KindAnswers {
        static bool Is(Component* c) {
            const std::type_info* type = &typeid(*c);
            const std::size_t i = (reinterpret_cast<std::uintptr_t>(type) >> 4) % kSize;
            if (types[i] != type) {
                types[i] = type;
                answers[i] = dynamic_cast<T*>(c) != nullptr;
            }
            return answers[i];
        }
        static constexpr std::size_t kSize = 64;
        static inline const std::type_info* types[kSize] = {};
        static inline bool answers[kSize] = {};
    };
    void Attach(std::shared_ptr<Component> c);
    void SetSceneRecursive(Scene* s);
    void MarkPendingRecursive();
    // Recomputes activeInHierarchy_ from the own flag and the parent's, and below while it changes.
    void RefreshActiveInHierarchy();
    std::shared_ptr<GameObject> DetachFromOwner();  // from parent's children or scene roots

    // The world transform, worked out as before and kept until the object's own local
    // transform or parent, or one of its ancestors', changes: every such change takes a new
    // value of one clock (`moved_`), and the kept answer holds while nothing on the way up
    // moved after it was worked out.
    struct World {
        std::uint64_t at = 0;  // the clock when worked out; 0: never
        Vec3 position;
        Vec3 scale;
        float rotation = 0;
    };
    void Moved() { moved_ = ++transformClock_; }
    const World& WorldNow() const;
    static inline std::uint64_t transformClock_ = 1;

    std::string tag_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;  // activeSelf_ here and on every ancestor
    int layer_ = 0;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::shared_ptr<GameObject>> children_;
    ComponentList components_;
    Vec3 localPosition_{};
    float localRotationZ_ = 0;
    Vec3 localScale_ = Vec3::One();
    std::uint64_t moved_ = 0;
    mutable World world_;
};

}  // namespace engine
