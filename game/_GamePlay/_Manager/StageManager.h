#pragma once
// The stage manager of a stage scene. For now only the two values the data loading relies on;
// the stage rules add the rest of the stage state here.

#include "_Module/Singleton.h"

namespace game {

class StageManager : public Singleton<StageManager> {
public:
    // The stage chosen for play, 1 to 3600; 0 at launch until a stage is chosen. Lives across
    // scenes, so it carries the choice from the map into the stage scene.
    static inline int StageNumber = 0;

    // The stage's skip mode: off when a stage starts, on when the player skips the clear bonus.
    bool IsSkipOn = false;
};

}  // namespace game
