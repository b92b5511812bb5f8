/*
 * Keeps the tree of scene objects consistent. Ownership runs through shared pointers in a parent's
 * children or a scene's roots, while parent_ and scene_ are plain back pointers. Changes to
 * activity or parent first settle the links and flags of the whole subtree and then tell the
 * Runtime to put it to sleep or wake it. World transforms are worked out on demand and cached, so
 * changing the local transform or parent of an existing object has to go with a call to Moved().
 */
#include "engine/GameObject.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Runtime.h"

namespace engine {

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
// Positive angles turn counter-clockwise with y up, and z is left alone: (1,0) turned by 90
// degrees becomes (0,1).
Vec3 Rotate(Vec3 v, float deg) {
    if (deg == 0) return v;
    const float c = std::cos(deg * kDegToRad), s = std::sin(deg * kDegToRad);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
float WorldRotation(const GameObject* g) {
    float r = 0;
    for (; g; g = g->parent()) r += g->localRotationZ();
    return r;
}
}  // namespace

GameObject::GameObject(std::string name) : Object(std::move(name)) {}
GameObject::~GameObject() = default;

// A destroyed parent is treated like none, and the object becomes a root. The returned pointer
// does not own the object.
GameObject* GameObject::Create(std::string name, GameObject* parent) {
    auto obj = std::allocate_shared<GameObject>(RecyclingAllocator<GameObject>{}, std::move(name));
    GameObject* raw = obj.get();
    if (parent && !parent->IsDestroyed()) {
        raw->parent_ = parent;
        raw->scene_ = parent->scene_;
        // A new object's own flag is on and it has no children, so the parent's flag is the whole
        // answer.
        raw->activeInHierarchy_ = parent->activeInHierarchy_;
        parent->children_.push_back(std::move(obj));
    } else {
        Runtime::Get().AddRoot(std::move(obj), nullptr);
    }
    return raw;
}

void GameObject::Destroy(GameObject* obj) { Runtime::Get().QueueDestroy(obj); }
void GameObject::Destroy(Component* comp) { Runtime::Get().QueueDestroy(comp); }
void GameObject::DontDestroyOnLoad(GameObject* obj) { Runtime::Get().MoveToPersistent(obj); }

void GameObject::Attach(std::shared_ptr<Component> c) {
    Component* raw = c.get();
    // The owner is set and the component listed before the Runtime hears of it, so both are in
    // place during OnAttached.
    raw->gameObject_ = this;
    if (components_.empty()) components_.reserve(4);  // one allocation for most objects' few
    components_.push_back(std::move(c));
    Runtime::Get().OnAttached(raw);
}

void GameObject::RefreshActiveInHierarchy() {
    const bool now = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    if (now == activeInHierarchy_) return;  // then nothing below changes either
    activeInHierarchy_ = now;
    for (auto& ch : children_) ch->RefreshActiveInHierarchy();
}

// Only a change of the effective state is passed on. Under an inactive parent just the own flag
// changes, and nothing sleeps or wakes.
void GameObject::SetActive(bool active) {
    if (active == activeSelf_ || IsDestroyed()) return;
    const bool was = activeInHierarchy();
    activeSelf_ = active;
    RefreshActiveInHierarchy();
    const bool now = activeInHierarchy();
    if (was && !now) Runtime::Get().SleepHierarchy(this);
    if (!was && now) Runtime::Get().WakeHierarchy(this);
}

void GameObject::SetSceneRecursive(Scene* s) {
    scene_ = s;
    for (auto& ch : children_) ch->SetSceneRecursive(s);
}

// Only sets flags, on the whole subtree and its components, so that lookups skip them at once;
// nothing is freed here.
void GameObject::MarkPendingRecursive() {
    pendingDestroy_ = true;
    for (auto& c : components_) c->pendingDestroy_ = true;
    for (auto& ch : children_) ch->MarkPendingRecursive();
}

// Hands the owning pointer to the caller, who must store it again or the object may be released.
// The result is null when the object is in neither list.
std::shared_ptr<GameObject> GameObject::DetachFromOwner() {
    std::shared_ptr<GameObject> owned;
    auto take = [&](std::vector<std::shared_ptr<GameObject>>& list) {
        auto it = std::find_if(list.begin(), list.end(), [this](auto& p) { return p.get() == this; });
        if (it != list.end()) {
            owned = std::move(*it);
            list.erase(it);
        }
    };
    if (parent_) {
        take(parent_->children_);
        parent_ = nullptr;
        Moved();
        RefreshActiveInHierarchy();
    } else if (scene_) {
        take(scene_->roots_);
    }
    return owned;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_ || IsDestroyed()) return;
    // Without this check a cycle could form, and every walk up the parents would run forever.
    for (GameObject* g = newParent; g; g = g->parent_) {
        if (g == this) {
            Log::Error("SetParent: '{}' cannot become a child of its own descendant", name_);
            return;
        }
    }
    // Position, activity and scene are read before detaching, because detaching already changes
    // what the first two would answer.
    const Vec3 world = position();
    const bool was = activeInHierarchy();
    Scene* oldScene = scene_;
    auto owned = DetachFromOwner();
    if (!owned) return;
    if (newParent) {
        parent_ = newParent;
        Moved();
        SetSceneRecursive(newParent->scene_);
        newParent->children_.push_back(std::move(owned));
        RefreshActiveInHierarchy();
    } else {
        Runtime::Get().AddRoot(std::move(owned), oldScene);
    }
    if (worldPositionStays) SetPosition(world);
    // Compares the states before and after the whole move. While detached the object may briefly
    // count as active, and no sleep or wake is sent for that.
    const bool now = activeInHierarchy();
    if (was && !now) Runtime::Get().SleepHierarchy(this);
    if (!was && now) Runtime::Get().WakeHierarchy(this);
}

