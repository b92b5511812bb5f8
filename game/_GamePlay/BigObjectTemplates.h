#pragma once
// The templates of the big objects, the gear core, rope pieces, creators, the time-bomb timer
// and the creator's lightning line.

#include <memory>

#include "engine/AnimatorController.h"

namespace game {

class BigObjectTemplates {
public:
    static void Register();
    static constexpr float kPartDamageLength = 0.3f;
    // A part's damage state; leaving it hides the part.
    static std::shared_ptr<const engine::AnimatorController> PartController();
};

}  // namespace game
