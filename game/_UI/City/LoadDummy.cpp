/*
 * Starts a coroutine that waits kDelay seconds and then loads the scene named by kLoadScene.
 */
#include "_UI/City/LoadDummy.h"

#include "engine/SceneManager.h"

namespace game {

void LoadDummy::Start() { StartCoroutine(HandOver()); }

engine::Routine LoadDummy::HandOver() {
    co_await engine::WaitForSeconds(kDelay);
    engine::SceneManager::LoadScene(kLoadScene);
}

}  // namespace game
