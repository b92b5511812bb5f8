#pragma once
// Plays one of the game's numbered sounds when an animation event ("Play", the number as its
// argument) or the code asks for it. The numbers are baked into animations, so the table is
// fixed: 0 to 74, with 25, 43, 72 and 73 silent.

#include <string>

#include "_Module/SoundManager.h"
#include "engine/AudioClip.h"
#include "engine/Component.h"

namespace game {

class AnimationListener : public engine::Component {
public:
    static constexpr int kLastSound = 74;

    // The sound manager's clip field for a number; null for a silent or unknown number.
    static engine::AudioClipPtr SoundManager::*ClipOf(int num);

    // Nothing without a sound manager or for a number without a clip.
    void Play(int num);
    void OnEvent(const std::string& event, const std::string& arg) override;
};

}  // namespace game
