/*
 * Checks how an anemone turns hits into mission progress without losing hp, and how a highlight
 * moves its core in the draw order. The hits go straight to the piece's pop methods, so no match
 * or swap is played.
 */
#include "_GamePlay/_GameBlock/Actiniaria.h"

#include <gtest/gtest.h>

#include "game/_GamePlay/_GameBlock/ObstacleFixture.h"

using namespace game;
using obstacletest::ObstacleTest;

namespace {

TEST_F(ObstacleTest, AnAnemoneCountsEverySideHitAndOneBlastPerPopState) {
    Build(". . .\n. . .\n. . .\n@ 1,1 ACTINIARIA n 1\n");
    auto anemones = Mission(EID::ACTINIARIA, 10);
    auto* anemone = Piece<Actiniaria>(1, 1, EID::ACTINIARIA);
    ASSERT_NE(anemone, nullptr);
    anemone->SidePop(EColor::RED, EDirection::UP);
    // The cell is marked as already hit, yet the next side hit and the first blast still count.
    // Only the second blast is dropped: 10 - 3 leaves 7.
    Cell(1, 1)->IsDamagedThisTurn = true;
    anemone->SidePop(EColor::RED, EDirection::DOWN);
    anemone->BombPop();
    anemone->BombPop();
    EXPECT_EQ(anemones->count, 10 - 3);
    EXPECT_EQ(Played("CameraFalsh"), 3);
    EXPECT_EQ(anemone->hp, 1) << "never worn down";
    // A new pop state lets a blast count again, taking the mission from 7 to 6.
    EndPopState();
    anemone->BombPop();
    EXPECT_EQ(anemones->count, 10 - 4);
    EXPECT_TRUE(Holds(1, 1, EID::ACTINIARIA));
}

TEST_F(ObstacleTest, AnAnemoneCoreSitsAtThirtyTwoWhileHighlighted) {
    Build(". . .\n. . .\n. . .\n@ 1,1 ACTINIARIA n 1\n");
    auto* anemone = Piece<Actiniaria>(1, 1, EID::ACTINIARIA);
    anemone->SetHighlight(true);
    EXPECT_EQ(anemone->coreRenderer->sortingOrder, 32);
    EXPECT_EQ(anemone->coreRenderer->maskInteraction, engine::SpriteMaskInteraction::None);
    EXPECT_EQ(anemone->Renderer()->sortingOrder, 1400);
    anemone->SetHighlight(false);
    EXPECT_EQ(anemone->coreRenderer->sortingOrder, 400);
    EXPECT_EQ(anemone->coreRenderer->maskInteraction, engine::SpriteMaskInteraction::VisibleInsideMask);
}

}  // namespace
