#pragma once
// The arrow that marks a relic-target cell.

#include "engine/Component.h"
#include "engine/Handle.h"

namespace game {

class GameTile;

class ArrowController : public engine::Component {
public:
    engine::Handle<GameTile> tile;
};

}  // namespace game
