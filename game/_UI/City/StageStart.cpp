#include "_UI/City/StageStart.h"

#include "_GamePlay/StageManager.h"
#include "engine/SceneManager.h"

namespace game {

bool StageStart::Play(int stage) {
    StageManager::StageNumber = stage;
    engine::SceneManager::LoadScene(kGameScene);
    return true;
}

bool StageStart::BackToMap() {
    engine::SceneManager::LoadScene(kMainScene);
    return true;
}

}  // namespace game
