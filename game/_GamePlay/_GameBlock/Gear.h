#pragma once
// A gear over a 3 x 3 area: the ring of its eight outer cells in turning order and its core.
// Once per obstacle phase it hands the ring's normal and top blocks one cell on.

#include <vector>

#include "_GamePlay/_GameBlock/BigObject.h"
#include "engine/Animator.h"
#include "engine/Handle.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"

namespace game {

class GameTile;
class GearCore;

class Gear : public BigObject {
public:
    engine::Handle<engine::SpriteRenderer> directionSprite;
    engine::SpritePtr clockwise;
    engine::SpritePtr counterClockwise;
    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::SpriteRenderer> gearSprite;
    std::vector<engine::Handle<GameTile>> tiles;
    bool isClockwise = true;  // the ring is laid out clockwise
    engine::Handle<GearCore> core;

    void Setting(GearCore* core_, bool isClockwise_);
    void ApplyGear();
    void AddTiles(const std::vector<engine::Handle<GameTile>>& list) { tiles = list; }
    // The core was tapped: the next turn goes the other way.
    void ChangeDirection();
    // One turn: the normal and top blocks of the ring cells move one cell on in ring order.
    void Moving();
    void SetHighlight(Vector2Int cell, bool value);
    using BigObject::SetHighlight;
};

}  // namespace game
