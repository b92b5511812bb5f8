#pragma once
// The templates of the obstacle kinds with a class of their own: each template carries its
// class, its extra renderers, its sounds and an animator whose states send the events the class
// waits for (the fizz's and the faction's "Destroy" end, the chameleon's colour change).

#include <memory>

#include "engine/AnimatorController.h"

namespace game {

class ObstacleTemplates {
public:
    static void Register();
    // The animator of the obstacle templates: `destroyEvent` is sent at the end of "Destroy",
    // `idleEvent` whenever the idle state starts a pass.
    static std::shared_ptr<const engine::AnimatorController> Controller(const char* destroyEvent,
                                                                        const char* idleEvent = nullptr);
    static std::shared_ptr<const engine::AnimatorController> ChameleonController();

    static constexpr float kHitLength = 0.25f;
    static constexpr float kDestroyLength = 0.5f;
    static constexpr float kChangeLength = 0.4f;
};

}  // namespace game
