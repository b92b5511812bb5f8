#pragma once
// Starts the island's clear animation when the victory ceremony closes.

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/Handle.h"

namespace game {

class AddAnimation : public engine::Component {
public:
    engine::Handle<engine::Animator> SkyAnimator;
    void SkyAnimationStart();
};

}  // namespace game
