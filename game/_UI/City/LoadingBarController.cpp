/*
 * Grows the fill in fixed steps, so it may overshoot: from empty, target 29 ends near 0.30.
 */
#include "_UI/City/LoadingBarController.h"

namespace game {

void LoadingBarController::Update() {
    engine::ui::Image* bar = _mImage.get();
    if (!bar) return;
    const double target = _Persent * 0.01;
    if (target > static_cast<double>(bar->fillAmount))
        bar->fillAmount += kStep;
    else
        _Checking = true;
}

}  // namespace game
