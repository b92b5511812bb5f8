#pragma once
// A drawing material: named float properties and named texture offsets that renderers share.
// Effects animate a material by setting its values; every renderer using it sees the change.
// Reading a value that was never set gives 0 (an offset (0, 0)).

#include <map>
#include <memory>
#include <string>

#include "engine/Vector.h"

namespace engine {

class Material {
public:
    explicit Material(std::string name = {}) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }

    void SetFloat(const std::string& property, float value) { floats_[property] = value; }
    float GetFloat(const std::string& property) const {
        auto it = floats_.find(property);
        return it == floats_.end() ? 0.0f : it->second;
    }
    bool HasFloat(const std::string& property) const { return floats_.count(property) > 0; }

    void SetTextureOffset(const std::string& texture, Vec2 offset) { offsets_[texture] = offset; }
    Vec2 GetTextureOffset(const std::string& texture) const {
        auto it = offsets_.find(texture);
        return it == offsets_.end() ? Vec2{} : it->second;
    }

private:
    std::string name_;
    std::map<std::string, float> floats_;
    std::map<std::string, Vec2> offsets_;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
