#pragma once
// A background scene load. Progress stops at 0.9 while activation is held; once
// `allowSceneActivation` is set the scene is switched at the start of the next frame.

#include <string>

namespace engine {

struct AsyncOperation {
    std::string sceneName;
    float progress = 0;
    bool allowSceneActivation = true;
    bool isDone = false;
};

}  // namespace engine
