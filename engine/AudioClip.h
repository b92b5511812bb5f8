#pragma once
// A sound by name. No sound files exist: every clip is synthesised from its name (a few
// notes for an effect, a soft looping pattern for music), so a clip is just its name, its
// kind and the length that synthesis gives it. Shared and immutable.

#include <memory>
#include <string>

namespace engine {

class AudioClip {
public:
    enum class Kind { Effect, Music };

    AudioClip(std::string name, Kind kind);
    const std::string& name() const { return name_; }
    Kind kind() const { return kind_; }
    float length() const { return length_; }  // seconds

    static std::shared_ptr<const AudioClip> Effect(std::string name);
    static std::shared_ptr<const AudioClip> Music(std::string name);

private:
    std::string name_;
    Kind kind_;
    float length_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
