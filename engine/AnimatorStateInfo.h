#pragma once
// What an Animator tells about the state it runs.

#include <string>

namespace engine {

struct AnimatorStateInfo {
    std::string name;
    float length = 0;  // seconds of one play
    bool loop = false;
    float normalizedTime = 0;  // 0 at the start, 1 after one play; counts on while looping
};

}  // namespace engine
