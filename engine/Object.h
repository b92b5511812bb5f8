#pragma once
// Base of every engine object (game objects and components): a name, an id and the
// two lifetime marks. `IsPendingDestroy` is set the moment Destroy is called and takes the
// object out of every query; `IsDestroyed` is set when the deferred destroy has run.

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Object {
public:
    explicit Object(std::string name = {});
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_; }
    void set_name(std::string n) { name_ = std::move(n); }
    std::uint64_t GetInstanceID() const { return id_; }

    bool IsDestroyed() const { return destroyed_; }
    bool IsPendingDestroy() const { return pendingDestroy_; }  // also once destroyed

    // Shared by the object and the handles to it: `alive` until the object's memory goes; the
    // last of them to go frees it. Made at the first handle. `usable` is what a handle reads:
    // alive and not destroyed, kept in one place so that asking costs one load.
    struct Liveness {
        std::uint32_t handles = 0;
        bool alive = true;
        bool usable = true;
    };
    Liveness* liveness() const {
        if (!life_) {
            life_ = NewLiveness();
            life_->usable = !destroyed_;
        }
        return life_;
    }
    static Liveness* NewLiveness();
    static void DeleteLiveness(Liveness* life);

protected:
    friend class Runtime;
    friend class GameObject;
    std::string name_;
    std::uint64_t id_;
    bool pendingDestroy_ = false;  // a destroy is queued or has run (MarkDestroyed sets it too)

private:
    // The deferred destroy has run: handles read null from now on.
    void MarkDestroyed() {
        destroyed_ = true;
        pendingDestroy_ = true;
        if (life_) life_->usable = false;
    }
    bool destroyed_ = false;  // set through MarkDestroyed
    mutable Liveness* life_ = nullptr;
};

}  // namespace engine
