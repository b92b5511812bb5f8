/*
 * Builds shared clips whose length is worked out once, when they are made.
 */
#include "engine/AudioClip.h"

#include "engine/ToneSynth.h"

namespace engine {

// The length is computed from name_, since the parameter has been moved from; name_ must stay
// declared before length_.
AudioClip::AudioClip(std::string name, Kind kind)
    : name_(std::move(name)), kind_(kind), length_(ToneSynth::Length(name_, kind)) {}

std::shared_ptr<const AudioClip> AudioClip::Effect(std::string name) {
    return std::make_shared<const AudioClip>(std::move(name), Kind::Effect);
}

std::shared_ptr<const AudioClip> AudioClip::Music(std::string name) {
    return std::make_shared<const AudioClip>(std::move(name), Kind::Music);
}

}  // namespace engine
