#pragma once
// One reward flying from the star chest to its counter: from its start node to its end node
// (positions in the popup's panel) over `moveTime`, easing in and out and swelling on the way;
// on landing it tells the chest popup and plays the coin sound.

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine::ui {
class Image;
class RectTransform;
}  // namespace engine::ui

namespace game {

class StarChestPopup;

class StarChestMoveObject : public engine::Component {
public:
    engine::Handle<StarChestPopup> starchestPopup;
    engine::Handle<engine::ui::Image> image;
    engine::Handle<engine::ui::RectTransform> startTransform, endTransform;
    float moveTime = 0.5f;

    void StartMove(const std::string& sprite, int type);
    bool moving() const { return moving_; }
    void Update() override;

private:
    float t_ = 0;
    bool moving_ = false;
};

}  // namespace game
