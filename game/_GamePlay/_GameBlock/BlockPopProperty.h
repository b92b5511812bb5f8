#pragma once
// The eight pop flags of a block kind.

namespace game {

struct BlockPopProperty {
    bool SidePop = false;       // damaged by a match next to it
    bool SideBombPop = false;   // damaged by a blast next to it
    bool ColorPop = false;      // takes part in matches; a colour-bomb target
    bool BombPop = false;       // takes blast damage
    bool Break = false;         // can be destroyed
    bool AnotherPop = false;    // lets its cell pop while it is there
    bool SideColorPop = false;  // side damage counts only from a match of its colour
    bool AntiBomb = false;      // stops blasts
    bool operator==(const BlockPopProperty&) const = default;
};

}  // namespace game
