/*
 * Highlights three obstacles in turn and checks that each one gains sorting order, leaves the
 * sprite mask and moves to layer 5, and that lowering the highlight puts all three settings back.
 */
#include "_GamePlay/_GameBlock/GiftBox.h"

#include <gtest/gtest.h>

#include "_GamePlay/_GameBlock/Cloud.h"
#include "_GamePlay/_GameBlock/Dice.h"
#include "game/_GamePlay/_GameBlock/ObstacleFixture.h"

using namespace game;
using obstacletest::ObstacleTest;

namespace {

TEST_F(ObstacleTest, HighlightedObstaclesRiseAboveTheTutorialMask) {
    Build(". . .\n. . .\n. . .\n@ 0,0 GIFTBOX r 1\n@ 1,0 OAK n 1\n@ 2,0 BANDAGE n 1\n");
    struct Case {
        GameBlock* block;
        int on, off;
    };
    // The pieces rest at different orders, so on and off are listed per kind. 400, 401 and 600
    // should each end up exactly 1000 or 999 apart from their raised value, which one shared
    // number could not check.
    const Case cases[] = {{Piece(0, 0, EID::GIFTBOX), 1400, 400},
                          {Piece(1, 0, EID::OAK), 1400, 401},
                          {Piece(2, 0, EID::BANDAGE), 1600, 600}};
    for (const Case& c : cases) {
        ASSERT_NE(c.block, nullptr);
        c.block->SetHighlight(true);
        EXPECT_EQ(c.block->Renderer()->sortingOrder, c.on) << static_cast<int>(c.block->id);
        EXPECT_EQ(c.block->Renderer()->maskInteraction, engine::SpriteMaskInteraction::None);
        EXPECT_EQ(c.block->gameObject()->layer(), 5);
        c.block->SetHighlight(false);
        EXPECT_EQ(c.block->Renderer()->sortingOrder, c.off) << static_cast<int>(c.block->id);
        EXPECT_EQ(c.block->Renderer()->maskInteraction, engine::SpriteMaskInteraction::VisibleInsideMask);
        EXPECT_EQ(c.block->gameObject()->layer(), 0);
    }
}

}  // namespace
