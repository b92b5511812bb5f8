#pragma once
// The obstacle state of the turn loop, as far as board set-up uses it: the growth counters of
// lava and bandages and the mark that this move's obstacle turn has run.

namespace game {

class ObstacleLogic {
public:
    static inline bool ObstacleActive = true;
    static inline int LavaCount = 0;
    static inline int BandageCount = 0;
};

}  // namespace game
