#pragma once
// Base of every engine object (game objects and components): a name, an id and the
// two lifetime marks. `IsPendingDestroy` is set the moment Destroy is called and takes the
// object out of every query; `IsDestroyed` is set when the deferred destroy has run.

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Object : public std::enable_shared_from_this<Object> {
public:
    explicit Object(std::string name = {});
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_; }
    void set_name(std::string n) { name_ = std::move(n); }
    std::uint64_t GetInstanceID() const { return id_; }

    bool IsDestroyed() const { return destroyed_; }
    bool IsPendingDestroy() const { return pendingDestroy_ || destroyed_; }

protected:
    friend class Runtime;
    friend class GameObject;
    std::string name_;
    std::uint64_t id_;
    bool pendingDestroy_ = false;
    bool destroyed_ = false;
};

}  // namespace engine
