/*
 * Checks the chameleon's colour change, from the choice of the next colour to the animation count
 * that tracks it, and what a pop does once the piece has become a special or sits under a jail.
 * The first test needs no board, since NextColor is static; the others build one and drive the
 * piece directly.
 */
#include "_GamePlay/_GameBlock/ChameleonBlock.h"

#include <gtest/gtest.h>

#include <set>

#include "_GamePlay/_Manager/AnimationManager.h"
#include "game/_GamePlay/_GameBlock/ObstacleFixture.h"

using namespace game;
using obstacletest::ObstacleTest;

namespace {

TEST(ChameleonBlock, ANewColourAlwaysDiffersAndIsNeverOrange) {
    for (int now = 0; now <= 6; ++now) {
        std::set<EColor> seen;
        for (int i = 0; i < 400; ++i) {
            const EColor next = ChameleonBlock::NextColor(static_cast<EColor>(now));
            EXPECT_NE(static_cast<int>(next), now);
            EXPECT_GE(static_cast<int>(next), 0);
            EXPECT_LE(static_cast<int>(next), 4) << "only RED..PURPLE";
            seen.insert(next);
        }
        // Starting from 0 to 4, the current colour is ruled out and four of the five remain; from
        // 5 or 6 all five can come up. The 400 draws are there so that each reachable colour is
        // seen.
        EXPECT_EQ(seen.size(), now <= 4 ? 4u : 5u) << "from " << now;
    }
}

TEST_F(ObstacleTest, AChameleonChangeHoldsTheLoopUntilItsAnimationEnds) {
    Build(". . .\n. . .\n. . .\n@ 1,1 CHAMELEON g 1\n");
    auto* chameleon = Piece<ChameleonBlock>(1, 1, EID::CHAMELEON);
    ASSERT_NE(chameleon, nullptr);
    EXPECT_TRUE(chameleon->isFirst);
    chameleon->ActiveAbility();
    EXPECT_NE(chameleon->color, EColor::GREEN);
    EXPECT_FALSE(chameleon->isFirst);
    EXPECT_EQ(AnimationManager::AnimCount, 1);
    // The change raised AnimCount to 1, and it must fall back to 0 within the limit of 200.
    ASSERT_TRUE(rt().RunUntil([] { return AnimationManager::AnimCount == 0; }, 200));
    EXPECT_TRUE(chameleon->animator->IsInState("Block"));
    // Running on shows that the count is released once and stays at 0.
    rt().RunFrames(64);
    EXPECT_EQ(AnimationManager::AnimCount, 0);
}

TEST_F(ObstacleTest, AChameleonMadeASpecialFiresAndGoesWithItsNextPop) {
    Build(". . .\n. . .\n. . .\n@ 1,1 CHAMELEON g 1\n");
    auto* chameleon = Piece<ChameleonBlock>(1, 1, EID::CHAMELEON);
    // Setting swaps the id to HORIZONTAL on the same object, so the chameleon pointer stays usable
    // below.
    chameleon->Setting(EColor::GREEN, EID::HORIZONTAL, 1, 0);
    chameleon->ApplySprite();
    EXPECT_FALSE(chameleon->ChangeColorSprite->gameObject()->activeSelf());
    chameleon->ActiveAbility();
    EXPECT_EQ(AnimationManager::AnimCount, 0) << "a special no longer changes colour";
    chameleon->Pop(true);
    EXPECT_FALSE(Holds(1, 1, EID::HORIZONTAL));
}

TEST_F(ObstacleTest, AJailedChameleonHandsTheMatchToTheJail) {
    Build(". . .\n. . .\n. . .\n@ 1,1 CHAMELEON g 1\n@ 1,1 JAIL n 1\n");
    // The pop is sent to the chameleon, not the jail, yet the jail is what goes.
    Piece<ChameleonBlock>(1, 1, EID::CHAMELEON)->Pop(true);
    EXPECT_FALSE(Holds(1, 1, EID::JAIL));
    EXPECT_TRUE(Holds(1, 1, EID::CHAMELEON));
}

}  // namespace
