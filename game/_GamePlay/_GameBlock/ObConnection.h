#pragma once
// A rope piece: an obstacle block that knows its record. Linking the pieces into ropes comes
// with the rope unions.

#include "_GamePlay/_GameBlock/ConnectionOnMatrix.h"
#include "_GamePlay/_GameBlock/ObstacleBlock.h"
#include "engine/Handle.h"

namespace game {

class ObConnection : public ObstacleBlock {
public:
    engine::Handle<GameTile> connectionTile;
    ConnectionOnMatrix connectionOnMatrix;

    void SettingConnection(GameTile* cell, const ConnectionOnMatrix& record);
};

}  // namespace game
