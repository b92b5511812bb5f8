/*
 * Checks when lava may spread and which cell a creator picks for it. A hit costs a creator no hit
 * points but leaves a mark that holds back one growth phase. FindGrowCell prefers a free cell to
 * one with a normal block, as long as no wall stands in between.
 */
#include "_GamePlay/_GameBlock/ObLavaCreator.h"

#include <gtest/gtest.h>

#include "_GamePlay/GameTile.h"
#include "game/_GamePlay/BoardFixture.h"

using namespace game;
using boardtest::BoardTest;

namespace {

class ObLavaCreatorTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        BlockProperty p;
        p.depth = EDepth::NORMAL;
        p.popProperty.SidePop = p.popProperty.SideBombPop = p.popProperty.BombPop = true;
        data.blockData[EID::CREATOR_LAVA] = p;
    }
    ObLavaCreator* Creator(int x, int y) const { return dynamic_cast<ObLavaCreator*>(Cell(x, y)->NormalBlock()); }
};

TEST_F(ObLavaCreatorTest, AHitStopsTheGrowthForOnePhaseOnly) {
    Build("colours: r g b\n. . .\n. . .\n. . .\n@ 0,0 CREATOR_LAVA\n@ 2,2 CREATOR_LAVA\n");
    ObLavaCreator* a = Creator(0, 0);
    ObLavaCreator* b = Creator(2, 2);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    a->BombPop();
    a->SidePop(EColor::RED, EDirection::UP);
    EXPECT_EQ(a->hp, 1);  // never damaged
    const std::vector<GameBlock*> creators = {a, b};
    // One marked creator is enough to stop the whole list. Asking also clears the mark, so the
    // same question gives false and then true.
    EXPECT_FALSE(ObLavaCreator::MayGrow(creators));
    EXPECT_FALSE(a->IsDamaged);
    EXPECT_TRUE(ObLavaCreator::MayGrow(creators));
}

TEST_F(ObLavaCreatorTest, LavaGrowsIntoAFreeCellBeforeANormalBlock) {
    Build("colours: r\n. . ._\n. # .\n@ 1,0 CREATOR_LAVA\n");
    ObLavaCreator* creator = Creator(1, 0);
    ASSERT_NE(creator, nullptr);
    // (0, 0) holds a normal block and (2, 0) is free. Eight calls must agree, which a random pick
    // between the two would hardly manage.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(creator->FindGrowCell(), Cell(2, 0));
}

TEST_F(ObLavaCreatorTest, AWallKeepsLavaOutAndANormalBlockIsTakenInstead) {
    ObLavaCreator* creator = nullptr;
    Build("colours: r\n. . ._\n. # .\n@ 1,0 CREATOR_LAVA\n@ 2,0 BARRICADE n 1 1\n");
    creator = Creator(1, 0);
    ASSERT_NE(creator, nullptr);
    // Confirms that the wall really cuts off the free cell, since otherwise the answer (0, 0)
    // would say nothing about walls.
    ASSERT_TRUE(board->CheckBarricade({1, 0}, EDirection::RIGHT));
    for (int i = 0; i < 8; ++i) EXPECT_EQ(creator->FindGrowCell(), Cell(0, 0));
}

}  // namespace
