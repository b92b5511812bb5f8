#pragma once
// The boot: from the loading scene to the main scene. It starts loading "MainScene" in the
// background with its activation held, starts the run's services one by one (the player data
// first, before every other) and moves the loading gauge in steps, each step waiting until the
// bar has reached its target; at 90 % it lets the main scene come up. A missing service skips
// its step.

#include <memory>

#include "engine/AsyncOperation.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

namespace game {

class LoadingBarController;

class LoadManager : public engine::Component {
public:
    static constexpr const char* kNextScene = "MainScene";

    // Set false at boot; the advertisement manager sets it when an app-open ad has loaded.
    static inline bool openAdLoaded = false;
    // The roulette and world-map reward buttons stay hidden while false (once per launch).
    static inline bool checkIsCanRewardBtn = false;

    float SceneTransTime = 1;
    engine::Handle<LoadingBarController> LoadingGauge;

    void Start() override;

    // The main scene's background load (null before the boot has asked for it).
    const std::shared_ptr<engine::AsyncOperation>& mainSceneLoad() const { return load_; }

    static void Reset() {
        openAdLoaded = false;
        checkIsCanRewardBtn = false;
    }

private:
    engine::Routine Boot();
    // Clears the gauge's flag, sets the target and waits until the bar has reached it.
    engine::Routine WaitForGauge();

    std::shared_ptr<engine::AsyncOperation> load_;
};

}  // namespace game
