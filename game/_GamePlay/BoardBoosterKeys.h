#pragma once
// The stage scene's keys for the two board boosters: G places a great bomb, S an asterisk, on a
// random plain block (BlockManager::AddBoosterItem). A key counts only while the board waits for
// the player's move, as a swap would.

#include "_Module/EID.h"
#include "engine/Component.h"

namespace game {

class BoardBoosterKeys : public engine::Component {
public:
    static constexpr char kGreatBombKey = 'g';
    static constexpr char kAsteriskKey = 's';

    // The booster a key pressed in this frame asks for; NONE without one.
    static EID Pressed();
    void Update() override;
};

}  // namespace game
