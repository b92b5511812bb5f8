#pragma once
// The boot's loading gauge: every frame the bar grows by 0.05 toward the target percent the
// boot sets, and says when it has reached it. The boot clears `_Checking` before each new
// target and waits until it reads true again.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Image.h"

namespace game {

class LoadingBarController : public engine::Component {
public:
    static constexpr float kStep = 0.05f;

    engine::Handle<engine::ui::Image> _mImage;
    int _Persent = 0;       // target in percent
    bool _Checking = false; // the bar has reached the target

    void Update() override;
};

}  // namespace game
