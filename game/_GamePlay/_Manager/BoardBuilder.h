#pragma once
// Builds the board of a stage from its record: the cells and their links, every stored piece
// and object, the fill of the empty cells and the settling of the start board (no ready
// match, at least one move). The cells and registries it fills are the board's.

#include <optional>
#include <vector>

#include "_Module/StageMapCodec.h"
#include "_Module/Vector2Int.h"
#include "engine/Vector.h"

namespace engine {
class GameObject;
}

namespace game {

class GameTile;
class StageMapData;
class TileManager;

class BoardBuilder {
public:
    using Codec = StageMapCodec;

    explicit BoardBuilder(TileManager& board) : board_(board) {}

    void SettingTile();
    void BuildCells(const StageMapData& record);
    void ConnectTile();
    void SettingBlock();
    void SetConnectionUnions();
    void PlaceObject(const Codec::Object& o, std::vector<Vector2Int>& leaveEmpty);
    void PlaceTunnelEnd(const Codec::Object& o, GameTile* cell);
    void PlacePiece(const Codec::Object& o, GameTile* cell, std::vector<Vector2Int>& leaveEmpty);
    void PlaceBigObject(const Codec::Object& o, GameTile* leftTop);
    void FillEmptyCells(const std::vector<Vector2Int>& leaveEmpty);
    void SettleStartBoard();

    // Places an object at a local position, turned when a rotation is given.
    static void Place(engine::GameObject* obj, engine::Vec3 local, std::optional<float> rotation);

private:
    TileManager& board_;
};

}  // namespace game
