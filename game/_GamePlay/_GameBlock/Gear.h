#pragma once
// A gear over a 3 x 3 area: the ring of its eight outer cells in turning order and its core.

#include <vector>

#include "_GamePlay/_GameBlock/BigObject.h"
#include "engine/Handle.h"
#include "engine/Sprite.h"

namespace game {

class GameTile;
class GearCore;

class Gear : public BigObject {
public:
    std::vector<engine::Handle<GameTile>> tiles;
    bool isClockwise = true;  // the ring is laid out clockwise
    engine::Handle<GearCore> core;
    engine::SpritePtr clockwiseSprite;
    engine::SpritePtr counterClockwiseSprite;

    void Setting(GearCore* core_, bool isClockwise_);
    // One turn: the normal and top blocks of the ring cells move one cell on in ring order.
    void Moving();
    void SetHighlight(Vector2Int cell, bool value) {}
};

}  // namespace game
