#pragma once
// A sprite is a name the drawing back-end knows how to draw (every picture is drawn
// procedurally from its name; there are no image files). Shared and immutable.

#include <memory>
#include <string>

namespace engine {

class Sprite {
public:
    explicit Sprite(std::string id) : id_(std::move(id)) {}
    const std::string& id() const { return id_; }

    static std::shared_ptr<const Sprite> Make(std::string id) {
        return std::make_shared<const Sprite>(std::move(id));
    }

private:
    std::string id_;
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace engine
