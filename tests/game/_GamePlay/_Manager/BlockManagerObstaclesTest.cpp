/*
 * Drives the obstacle phase of the block manager, and the counters and rewards around it, on
 * boards built from text. ActiveObstacle and ActiveRainbowBox lower IsEndObstacleActive and do
 * their work over the following frames, so the tests step the runtime until the flag rises again
 * and then look at the board. The animation and growth counters are static and outlive a board,
 * which is why tests check that they return to 0 or are counted anew.
 */
#include "_GamePlay/_Manager/BlockManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "game/_GamePlay/_Manager/BlockManagerFixture.h"

using namespace game;
using boardtest::BoardTest;
using boardtest::ColourLetter;
using boardtest::Picture;
using blockmanagertest::BlockManagerTest;
using blockmanagertest::MatchTest;

namespace {

// ---------------------------------------------------------------- obstacle state services


class ObstaclePhaseTest : public obstacletest::ObstacleTest {
protected:
    // Stops at the first frame on which the flag is up. A phase that hangs gives false after the
    // frame limit, so it shows as a failed check and not as a test that never returns.
    bool RunPhaseToEnd(long frames = 600) {
        return rt().RunUntil([this] { return blocks->IsEndObstacleActive; }, frames);
    }
    int Count(EID id) const { return static_cast<int>(blocks->GetBlocksToUseID(id).size()); }
};

TEST_F(ObstaclePhaseTest, ThePhaseRunsAcrossFramesAndEnds) {
    Build(". . .\n. . .\n. . .\n@ 1,1 CHAMELEON r\n@ 0,0 FACTION n 0 0\n");
    ASSERT_TRUE(blocks->IsEndObstacleActive) << "idle after Init";
    blocks->ActiveObstacle();
    EXPECT_FALSE(blocks->IsEndObstacleActive);
    EXPECT_GT(AnimationManager::AnimCount + AnimationManager::FactionCount, 0);
    ASSERT_TRUE(RunPhaseToEnd());
    EXPECT_EQ(AnimationManager::AnimCount, 0);
    EXPECT_EQ(AnimationManager::FactionCount, 0);
    EXPECT_FALSE(Holds(0, 0, EID::FACTION));
}

TEST_F(ObstaclePhaseTest, ThePhaseEndsWhenAPieceItWaitsForGoes) {
    for (bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "object destroyed" : "piece cleared");
        Build(". . .\n. . .\n. . .\n@ 1,1 CHAMELEON r\n@ 0,0 FACTION n 0 0\n@ 2,0 FACTION n 0 0\n");
        GameBlock* chameleon = Cell(1, 1)->NormalBlock();
        GameBlock* faction = Cell(0, 0)->NormalBlock();
        blocks->ActiveObstacle();
        ASSERT_FALSE(blocks->IsEndObstacleActive);
        // The FACTION at 2,0 is left alone: the phase has to end with one piece finishing its work
        // and two gone in the middle of theirs. A vanished piece that never gave back its count
        // would keep a counter above 0.
        for (GameBlock* b : {chameleon, faction}) {
            b->Tile()->RemoveBlock(b);
            if (destroy) engine::GameObject::Destroy(b->gameObject());
            else b->Clear();
        }
        EXPECT_TRUE(RunPhaseToEnd()) << "the phase must not wait for ever";
        EXPECT_EQ(AnimationManager::AnimCount, 0);
        EXPECT_EQ(AnimationManager::FactionCount, 0);
        board->Clear();
        blocks->Clear();
    }
}

TEST_F(ObstaclePhaseTest, ABoardTakenDownMidPhaseLeavesTheStateIdle) {
    Build(". . .\n. . .\n. . .\n@ 1,1 CHAMELEON r\n");
    blocks->ActiveObstacle();
    ASSERT_FALSE(blocks->IsEndObstacleActive);
    board->Clear();
    blocks->Clear();
    // No frame runs after the teardown, so Clear itself has to raise the flag.
    EXPECT_TRUE(blocks->IsEndObstacleActive);
}

TEST_F(ObstaclePhaseTest, OneRainbowBoxExplodesPerCall) {
    Build(". . . .\n. . . .\n. . . .\n. . . .\n@ 0,0 BIG_SIDE_DIRECTION r\n@ 2,2 BIG_SIDE_DIRECTION r\n");
    ASSERT_EQ(board->bigObjectDictionary.size(), 2u);
    EXPECT_FALSE(blocks->IsRainbowBoxBroken());
    for (auto& [big, pieces] : board->bigObjectDictionary) blocks->AddRainbowBox(big.get());
    ASSERT_TRUE(blocks->IsRainbowBoxBroken());
    blocks->ActiveRainbowBox();
    EXPECT_FALSE(blocks->IsEndObstacleActive);
    EXPECT_EQ(board->bigObjectDictionary.size(), 1u) << "the oldest went";
    ASSERT_TRUE(RunPhaseToEnd());
    // The second box is still queued: one call uses up one box, and the next waits for its own
    // call.
    EXPECT_TRUE(blocks->IsRainbowBoxBroken());
    ASSERT_TRUE(RunUntilSettled());
    blocks->ActiveRainbowBox();
    ASSERT_TRUE(RunPhaseToEnd());
    EXPECT_FALSE(blocks->IsRainbowBoxBroken());
    EXPECT_TRUE(board->bigObjectDictionary.empty());
}

