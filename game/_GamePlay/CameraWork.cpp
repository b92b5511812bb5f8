#include "_GamePlay/CameraWork.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace game {

void CameraWork::SetPosition(float x, float y) {
    gameObject()->SetLocalPosition({x, y, -10});
}

void CameraWork::Move(float x, float y, float seconds) {
    StopCoroutine(moveId_);
    IsMoving = true;
    moveId_ = StartCoroutine(MoveRoutine(x, y, seconds));
}

engine::Routine CameraWork::MoveRoutine(float x, float y, float seconds) {
    const engine::Vec3 from = gameObject()->localPosition();
    const engine::Vec3 to{x, y, -10};
    float t = 0;
    while (t < seconds) {
        const float k = std::clamp(t / seconds, 0.0f, 1.0f);
        gameObject()->SetLocalPosition(from + (to - from) * k);
        co_await engine::NextFrame();
        t += engine::Time::deltaTime();
    }
    gameObject()->SetLocalPosition(to);
    IsMoving = false;
    if (onMoveEnd) onMoveEnd();
}

}  // namespace game
