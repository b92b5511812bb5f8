/*
 * Runs a coroutine on the owner that adds up frame time and raises the flag once the sum reaches
 * the limit.
 */
#include "_UI/Popup/CloseGuard.h"

#include "engine/Time.h"

namespace game {

void CloseGuard::Start(engine::Component& owner) {
    passed_ = false;
    timer_ = 0;
    owner.StartCoroutine(Run());
}

engine::Routine CloseGuard::Run() {
    while (timer_ < seconds_) {
        co_await engine::WaitForEndOfFrame();
        timer_ += engine::Time::deltaTime();
    }
    passed_ = true;
}

}  // namespace game
