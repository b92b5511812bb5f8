#pragma once
// The block manager fixtures its tests share: a board with the manager set up, and the match
// search's helpers (one search from clear marks, the groups as cell lists, a column as a path).

#include "_GamePlay/_Manager/BlockManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "_GamePlay/BoardSound.h"
#include "_GamePlay/DummyObject.h"
#include "_GamePlay/GameTile.h"
#include "_GamePlay/HintInfo.h"
#include "_GamePlay/ItemInfo.h"
#include "_GamePlay/RewardAdsGetItem.h"
#include "_Module/SpriteCatalogueDefaults.h"
#include "_Module/SpriteContainer.h"
#include "engine/LogCapture.h"
#include "engine/Runtime.h"
#include "_GamePlay/MissionKind.h"
#include "_GamePlay/StageManager.h"
#include "_GamePlay/_GameBlock/BombTimer.h"
#include "_GamePlay/_GameBlock/GameBlock.h"
#include "_GamePlay/_GameBlock/Tablet.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Random.h"
#include "game/_GamePlay/BoardFixture.h"
#include "game/_GamePlay/_GameBlock/ObstacleFixture.h"
#include "_GamePlay/_GameBlock/BigObject.h"
#include "_GamePlay/_Manager/AnimationManager.h"
#include "_GamePlay/LogicStates/ObstacleLogic.h"

namespace blockmanagertest {

using namespace game;
using boardtest::BoardTest;
using boardtest::ColourLetter;
using boardtest::Picture;

class BlockManagerTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        blocks->Init();
    }
};

inline std::string Cells(const std::vector<engine::Handle<GameBlock>>& group) {
    std::string out;
    for (const auto& h : group) {
        const Vector2Int m = h->Tile()->Matrix();
        out += (out.empty() ? "" : " ") + std::to_string(m.x) + "," + std::to_string(m.y);
    }
    return out;
}

class MatchTest : public BlockManagerTest {
protected:
    bool Search(bool isFirst = false) {
        blocks->ClearPopCondition();
        return blocks->BlockManager::PopCheck(isFirst);
    }
    std::vector<std::string> Groups() const {
        std::vector<std::string> out;
        for (const auto& g : blocks->popList) out.push_back(Cells(g));
        return out;
    }
    GameBlock* At(int x, int y) const { return Cell(x, y)->NormalBlock(); }
    // Column x as one drop path, bottom first, so that IsDropAbleMaybe can see a hole below.
    void PathDownColumn(int x, int rows) {
        std::vector<engine::Handle<GameTile>> path;
        for (int y = rows - 1; y >= 0; --y) path.emplace_back(Cell(x, y));
        board->endToStartTiles.push_back(path);
    }
};

}  // namespace blockmanagertest
