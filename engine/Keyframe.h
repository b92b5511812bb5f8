#pragma once
// One key of an AnimationCurve: a value at a time, with the slopes arriving at and leaving it.

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

}  // namespace engine
