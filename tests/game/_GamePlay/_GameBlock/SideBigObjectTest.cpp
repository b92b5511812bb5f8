/*
 * Hits a two by two object and follows its four parts until it leaves the board. The first
 * SidePop() or BombPop() of a pop state takes a part, and later ones are ignored until EndBomb()
 * opens the next state. A part hides only when its damage animation is over, so the tests run
 * frames before counting parts.
 */
#include "_GamePlay/_GameBlock/SideBigObject.h"

#include <gtest/gtest.h>

#include <memory>

#include "_GamePlay/BigObjectTemplates.h"
#include "_GamePlay/GameTile.h"
#include "_GamePlay/MissionKind.h"
#include "_GamePlay/_GameBlock/GameBlock.h"
#include "game/_GamePlay/BoardFixture.h"

using namespace game;
using boardtest::BoardTest;

namespace {

class SideBigObjectTest : public BoardTest {
protected:
    SideBigObject* BuildOne() {
        stage->preMissions.push_back(std::make_shared<MissionKind>(EID::BIG_SIDE, EColor::NONE, 1));
        Build("colours: r g b\n. . .\n. . .\n. . .\n@ 0,0 BIG_SIDE\n");
        EXPECT_EQ(board->bigObjectDictionary.size(), 1u);
        return dynamic_cast<SideBigObject*>(board->bigObjectDictionary.at(0).first.get());
    }
    // The cast drops a fraction of a frame; the four extra frames carry the run past the
    // animation's end.
    void PastPartAnimation() { rt().RunFrames(static_cast<long>(BigObjectTemplates::kPartDamageLength * 64) + 4); }
    int Shown(const SideBigObject& big) const {
        int n = 0;
        for (const auto& p : big.subParts) n += p->IsActive() ? 1 : 0;
        return n;
    }
};

TEST_F(SideBigObjectTest, LosesOnePartPerPopStateWhateverHitsIt) {
    SideBigObject* big = BuildOne();
    ASSERT_NE(big, nullptr);
    big->SidePop(EColor::RED, EDirection::DOWN, {0, 0});
    big->BombPop({1, 1});  // the same pop state: ignored
    big->SidePop(EColor::BLUE, EDirection::UP, {1, 0});
    EXPECT_FALSE(big->IsEndAnim);
    EXPECT_FALSE(board->CheckEndBigAnim());
    PastPartAnimation();
    EXPECT_EQ(Shown(*big), 3);
    EXPECT_TRUE(big->IsEndAnim);
    big->EndBomb();
    big->BombPop({1, 1});
    PastPartAnimation();
    EXPECT_EQ(Shown(*big), 2);
}

TEST_F(SideBigObjectTest, ClearsAfterTheLastPartHidesWithOneMissionItem) {
    SideBigObject* big = BuildOne();
    ASSERT_NE(big, nullptr);
    // The handle turns empty when the object is destroyed, whereas the raw pointer would dangle.
    engine::Handle<SideBigObject> held(big);
    for (int i = 0; i < 4; ++i) {
        big->EndBomb();
        big->SidePop(EColor::GREEN, EDirection::LEFT, {0, 0});
        // The wait is left out after the fourth hit, so that the checks below see the object
        // between its last hit and its removal.
        if (i < 3) PastPartAnimation();
    }
    // The last part is still playing its damage: nothing is cleared yet.
    rt().RunFrames(2);
    EXPECT_TRUE(held);
    EXPECT_EQ(stage->preMissions[0]->count, 1);
    PastPartAnimation();
    EXPECT_FALSE(held);
    EXPECT_EQ(stage->preMissions[0]->count, 0);
    EXPECT_TRUE(board->bigObjectDictionary.empty());
    for (int x = 0; x < 2; ++x)
        for (int y = 0; y < 2; ++y) EXPECT_EQ(Cell(x, y)->NormalBlock(), nullptr) << x << "," << y;
}

}  // namespace
