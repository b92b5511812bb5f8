#pragma once
// A keyframed curve: cubic Hermite between neighbouring keys (the left key's out slope, the
// right key's in slope), held at the first and last values outside the keys. No keys gives 0,
// one key gives its value everywhere.

#include <vector>

#include "engine/Keyframe.h"

namespace engine {

class AnimationCurve {
  public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // Keeps the keys sorted by time. Returns the key's index, or -1 (nothing added) when a key
    // already sits at that time or the time is not a number.
    int AddKey(Keyframe key);
    float Evaluate(float time) const;

    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }

  private:
    std::vector<Keyframe> keys_;
};

}  // namespace engine
