#include "_GamePlay/_GameBlock/ObConnection.h"

#include "_GamePlay/GameTile.h"

namespace game {

void ObConnection::SettingConnection(GameTile* cell, const ConnectionOnMatrix& record) {
    connectionTile = cell;
    connectionOnMatrix = record;
}

}  // namespace game