TEST_F(ObstaclePhaseTest, RelicCoolDownsFollowTheRelicsOnTheBoard) {
    struct Case {
        int needed;
        int onBoard;
        bool lowers;
    };
    // With 6 needed, two relics on the board still let the cool time fall and three hold it. With
    // no mission a single relic is enough to hold it, and with none on the board it falls in
    // either case.
    for (const Case& c : {Case{6, 2, true}, Case{6, 3, false}, Case{0, 0, true}, Case{0, 1, false}, Case{1, 0, true}}) {
        SCOPED_TRACE(std::to_string(c.needed) + " needed, " + std::to_string(c.onBoard) + " on the board");
        std::string text = ". . .\n. . .\n. . .\n";
        for (int i = 0; i < c.onBoard; ++i) text += "@ " + std::to_string(i) + ",0 DROP_RELIC1\n";
        // A case with 0 needed adds no mission, so the list has to be emptied here or the former
        // case's mission would be carried over.
        stage->preMissions.clear();
        if (c.needed) Mission(EID::DROP_RELIC1, c.needed);
        Build(text);
        blocks->RelicCoolTime1 = 2;
        blocks->RelicCoolTime2 = 2;
        blocks->RelicCountCheck();
        EXPECT_EQ(blocks->RelicCoolTime1, c.lowers ? 1 : 2);
        EXPECT_EQ(blocks->RelicCoolTime2, 1) << "no second-kind relic on the board";
        board->Clear();
        blocks->Clear();
    }
}

TEST_F(ObstaclePhaseTest, GiftRewardsAppearOnTheirCellsOnce) {
    Build(". ._ ._\n. . .\n");
    blocks->AddOpenBox(Cell(1, 0), BlockInfo(EID::RHOMBUS, EColor::BLUE, 1, 0));
    blocks->AddOpenBox(Cell(1, 0), BlockInfo(EID::HORIZONTAL, EColor::RED, 1, 0));  // the first is kept
    blocks->AddOpenBox(Cell(2, 0), BlockInfo(EID::COLOR_BOMB, EColor::RED, 1, 0));
    blocks->AddOpenBox(Cell(0, 0), BlockInfo(EID::VERTICAL, EColor::RED, 1, 0));  // a block is there already
    GameBlock* standing = Cell(0, 0)->NormalBlock();
    // Four rewards were asked for and two appear: 1,0 gets the first of its two, 2,0 gets its own,
    // and 0,0 keeps the block that stood there.
    blocks->CreateGiftBlock();
    GameBlock* rhombus = Cell(1, 0)->NormalBlock();
    ASSERT_NE(rhombus, nullptr);
    EXPECT_EQ(rhombus->id, EID::RHOMBUS);
    EXPECT_EQ(rhombus->color, EColor::BLUE);
    EXPECT_NE(rhombus->gameObject()->GetComponentInChildren<DummyObject>(true), nullptr);
    EXPECT_EQ(rhombus->Renderer()->sprite, nullptr) << "the decoration shows it";
    EXPECT_EQ(Cell(2, 0)->NormalBlock()->id, EID::COLOR_BOMB);
    EXPECT_EQ(Cell(0, 0)->NormalBlock(), standing);
    EXPECT_TRUE(blocks->giftList.empty());
    blocks->CreateGiftBlock();
    EXPECT_EQ(Count(EID::RHOMBUS), 1);
}

TEST_F(ObstaclePhaseTest, OnlyTheInvisibleBoxesInTheWindowGo) {
    // Two sections across: the window is the left one.
    std::string text;
    // Each row has 18 cells, two sections of 9, so column 12 falls in the right section and its
    // box has to survive.
    for (int y = 0; y < 9; ++y) text += ". . . . . . . . . . . . . . . . . .\n";
    text += "order: 0 1\n@ 1,1 INVISIBLE_BOX\n@ 2,1 INVISIBLE_BOX\n@ 12,1 INVISIBLE_BOX\n";
    Build(text);
    ASSERT_EQ(Count(EID::INVISIBLE_BOX), 3);
    blocks->DestroyInvisibleBox();
    EXPECT_EQ(Count(EID::INVISIBLE_BOX), 1);
    EXPECT_TRUE(Holds(12, 1, EID::INVISIBLE_BOX));
    EXPECT_FALSE(Holds(1, 1, EID::INVISIBLE_BOX));
}

TEST_F(ObstaclePhaseTest, TheGrowthCountersStartFromTheNewBoard) {
    // Stale values from an earlier board. Building has to replace them and not add to them: lava 2
    // + 1 = 3, bandage 2.
    ObstacleLogic::LavaCount = ObstacleLogic::BandageCount = 50;
    Build(". . .\n. . .\n@ 0,0 LAVA n 2\n@ 1,0 LAVA n 1\n@ 2,1 BANDAGE n 2\n");
    EXPECT_EQ(ObstacleLogic::LavaCount, 3);
    EXPECT_EQ(ObstacleLogic::BandageCount, 2);
}

}  // namespace
