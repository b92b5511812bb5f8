#pragma once
// The lobby's walking character: its actions do nothing (the walk is scene data); it keeps
// the callback it is given.

#include <functional>
#include <vector>

#include "_Module/Singleton.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace game {

class CharacterManager : public Singleton<CharacterManager> {
public:
    std::vector<engine::Handle<engine::GameObject>> wayPoints;
    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::GameObject> parentObject;
    std::function<void()> callBack;
    bool reverseRotate = false;

    void ActionStop() {}
    void Action_Move() {}
    void Action_Waiting() {}
    void Action_Turn() {}
    void SerchAction() {}
    void SetCallbackFunc(std::function<void()> callback) { callBack = std::move(callback); }
};

}  // namespace game
