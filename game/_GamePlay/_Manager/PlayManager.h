#pragma once
// Starts a stage when the stage scene becomes active: 60 frames a second, the object pool's
// advance instances, then the turn loop in its first state.

#include "_Module/Singleton.h"

namespace game {

class PlayManager : public Singleton<PlayManager> {
public:
    void Start() override;
};

}  // namespace game