GameObject* GameObject::FindChild(const std::string& name) const {
    for (auto& ch : children_)
        if (!ch->IsPendingDestroy() && ch->name() == name) return ch.get();
    return nullptr;
}

int GameObject::GetSiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void GameObject::SetAsLastSibling() {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(list.begin(), list.end(), [this](auto& p) { return p.get() == this; });
    if (it == list.end()) return;
    // The pointer is moved out before the erase, so the object stays alive while it is in no list.
    auto owned = std::move(*it);
    list.erase(it);
    list.push_back(std::move(owned));
}

const GameObject::World& GameObject::WorldNow() const {
    if (world_.at != 0) {
        // The cache holds if neither this object nor an ancestor moved after it was made. Cached
        // at clock 7, a parent that moves gets 8, and 8 > 7 forces new work; unrelated objects do
        // not matter.
        const GameObject* g = this;
        while (g && g->moved_ <= world_.at) g = g->parent_;
        if (!g) return world_;
    }
    World w;
    w.at = transformClock_;
    Vec3 s = localScale_;
    // Scales multiply axis by axis, without regard to rotation: 3 under a parent of 2 gives 6.
    for (const GameObject* g = parent_; g; g = g->parent_) {
        s.x *= g->localScale_.x;
        s.y *= g->localScale_.y;
        s.z *= g->localScale_.z;
    }
    w.scale = s;
    w.rotation = WorldRotation(this);
    w.position = parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
    world_ = w;
    return world_;
}

Vec3 GameObject::lossyScale() const { return WorldNow().scale; }

// Scales, then rotates, then shifts. With position (10,0), scale 2 and 90 degrees, (1,0) becomes
// (2,0), then (0,2), then (10,2).
Vec3 GameObject::TransformPoint(Vec3 local) const {
    const World& w = WorldNow();
    const Vec3 s = w.scale;
    return w.position + Rotate({local.x * s.x, local.y * s.y, local.z * s.z}, w.rotation);
}

// Undoes TransformPoint in reverse order. An axis with scale 0 cannot be undone and gives 0.
Vec3 GameObject::InverseTransformPoint(Vec3 world) const {
    const World& w = WorldNow();
    const Vec3 s = w.scale;
    Vec3 v = Rotate(world - w.position, -w.rotation);
    return {s.x != 0 ? v.x / s.x : 0, s.y != 0 ? v.y / s.y : 0, s.z != 0 ? v.z / s.z : 0};
}

Vec3 GameObject::position() const { return WorldNow().position; }

void GameObject::SetPosition(Vec3 world) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
    Moved();
}

void GameObject::SendEvent(const std::string& event, const std::string& arg) {
    Handle<GameObject> keep(this);
    // Goes by index and reads the size again each time, because a handler may add components and
    // move the list's storage.
    for (size_t i = 0; i < components_.size() && keep; ++i) {
        Component* c = components_[i].get();
        if (c->enabled() && !c->IsPendingDestroy()) c->OnEvent(event, arg);
    }
}

}  // namespace engine
