#include "_GamePlay/GameScene.h"

#include <gtest/gtest.h>

#include <string>

#include "_GamePlay/GameTile.h"
#include "_GamePlay/MissionKind.h"
#include "_GamePlay/ProcessWide.h"
#include "_GamePlay/StageManager.h"
#include "_GamePlay/StageSession.h"
#include "_GamePlay/_GameBlock/Tablet.h"
#include "_GamePlay/_Manager/LogicManager.h"
#include "_GamePlay/_Manager/TileManager.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "engine/TempDir.h"

using namespace game;

namespace {

class GameSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        engine::PlayerPrefs::Open(dir.path());
    }
    void TearDown() override {
        engine::Runtime::Reset();
        ProcessWide::Reset();
        engine::PlayerPrefs::Close();
    }
    static bool RunToRest(long maxFrames = 6000) {
        return engine::Runtime::Get().RunUntil(
            [] {
                LogicManager* logic = LogicManager::GetInstance();
                return logic && logic->IsState("WAITUSERINPUT");
            },
            maxFrames);
    }
    TempDir dir;
};

}  // namespace

// The shipped tablet stage (two 2 x 2 tablets, number 2, under sand): the scene lays them at
// their catalogue size, they stay until their sand is gone, and each then counts once.
TEST_F(GameSceneTest, TabletsAreLaidAtTheirSizeAndCountWhenTheirSandIsGone) {
    StageSession::Begin(641, 3, false);
    ASSERT_TRUE(RunToRest());
    TileManager* board = TileManager::GetInstance();
    StageManager* stage = StageManager::GetInstance();
    ASSERT_TRUE(board && stage);
    ASSERT_EQ(board->tablets.size(), 2u);
    for (const auto& t : board->tablets) {
        ASSERT_TRUE(t);
        EXPECT_EQ(t->Size(), (Vector2Int{2, 2}));
    }
    const MissionKind& tablets = *stage->GetMissions().at(0);
    ASSERT_EQ(tablets.ID, EID::TABLET);
    EXPECT_EQ(tablets.count, 2) << "a tablet under sand was collected";

    // Wear down the sand of the first tablet only.
    Tablet* first = board->tablets.front().get();
    const Vector2Int corner = first->LeftTopPosition();
    for (int round = 0; round < 4; ++round) {
        for (int dx = 0; dx < 2; ++dx)
            for (int dy = 0; dy < 2; ++dy)
                if (GameTile* cell = board->GetTileOrNull({corner.x + dx, corner.y + dy})) cell->RegisterFloorPop();
        for (int i = 0; i < 30; ++i) engine::Runtime::Get().Step();
    }
    EXPECT_EQ(tablets.count, 1);
    ASSERT_EQ(board->tablets.size(), 1u);
    EXPECT_NE(board->tablets.front()->LeftTopPosition(), corner);
}
