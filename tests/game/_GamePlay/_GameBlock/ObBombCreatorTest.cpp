/*
 * Follows a bomb creator through wearing down, throwing and recharging. A hit at hp 2 only lowers
 * it to 1; the next one sets isActive, raises AnimationManager::RainbowCount and starts a throw
 * that leaves line bombs on the board and hp at 4. The tests wait on that shared count, so it has
 * to come back to 0 even when there is nothing to throw at or the creator is taken away halfway.
 */
#include "_GamePlay/_GameBlock/ObBombCreator.h"

#include <gtest/gtest.h>

#include "_GamePlay/GameTile.h"
#include "_GamePlay/_Manager/AnimationManager.h"
#include "game/_GamePlay/BoardFixture.h"

using namespace game;
using boardtest::BoardTest;

namespace {

class ObBombCreatorTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        BlockProperty p;
        p.depth = EDepth::NORMAL;
        // Filled in before any Build, so that the creator sits on the normal layer and both
        // matches beside it and blasts can reach it.
        p.popProperty.SidePop = p.popProperty.SideBombPop = p.popProperty.BombPop = true;
        data.blockData[EID::CREATOR_BOMB] = p;
    }
    ObBombCreator* Creator() const { return dynamic_cast<ObBombCreator*>(Cell(0, 0)->NormalBlock()); }
    int LineBombs() const {
        int n = 0;
        // A block without a tile stands on no cell, so it is not counted as a bomb on the board.
        for (GameBlock* b : blocks->GetBlocksToUseID(EID::HORIZONTAL)) n += b->Tile() ? 1 : 0;
        for (GameBlock* b : blocks->GetBlocksToUseID(EID::VERTICAL)) n += b->Tile() ? 1 : 0;
        return n;
    }
    // The limit of 200 makes a throw that never finishes fail the test instead of hanging it.
    void UntilRecharged() { ASSERT_TRUE(rt().RunUntil([] { return AnimationManager::RainbowCount == 0; }, 200)); }
};

TEST_F(ObBombCreatorTest, AtTwoAHitOnlyWearsItDownAndTheNextThrowsAndRecharges) {
    Build("colours: r g b\n. . . .\n. . . .\n. . . .\n@ 0,0 CREATOR_BOMB n 2\n");
    ObBombCreator* creator = Creator();
    ASSERT_NE(creator, nullptr);
    creator->BombPop();
    EXPECT_EQ(creator->hp, 1);
    EXPECT_FALSE(creator->isActive);
    EXPECT_EQ(AnimationManager::RainbowCount, 0);
    // The blast marked the cell, and the mark would swallow the next hit, so it is lowered to
    // begin a new one.
    Cell(0, 0)->IsDamagedThisTurn = false;
    creator->SidePop(EColor::RED, EDirection::UP);
    EXPECT_TRUE(creator->isActive);
    EXPECT_EQ(AnimationManager::RainbowCount, 1);
    // A hit while it throws does nothing.
    creator->BombPop();
    creator->ActiveAbility();
    EXPECT_EQ(AnimationManager::RainbowCount, 1);
    EXPECT_EQ(creator->hp, 1);
    rt().RunFrames(8);
    const float scrolled = creator->LightningMat[0]->mainTexOffset.y;
    EXPECT_GT(scrolled, 0.0f);
    UntilRecharged();
    EXPECT_EQ(creator->hp, 4);
    EXPECT_FALSE(creator->isActive);
    EXPECT_GE(LineBombs(), 1);  // the same block may be drawn more than once
    EXPECT_LE(LineBombs(), 3);
    EXPECT_EQ(creator->gameObject()->childCount(), 0);  // the bolts went back
    rt().RunFrames(10);
    const float recharged = creator->LightningMat[0]->mainTexOffset.y;
    rt().RunFrames(10);
    EXPECT_EQ(creator->LightningMat[0]->mainTexOffset.y, recharged);  // stopped with the throw
}

TEST_F(ObBombCreatorTest, AThrowWithoutNormalBlocksStillRechargesAndChangesNothing) {
    // The only other piece is a box, so the throw finds no target; it must still run to its end
    // and leave the box alone.
    Build("colours: r\n. .\n@ 0,0 CREATOR_BOMB n 1\n@ 1,0 BOX\n");
    ObBombCreator* creator = Creator();
    ASSERT_NE(creator, nullptr);
    creator->BombPop();
    EXPECT_TRUE(creator->isActive);
    UntilRecharged();
    EXPECT_EQ(creator->hp, 4);
    EXPECT_EQ(Cell(1, 0)->NormalBlock()->ID(), EID::BOX);
}

TEST_F(ObBombCreatorTest, TakenOffMidThrowItDoesNotHoldTheTurnLoop) {
    Build("colours: r g b\n. . .\n. . .\n@ 0,0 CREATOR_BOMB n 1\n");
    ObBombCreator* creator = Creator();
    creator->BombPop();
    rt().RunFrames(16);  // bolts in flight
    Cell(0, 0)->RemoveBlock(creator);
    // Clearing has to give back the creator's share of the count at once. The 80 frames afterwards
    // show that the interrupted throw does not lower it a second time, below 0.
    creator->Clear();
    EXPECT_EQ(AnimationManager::RainbowCount, 0);
    rt().RunFrames(80);
    EXPECT_EQ(AnimationManager::RainbowCount, 0);
}

}  // namespace
