#pragma once
// What a cleared stage hands to the world map: the stars the stage had before the clear, the
// stars of the clear, and that a stage was just cleared. The stage result writes them; the
// world map's star fly-in reads and clears them.

namespace game {

struct GetStarManager {
    static inline int BeforeStar = 0;
    static inline int GetStar = 0;
    static inline bool isStageClear = false;

    static void Reset() {
        BeforeStar = 0;
        GetStar = 0;
        isStageClear = false;
    }
};

}  // namespace game
