/*
 * Drives blocks of the normal layer through the ways they are hit and moved: a match pop, a blast,
 * an attack, a fall and a timed push. Each test builds a tiny board from text, calls the block
 * directly and reads back its cell, hit points and the stage's PreScore. A match adds 50 and a
 * blast 25, while a cell already marked IsDamagedThisTurn lets no hit through. The movement tests
 * empty the target cell by hand first, because a fall is refused while another normal block stands
 * there.
 */
#include "_GamePlay/_GameBlock/NormalBlock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "_GamePlay/BoardSound.h"
#include "_GamePlay/GameTile.h"
#include "_GamePlay/_GameBlock/ObstacleBlock.h"
#include "_GamePlay/_Manager/AnimationManager.h"
#include "engine/SpriteRenderer.h"
#include "engine/Templates.h"
#include "engine/GameObject.h"
#include "game/_GamePlay/BoardFixture.h"

using namespace game;
using boardtest::BoardTest;

namespace {

class NormalBlockTest : public BoardTest {};

// An obstacle that only counts the match pops it receives.
struct PopProbe : ObstacleBlock {
    int pops = 0;
    void Pop(bool) override { ++pops; }
};

TEST_F(NormalBlockTest, AJailOnTopTakesTheMatchPop) {
    // Registered before Build so that the jail in the board text is created as a PopProbe; the
    // cast below finds nothing if the order is turned round.
    engine::Templates::Register("bckObstacle", [](engine::GameObject& g) {
        g.AddComponent<engine::SpriteRenderer>();
        g.AddComponent<PopProbe>();
    });
    Build(".r\n@ 0,0 JAIL n 2");
    GameTile* cell = Cell(0, 0);
    GameBlock* block = cell->NormalBlock();
    auto* jail = dynamic_cast<PopProbe*>(cell->GetTopBlockOrNull());
    ASSERT_NE(jail, nullptr);
    // The jail receives the pop in the block's place. The block keeps its one point and its cell,
    // yet the match still scores its 50.
    block->Pop(true);
    EXPECT_EQ(jail->pops, 1);
    EXPECT_EQ(block->HP(), 1);
    EXPECT_EQ(cell->NormalBlock(), block);
    EXPECT_FALSE(cell->IsDamagedThisTurn);
    EXPECT_EQ(stage->PreScore, 50);
}

TEST_F(NormalBlockTest, APoppedBlockLeavesItsCellForThePool) {
    Build(".\n@ 0,0 HORIZONTAL g");
    std::vector<std::string> sounds;
    BoardSound::SetPlayer([&](std::string_view clip) { sounds.emplace_back(clip); });
    GameTile* cell = Cell(0, 0);
    GameBlock* special = cell->NormalBlock();
    ASSERT_EQ(special->ID(), EID::HORIZONTAL);
    // Read before the pop, because the pop also takes the block out of the registry and one entry
    // less is expected afterwards.
    const size_t registered = blocks->blockList.size();
    special->Pop(true);
    EXPECT_EQ(cell->NormalBlock(), nullptr);
    // The pointer may still be read here: the object was switched off and reset for reuse, not
    // destroyed.
    EXPECT_EQ(special->ID(), EID::NONE);
    EXPECT_EQ(special->Tile(), nullptr);
    EXPECT_FALSE(special->gameObject()->activeSelf());
    EXPECT_EQ(blocks->blockList.size(), registered - 1);
    EXPECT_EQ(stage->PreScore, 50);
    EXPECT_TRUE(cell->IsDamagedThisTurn);
    EXPECT_EQ(sounds, std::vector<std::string>{"BlockDestroy"});
}

TEST_F(NormalBlockTest, NothingHappensOnACellDamagedThisTurn) {
    Build(".r");
    GameTile* cell = Cell(0, 0);
    GameBlock* block = cell->NormalBlock();
    // Set by hand to stand for an earlier hit in the same turn. Each of the three calls below
    // would otherwise cost this block its only point.
    cell->IsDamagedThisTurn = true;
    block->Pop(true);
    block->BombPop();
    block->Attacked(1, true);
    EXPECT_EQ(cell->NormalBlock(), block);
    EXPECT_EQ(block->HP(), 1);
    EXPECT_EQ(stage->PreScore, 0);
}

TEST_F(NormalBlockTest, MasterBlocksOnlyFire) {
    Build(".r .\n@ 1,0 VERTICAL b");
    for (int x : {0, 1}) {
        GameBlock* master = Cell(x, 0)->NormalBlock();
        // The loop covers a plain colour block at x 0 and a line special at x 1, since both must
        // ignore a match and a blast while this flag is up.
        master->isMasterBlock = true;
        master->Pop(true);
        EXPECT_EQ(Cell(x, 0)->NormalBlock(), master);
        EXPECT_EQ(master->HP(), 1);
        master->BombPop();
        EXPECT_EQ(master->HP(), 1);
    }
    EXPECT_EQ(stage->PreScore, 0);
}

TEST_F(NormalBlockTest, ColourBombStaysForItsLightningRun) {
    Build(".\n@ 0,0 COLOR_BOMB");
    GameBlock* bomb = Cell(0, 0)->NormalBlock();
    ASSERT_EQ(bomb->ID(), EID::COLOR_BOMB);
    // While lightning runs are still counted, a blast neither starts a rainbow run nor scores. At
    // 0 the same call starts one run and adds 25, and the bomb keeps its cell and ID.
    bomb->RainbowLightningCount = 2;
    bomb->BombPop();
    EXPECT_EQ(blocks->rainbowRuns, 0);
    EXPECT_EQ(stage->PreScore, 0);
    bomb->RainbowLightningCount = 0;
    bomb->BombPop();
    EXPECT_EQ(blocks->rainbowRuns, 1);
    EXPECT_EQ(stage->PreScore, 25);
    EXPECT_EQ(Cell(0, 0)->NormalBlock(), bomb);
    EXPECT_EQ(bomb->ID(), EID::COLOR_BOMB);
}

TEST_F(NormalBlockTest, BlastDestroysAndScoresTwentyFive) {
    Build(".y");
    GameTile* cell = Cell(0, 0);
    GameBlock* block = cell->NormalBlock();
    block->BombPop();
    EXPECT_EQ(cell->NormalBlock(), nullptr);
    EXPECT_EQ(block->ID(), EID::NONE);
    EXPECT_EQ(stage->PreScore, 25);
}

TEST_F(NormalBlockTest, DropQueuesWaypointsAndKeepsTheSpeed) {
    Build(".r .g .-\n");
    GameBlock* block = Cell(0, 0)->NormalBlock();
    EXPECT_FALSE(block->Drop(Cell(1, 0)));  // holds a normal block
    EXPECT_EQ(block->Tile(), Cell(0, 0));

    Cell(2, 0)->RemoveBlock(Cell(2, 0)->NormalBlock());
    ASSERT_TRUE(block->Drop(Cell(2, 0)));
    EXPECT_EQ(block->Tile(), Cell(2, 0));
    EXPECT_EQ(Cell(2, 0)->NormalBlock(), block);
    EXPECT_TRUE(block->isDropMoving);
    EXPECT_FLOAT_EQ(block->speed, AnimationManager::Tunables().dropStartSpeed);
    ASSERT_EQ(block->destination.size(), 1u);
    EXPECT_EQ(block->destination[0], Cell(2, 0)->GetPosition());

    // A value unlike the start speed shows that a second fall during the first does not reset it.
    // The new waypoint also joins the queue behind the old one, making 2.
    block->speed = 7.5f;
    // Both cells are cleared so that (0, 0) is free to take the block back.
    Cell(0, 0)->RemoveBlock(block);
    Cell(2, 0)->RemoveBlock(block);
    ASSERT_TRUE(block->Drop(Cell(0, 0)));
    EXPECT_FLOAT_EQ(block->speed, 7.5f);
    EXPECT_EQ(block->destination.size(), 2u);

    // With this flag up a fall is refused even though (2, 0) was emptied above.
    block->isTunnel = true;
    EXPECT_FALSE(block->Drop(Cell(2, 0)));
}

TEST_F(NormalBlockTest, MoveSlidesAtHalfAlphaUntilTheNextSetting) {
    Build(".r .-");
    GameBlock* block = Cell(0, 0)->NormalBlock();
    Cell(1, 0)->RemoveBlock(Cell(1, 0)->NormalBlock());
    block->IsDropped = true;
    ASSERT_TRUE(block->Move(Cell(1, 0)));
    EXPECT_FALSE(block->IsDropped);
    EXPECT_TRUE(block->IsMoving());
    EXPECT_FALSE(block->Move(Cell(0, 0)));  // one timed move at a time
    EXPECT_EQ(block->Tile(), Cell(1, 0));
    EXPECT_FLOAT_EQ(block->Renderer()->color.a, 0.5f);
    // At 1/64 s a frame, 8 frames cover the whole slide. The half alpha outlasts it, and it is the
    // Setting call below that brings it back to 1.
    rt().RunFrames(8);  // 0.125 s
    EXPECT_FALSE(block->IsMoving());
    EXPECT_EQ(block->gameObject()->localPosition(), Cell(1, 0)->GetPosition());
    EXPECT_FLOAT_EQ(block->Renderer()->color.a, 0.5f);
    block->Setting(block->Color(), EID::NORMAL, 1, 0);
    EXPECT_FLOAT_EQ(block->Renderer()->color.a, 1.0f);
}

}  // namespace
