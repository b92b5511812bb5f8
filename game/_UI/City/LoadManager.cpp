/*
 * Runs the start-up as one coroutine. Most stages lower the gauge's flag, do their work, raise the
 * target and wait until the bar reports that it has caught up. Letting the held main scene
 * activate is the last act.
 */
#include "_UI/City/LoadManager.h"

#include "_Module/ServicesBoot.h"
#include "_UI/City/LoadingBarController.h"
#include "_UI/Popup/LoadingImageManager.h"
#include "engine/Application.h"
#include "engine/SceneManager.h"

namespace game {

void LoadManager::Start() {
    StartCoroutine(Boot());
    ServicesBoot::StartRetention();
}

// Only waits: Boot lowers the flag and sets the target itself. Without a gauge the condition is
// true at once, so the boot cannot hang on it.
engine::Routine LoadManager::WaitForGauge() {
    co_await engine::WaitUntil([this] {
        const LoadingBarController* gauge = LoadingGauge.get();
        return !gauge || gauge->_Checking;
    });
}

engine::Routine LoadManager::Boot() {
    // Looked up through the handle at each use, because the gauge may disappear while the
    // coroutine is suspended.
    auto gauge = [this]() -> LoadingBarController* { return LoadingGauge.get(); };
    auto target = [&](int percent) {
        if (LoadingBarController* g = gauge()) g->_Persent = percent;
    };
    auto clear = [&] {
        if (LoadingBarController* g = gauge()) g->_Checking = false;
    };

    openAdLoaded = false;
    co_await engine::WaitForSeconds(0.05f);

    engine::Application::neverSleep = true;
    load_ = engine::SceneManager::LoadSceneAsync(kNextScene);
    // Held back so that the scene cannot take over before the services below have started.
    if (load_) load_->allowSceneActivation = false;
    clear();
    co_await engine::WaitForEndOfFrame();

    ServicesBoot::LoadPlayer();  // once per launch, before everything below
    LoadingImageManager::_isGameStart = true;  // the main scene plays its intro
    LoadingImageManager::LoadingImageNumber = LoadingImageManager::kBlack;
    target(29);
    co_await WaitForGauge();

    // The target stays at 29 here: the flag returns once an Update finds the bar there.
    clear();
    co_await WaitForGauge();

    clear();
    engine::Application::targetFrameRate = 60;
    engine::Application::vSyncCount = 0;
    target(60);
    co_await WaitForGauge();

    clear();
    ServicesBoot::StartGameServices();
    ServicesBoot::LoadTables();
    target(70);
    co_await WaitForGauge();

    clear();
    target(80);
    ServicesBoot::ApplyLanguage();
    co_await WaitForGauge();

    clear();
    ServicesBoot::StartSeasonPass();
    target(90);
    co_await WaitForGauge();

    clear();
    if (load_) load_->allowSceneActivation = true;
}

}  // namespace game
