#pragma once
// The roulette's won-prize display: the prize's picture and amount, shown with an animation
// whose two events reach the roulette: "AnimationControlEnd" when it has appeared (the collect
// button shows) and "AnimationControlActive" when its "Off" has played (the spin ends).

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class AnimationGetItem : public engine::Component {
public:
    static constexpr const char* kTimeline = "RouletteGetItem";

    engine::Handle<engine::ui::Image> mImage;
    engine::Handle<engine::ui::Text> mText;
    engine::Handle<engine::GameObject> ParentObject;  // holds the roulette

    // Picture, amount and (when given) the size of `rect`; then the display shows.
    void ChangeItem(const std::string& sprite, int intValue, const engine::ui::RectTransform* rect);
    void AnimationControlEnd();
    void AnimationControlActive();
    void OnEvent(const std::string& event, const std::string& arg) override;
};

}  // namespace game
