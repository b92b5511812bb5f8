#pragma once
// Chooses the cells the homing fish fly to: a cell serving an unfinished mission, else an
// obstacle (weighted by how many of its kind there are), else a random plain normal block.
// Cells handed out stay taken until a fish explodes or the player gets the board back.

#include <map>
#include <vector>

#include "_Module/EID.h"
#include "_Module/ETargetType.h"
#include "_Module/Vector2Int.h"
#include "engine/Component.h"
#include "engine/Handle.h"

namespace game {

class GameBlock;

class AutoTargetGetter : public engine::Component {
public:
    using BlockList = std::vector<engine::Handle<GameBlock>>;
    static constexpr Vector2Int kNoCell{-1, -1};

    std::map<EID, ETargetType> missionTypeIDListDictionary;
    std::vector<Vector2Int> preAutoTargetVectorList;

    void Init();
    Vector2Int GetAutoTargetPosition(const BlockList& blocks, bool isSpread);
    Vector2Int GetMatrixMissionBlock(const BlockList& blocks, bool isSpread) const;
    Vector2Int GetMatrixObstacleBlock(const BlockList& blocks) const;
    void EndTurn() { preAutoTargetVectorList.clear(); }
    void Clear();

private:
    // A shuffled pick that is not taken yet; kNoCell when none is left.
    Vector2Int Choose(std::vector<Vector2Int> candidates) const;
};

}  // namespace game
