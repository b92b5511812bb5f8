#pragma once
// A screen-notch overlay: darkened while a popup that asked for it is open or the scene's
// tutorial object is shown.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Image.h"

namespace game {

class NotchHighlight : public engine::Component {
public:
    static constexpr float kShownAlpha = 191.0f / 255.0f;

    engine::Handle<engine::ui::Image> image;
    engine::Handle<engine::ui::Image> tutoBackground;
    engine::Handle<engine::GameObject> tutoObj;
    float tutoAlpha = 0;  // not read
    bool isPopupActive = false;

    void SetPopupActive(bool on) { isPopupActive = on; }
    void Update() override;
};

}  // namespace game
