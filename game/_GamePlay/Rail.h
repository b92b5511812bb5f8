#pragma once
// One rail piece on a cell. How rails carry blocks comes with the rail turns.

#include "_GamePlay/RailOnMatrix.h"
#include "engine/Component.h"
#include "engine/Handle.h"

namespace game {

class GameTile;

class Rail : public engine::Component {
public:
    engine::Handle<GameTile> tile;
    RailOnMatrix railOnMatrix;

    void Setting(GameTile* cell, const RailOnMatrix& record);
    void SetHighlight(bool value) {}
};

}  // namespace game
