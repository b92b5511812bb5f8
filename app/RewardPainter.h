#pragma once
// Pictures of the lobby's rewards: "reward:gold" (a gold coin) and "reward:wheel:N:A" (the
// roulette's wheel of N slots turned A tenths of a degree counter-clockwise; slot k, from 1,
// lies under the pointer at the top after a turn of 360/N x k degrees plus a part of a slot),
// "reward:chest" (the star chest) and "reward:0".."reward:9" (the season pass's reward kinds:
// 0 gold, 1 hammer, 2 bomb, 3 colour, 4 hammer+bomb, 5 hammer+colour, 6 bomb+colour, 7 cross,
// 8 hammer+cross, 9 cross+colour; a pair draws its two boosters side by side).

#include <string>

#include "engine/Draw2D.h"
#include "engine/SpritePainters.h"

namespace app {

class RewardPainter {
public:
    static void Register();
    static void Paint(engine::Draw2D& d, const std::string& id, const engine::PaintArgs& a);
};

}  // namespace app
