#include "_GamePlay/_GameBlock/SideDirectionBigObject.h"

#include <gtest/gtest.h>

#include "game/_GamePlay/BoardFixture.h"

using namespace game;
using boardtest::BoardTest;

namespace {

class SideDirectionBigObjectTest : public BoardTest {
protected:
    SideDirectionBigObject* BuildOne() {
        Build("colours: r g b\n. . . .\n. . . .\n. . . .\n. . . .\n@ 1,1 BIG_SIDE_DIRECTION\n");
        auto* big = dynamic_cast<SideDirectionBigObject*>(board->bigObjectDictionary.at(0).first.get());
        // Two parts at the anchor's offset: one facing DOWN, one facing LEFT.
        if (big) {
            big->subParts[0]->Matrix = {0, 0};
            big->subParts[0]->Direction = EDirection::DOWN;
            big->subParts[1]->Matrix = {0, 0};
            big->subParts[1]->Direction = EDirection::LEFT;
        }
        return big;
    }
    bool Shown(const SideDirectionBigObject& big, std::size_t k) const { return big.subParts[k]->IsActive(); }
};

TEST_F(SideDirectionBigObjectTest, APartIsTakenOnlyFromTheSideItFaces) {
    SideDirectionBigObject* big = BuildOne();
    ASSERT_NE(big, nullptr);
    // A match to the left of the anchor hits it going RIGHT: neither part faces that way.
    big->SidePop(EColor::RED, EDirection::RIGHT, {1, 1});
    EXPECT_TRUE(Shown(*big, 0));
    EXPECT_TRUE(Shown(*big, 1));
    // A match above the anchor hits it going DOWN.
    big->SidePop(EColor::RED, EDirection::DOWN, {1, 1});
    EXPECT_FALSE(Shown(*big, 0));
    EXPECT_TRUE(Shown(*big, 1));
    // No once-per-pop-state guard.
    big->SidePop(EColor::RED, EDirection::LEFT, {1, 1});
    EXPECT_FALSE(Shown(*big, 1));
}

TEST_F(SideDirectionBigObjectTest, ABlastTakesEveryPartOfItsCellAndTheEmptyObjectIsQueuedOnce) {
    SideDirectionBigObject* big = BuildOne();
    ASSERT_NE(big, nullptr);
    big->BombPop({1, 1});
    EXPECT_FALSE(Shown(*big, 0));
    EXPECT_FALSE(Shown(*big, 1));
    EXPECT_TRUE(Shown(*big, 2));
    big->BombPop({2, 1});
    big->BombPop({1, 2});
    EXPECT_TRUE(blocks->rainbowBoxList.empty());
    big->BombPop({2, 2});
    ASSERT_EQ(blocks->rainbowBoxList.size(), 1u);
    EXPECT_TRUE(big->IsQueued());
    // Later hits on the empty object queue nothing more.
    big->BombPop({2, 2});
    big->SidePop(EColor::RED, EDirection::UP, {2, 2});
    big->Clear();
    EXPECT_EQ(blocks->rainbowBoxList.size(), 1u);
    // Gone from the board, the queue's entry reads as empty.
    board->BigClear(big);
    rt().RunFrames(1);
    EXPECT_FALSE(blocks->rainbowBoxList[0]);
}

}  // namespace
