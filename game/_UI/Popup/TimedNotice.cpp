/*
 * Runs the base start, then a coroutine that waits out lifetime and destroys the whole game object
 * without a closing animation.
 */
#include "_UI/Popup/TimedNotice.h"

#include "engine/GameObject.h"

namespace game {

void TimedNotice::Start() {
    PopupSetting::Start();
    StartCoroutine(RemoveLater());
}

engine::Routine TimedNotice::RemoveLater() {
    co_await engine::WaitForSeconds(lifetime);
    engine::GameObject::Destroy(gameObject());
}

}  // namespace game
