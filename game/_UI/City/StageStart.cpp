#include "_UI/City/StageStart.h"

#include "_GamePlay/StageManager.h"
#include "_UI/Popup/LoadingImageManager.h"
#include "_UI/Popup/PopupManager.h"
#include "engine/SceneManager.h"

namespace game {

namespace {
// Through the scene's loading screen; straight to the scene where there is no popup layer.
bool Change(const char* scene, int picture) {
    PopupManager* pm = PopupManager::GetInstance();
    if (!pm) return engine::SceneManager::LoadScene(scene);
    if (pm->IsChangingScene()) return false;
    pm->CallLoadingTutorialPop(scene, picture);
    return true;
}
}  // namespace

bool StageStart::Play(int stage) {
    const PopupManager* pm = PopupManager::GetInstance();
    if (pm && pm->IsChangingScene()) return false;  // the stage under way keeps its number
    PopupManager::InputStageNumber(stage);
    return Change(kGameScene, 0);  // a picture drawn at random
}

bool StageStart::BackToMap() { return Change(kMainScene, LoadingImageManager::kBlack); }

}  // namespace game
