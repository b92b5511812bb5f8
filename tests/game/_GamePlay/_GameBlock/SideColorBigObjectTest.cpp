/*
 * Checks an object whose parts carry colours. A side match takes a part of its own colour, a blast
 * needs no colour, and once a part is taken further hits are ignored until EndBomb(). The part
 * hides and the mission falls by one at once, without frames having to run.
 */
#include "_GamePlay/_GameBlock/SideColorBigObject.h"

#include <gtest/gtest.h>

#include <memory>

#include "_GamePlay/MissionKind.h"
#include "game/_GamePlay/BoardFixture.h"

using namespace game;
using boardtest::BoardTest;

namespace {

class SideColorBigObjectTest : public BoardTest {
protected:
    SideColorBigObject* BuildOne(const char* colour) {
        stage->preMissions.push_back(std::make_shared<MissionKind>(EID::BIG_SIDE_COLOR, EColor::NONE, 9));
        Build(std::string("colours: r g b\n. . .\n. . .\n. . .\n@ 0,0 BIG_SIDE_COLOR ") + colour + "\n");
        return dynamic_cast<SideColorBigObject*>(board->bigObjectDictionary.at(0).first.get());
    }
    // Keeps the order of subParts, so comparing with a list shows which part went and not just how
    // many.
    std::vector<EColor> ShownColours(const SideColorBigObject& big) const {
        std::vector<EColor> out;
        for (const auto& p : big.subParts)
            if (p->IsActive()) out.push_back(p->Color());
        return out;
    }
};

TEST_F(SideColorBigObjectTest, AMixedObjectGivesUpTheMatchingColourOnly) {
    SideColorBigObject* big = BuildOne("n");
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(ShownColours(*big), (std::vector<EColor>{EColor::RED, EColor::YELLOW, EColor::GREEN, EColor::BLUE}));
    big->SidePop(EColor::ORANGE, EDirection::DOWN, {0, 0});  // only "Around"
    // A hit that takes nothing leaves the guard unset, so the red match that follows in the same
    // pop state still counts.
    EXPECT_FALSE(big->isDamagedOnce);
    big->SidePop(EColor::RED, EDirection::DOWN, {0, 0});
    EXPECT_EQ(ShownColours(*big), (std::vector<EColor>{EColor::YELLOW, EColor::GREEN, EColor::BLUE}));
    EXPECT_EQ(stage->preMissions[0]->count, 8);
    big->SidePop(EColor::GREEN, EDirection::DOWN, {0, 0});  // the same pop state
    EXPECT_EQ(ShownColours(*big).size(), 3u);
}

TEST_F(SideColorBigObjectTest, ABlastTakesTheFirstPartAndTheLastClearsTheObject) {
    SideColorBigObject* big = BuildOne("b");
    ASSERT_NE(big, nullptr);
    engine::Handle<SideColorBigObject> held(big);
    for (int i = 0; i < 4; ++i) {
        big->EndBomb();
        big->BombPop({1, 1});
    }
    // Four parts taken from a mission of 9 leave 5.
    EXPECT_EQ(stage->preMissions[0]->count, 5);  // one item per part, no item of its own
    EXPECT_TRUE(board->bigObjectDictionary.empty());
    rt().RunFrames(1);
    EXPECT_FALSE(held);
}

}  // namespace
