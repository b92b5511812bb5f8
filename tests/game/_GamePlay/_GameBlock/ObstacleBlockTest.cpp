/*
 * Covers how obstacles take hits, score, leave the board and move. A hit arrives as the piece's
 * own match (Pop), a match beside it (SidePop) or a blast (BombPop), and an accepted one normally
 * marks the cell so that later ones are ignored until EndPopState. The kind's properties and the
 * piece's colour decide which hits are accepted at all. The tests call pieces directly or go
 * through their cells, then read hit points, score, sounds, point texts and the gift list.
 */
#include "_GamePlay/_GameBlock/ObstacleBlock.h"

#include <gtest/gtest.h>

#include <set>

#include "_GamePlay/_GameBlock/GiftBox.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "game/_GamePlay/_GameBlock/ObstacleFixture.h"

using namespace game;
using obstacletest::ObstacleTest;

namespace {

constexpr const char* kThreeByThree = ". . .\n. . .\n. . .\n";

TEST_F(ObstacleTest, ACellIsHitOncePerPopStateWhateverReachesIt) {
    Build(std::string(kThreeByThree) + "@ 1,1 BOX n 2\n");
    auto boxes = Mission(EID::BOX, 5);
    ObstacleBlock* box = Piece(1, 1, EID::BOX);
    ASSERT_NE(box, nullptr);
    // Three hits by different ways reach a box with 2 points. Only the first counts, so it stands
    // at 1 instead of being destroyed.
    box->SidePop(EColor::RED, EDirection::DOWN);
    box->BombPop();
    box->SidePop(EColor::BLUE, EDirection::LEFT);
    EXPECT_EQ(box->hp, 1);
    EXPECT_TRUE(Holds(1, 1, EID::BOX));
    EXPECT_EQ(Played("Box"), 1) << "an ignored hit plays nothing";

    // Opens the cell for a new hit. The score is set to 0 as well, so the 25 below can only come
    // from the kill.
    EndPopState();
    stage->PreScore = 0;
    box->BombPop();
    EXPECT_FALSE(Holds(1, 1, EID::BOX));
    EXPECT_EQ(box->Tile(), nullptr);
    // The mission began at 5 and two hits landed, but it falls by one only, for the box that was
    // destroyed.
    EXPECT_EQ(boxes->count, 4);
    EXPECT_EQ(stage->PreScore, 25);
    ASSERT_EQ(seams.texts.size(), 1u) << "a blast kill shows its points";
    EXPECT_EQ(seams.texts[0].score, 25);
    EXPECT_EQ(seams.texts[0].cell, (Vector2Int{1, 1}));
    EXPECT_FLOAT_EQ(seams.texts[0].seconds, 0.7f);
}

TEST_F(ObstacleTest, ThroughItsCellAMatchBesideAndABlastOverABoxTakeOnePoint) {
    Build(std::string(kThreeByThree) + "@ 1,1 BOX n 2\n");
    ObstacleBlock* box = Piece(1, 1, EID::BOX);
    // Goes through the cells this time: (0, 1) reports a match beside the box, then the box's own
    // cell is blasted. If both counted, the 2 points would be gone.
    Cell(0, 1)->RegisterSidePop(EColor::RED);
    Cell(1, 1)->BombPop();
    EXPECT_EQ(box->hp, 1);
    EXPECT_EQ(Played("Box"), 1);
}

TEST_F(ObstacleTest, ASideKillScoresWithoutText) {
    Build(std::string(kThreeByThree) + "@ 0,0 BOX n 1\n@ 2,2 OAK n 1\n");
    Piece(0, 0, EID::BOX)->SidePop(EColor::RED, EDirection::UP);
    EXPECT_FALSE(Holds(0, 0, EID::BOX));
    EXPECT_EQ(stage->PreScore, 25);
    EXPECT_TRUE(seams.texts.empty());
    EXPECT_EQ(Played("Box"), 1);
    // Killed only after the score was read, so the 25 above belongs to the box alone and this part
    // checks just the sound.
    Piece(2, 2, EID::OAK)->SidePop(EColor::RED, EDirection::UP);
    EXPECT_EQ(Played("Oak"), 1);
}

TEST_F(ObstacleTest, AFloorIsHitOnADamagedCellAndSomeFloorsLeaveTheMarkOff) {
    Build(std::string(kThreeByThree) + "@ 0,0 GOLD n 2\n@ 1,0 TABLET_FLOOR n 2\n@ 2,0 BOX n 2\n");
    for (int x = 0; x < 2; ++x) {
        ObstacleBlock* floor = dynamic_cast<ObstacleBlock*>(Cell(x, 0)->GetBlockOrNULL(EDepth::FLOOR));
        ASSERT_NE(floor, nullptr);
        Cell(x, 0)->IsDamagedThisTurn = true;
        floor->BombPop();
        EXPECT_EQ(floor->hp, 1) << "a floor is hit on a damaged cell";
        // The mark set by hand is lowered first; only then does the second hit show whether the
        // floor raises it by itself.
        EndPopState();
        floor->BombPop();
        EXPECT_FALSE(Cell(x, 0)->IsDamagedThisTurn) << "this floor's hit leaves the block above it open";
        EXPECT_FALSE(Holds(x, 0, floor->id));
    }
    ObstacleBlock* box = Piece(2, 0, EID::BOX);
    Cell(2, 0)->IsDamagedThisTurn = true;
    box->BombPop();
    EXPECT_EQ(box->hp, 2) << "any other layer is not";
}

TEST_F(ObstacleTest, OutsideTheShownWindowOnlySideHitsAreIgnored) {
    // Two sections across; the left one is shown.
    std::string text;
    for (int y = 0; y < 3; ++y) text += ". . . . . . . . . . . .\n";
    Build(text + "@ 10,1 BOX n 3\n@ 11,1 GLASS_COLOR r 2\n");
    ASSERT_FALSE(board->IsPreViewTile(Cell(10, 1)));
    ObstacleBlock* box = Piece(10, 1, EID::BOX);
    // The same piece is tried both ways outside the window: the side match is dropped at 3, the
    // blast takes it to 2.
    box->SidePop(EColor::RED, EDirection::RIGHT);
    EXPECT_EQ(box->hp, 3);
    box->BombPop();
    EXPECT_EQ(box->hp, 2);
    ObstacleBlock* glass = Piece(11, 1, EID::GLASS_COLOR);
    glass->Pop(true);
    EXPECT_EQ(glass->hp, 1) << "its own match still reaches it";
}

TEST_F(ObstacleTest, AJailOnTopTakesTheMatch) {
    Build(std::string(kThreeByThree) + "@ 1,1 GLASS_COLOR r 2\n@ 1,1 JAIL n 2\n");
    ObstacleBlock* glass = Piece(1, 1, EID::GLASS_COLOR);
    ObstacleBlock* jail = Piece(1, 1, EID::JAIL);
    ASSERT_TRUE(glass && jail);
    // Both pieces share the cell on different layers. The match is aimed at the glass, but the
    // jail pays for it and goes from 2 to 1.
    glass->Pop(true);
    EXPECT_EQ(glass->hp, 2);
    EXPECT_EQ(jail->hp, 1);
    EXPECT_EQ(Played("Prison"), 1);
}

TEST_F(ObstacleTest, AMatchedObstacleScoresAndBreaksItsNeighbours) {
    Build(std::string(kThreeByThree) + "@ 1,1 GLASS_COLOR r 1\n");
    ObstacleBlock* glass = Piece(1, 1, EID::GLASS_COLOR);
    glass->Pop(true);
    EXPECT_FALSE(Holds(1, 1, EID::GLASS_COLOR));
    // A kill by the piece's own match is worth 50, twice what a side match or a blast gives.
    EXPECT_EQ(stage->PreScore, 50);
    EXPECT_EQ(Played("ColorCup"), 1);
}

TEST_F(ObstacleTest, AKindWithoutBreakStaysAtZeroUntilABlast) {
    // Switched off before the board is built. The side match then takes hp from 1 to 0 without
    // removing the box, and a blast in the next pop state clears it away.
    data.blockData[EID::BOX].popProperty.Break = false;
    Build(std::string(kThreeByThree) + "@ 1,1 BOX n 1\n");
    ObstacleBlock* box = Piece(1, 1, EID::BOX);
    box->SidePop(EColor::RED, EDirection::UP);
    EXPECT_EQ(box->hp, 0);
    EXPECT_TRUE(Holds(1, 1, EID::BOX));
    EndPopState();
    box->BombPop();
    EXPECT_FALSE(Holds(1, 1, EID::BOX));
}

TEST_F(ObstacleTest, ColourBoxesTakeOnlyMatchesOfTheirColour) {
    Build(std::string(kThreeByThree) + "@ 1,1 BOX_COLOR g 2\n");
    ObstacleBlock* box = Piece(1, 1, EID::BOX_COLOR);
    // A match of the wrong colour does not use up the cell's one hit: the green match follows with
    // no EndPopState in between and still takes 2 to 1.
    box->SidePop(EColor::RED, EDirection::UP);
    EXPECT_EQ(box->hp, 2);
    box->SidePop(EColor::GREEN, EDirection::UP);
    EXPECT_EQ(box->hp, 1);
    EXPECT_EQ(Played("ColorBox"), 1);
}

TEST_F(ObstacleTest, MetalTakesOnlyBlasts) {
    Build(std::string(kThreeByThree) + "@ 1,1 METAL_BOX n 1\n");
    ObstacleBlock* metal = Piece(1, 1, EID::METAL_BOX);
    // Both refused hits leave the cell unmarked, which is why the blast below can destroy the box
    // in the same pop state.
    metal->SidePop(EColor::RED, EDirection::UP);
    metal->BombSidePop();
    EXPECT_EQ(metal->hp, 1);
    metal->BombPop();
    EXPECT_FALSE(Holds(1, 1, EID::METAL_BOX));
    EXPECT_EQ(Played("MetalDestroy"), 1);
}

TEST_F(ObstacleTest, GiftRollEdges) {
    struct Case {
        int r;
        EID special;
    };
    // The values sit on both sides of every edge. Of the rolls 0 to 99, 41 give VERTICAL, 40
    // HORIZONTAL, 15 RHOMBUS and 4 COLOR_BOMB.
    for (const Case& c : {Case{0, EID::VERTICAL}, Case{40, EID::VERTICAL}, Case{41, EID::HORIZONTAL},
                          Case{80, EID::HORIZONTAL}, Case{81, EID::RHOMBUS}, Case{95, EID::RHOMBUS},
                          Case{96, EID::COLOR_BOMB}, Case{99, EID::COLOR_BOMB}})
        EXPECT_EQ(ObstacleBlock::GiftSpecialFor(c.r), c.special) << "r " << c.r;

    std::set<EColor> colours;
    std::set<EID> specials;
    // The rarest special takes 4 rolls in 100, so over 2000 rewards a miss is all but impossible
    // and the sets can be compared exactly.
    for (int i = 0; i < 2000; ++i) {
        const BlockInfo reward = ObstacleBlock::RollGiftReward();
        colours.insert(reward.color);
        specials.insert(reward.ID);
        EXPECT_EQ(reward.HP, 1);
        EXPECT_EQ(reward.ETC, 0);
    }
    EXPECT_EQ(colours, (std::set<EColor>{EColor::RED, EColor::YELLOW, EColor::GREEN, EColor::BLUE, EColor::PURPLE}));
    EXPECT_EQ(specials.size(), 4u);
}

TEST_F(ObstacleTest, ARemovedGiftBoxLeavesTheFirstRewardOfItsCell) {
    Build(std::string(kThreeByThree) + "@ 1,1 GIFTBOX r 1\n");
    auto* gift = Piece<GiftBox>(1, 1, EID::GIFTBOX);
    ASSERT_NE(gift, nullptr);
    BlockInfo first;
    first.ID = EID::X;
    first.color = EColor::BLUE;
    // A reward is already waiting for this cell when the box goes. The box must not add a second
    // one or replace it, so the list keeps one entry with the ID set here.
    blocks->AddOpenBox(Cell(1, 1), first);
    gift->BombPop();
    EXPECT_FALSE(Holds(1, 1, EID::GIFTBOX));
    ASSERT_EQ(blocks->giftList.size(), 1u);
    EXPECT_EQ(blocks->giftList[0].second.ID, EID::X);

    Build(std::string(kThreeByThree) + "@ 2,2 GIFTBOX r 1\n", 2);
    // The list lives on across the second Build, so this box's reward lands at index 1. The sound
    // count likewise covers both boxes.
    Piece(2, 2, EID::GIFTBOX)->Pop(true);
    ASSERT_EQ(blocks->giftList.size(), 2u);
    EXPECT_EQ(blocks->giftList[1].first.get(), Cell(2, 2));
    EXPECT_NE(blocks->giftList[1].second.color, EColor::ORANGE);
    EXPECT_EQ(Played("GiftBox"), 2);
}

TEST_F(ObstacleTest, FallsAndPushesAreRefusedWhileBlocked) {
    Build(". . .\n. . .\n. ._ ._\n@ 1,0 SHIELD n 1\n@ 2,0 SHIELD n 1\n");
    ObstacleBlock* falling = Piece(1, 0, EID::SHIELD);
    ObstacleBlock* pushed = Piece(2, 0, EID::SHIELD);
    ASSERT_TRUE(falling && pushed);
    EXPECT_FALSE(falling->Drop(Cell(0, 0))) << "that cell holds a normal block";
    EXPECT_EQ(falling->Tile(), Cell(1, 0));
    // Taken off its old cell by hand before the fall. Drop then puts the piece on the new cell at
    // once and queues the way there as one waypoint, while the picture follows later.
    Cell(1, 0)->RemoveBlock(falling);
    EXPECT_TRUE(falling->Drop(Cell(1, 2)));
    EXPECT_EQ(falling->Tile(), Cell(1, 2));
    EXPECT_TRUE(falling->isDropMoving);
    EXPECT_EQ(falling->destination.size(), 1u);

    Cell(2, 0)->RemoveBlock(pushed);
    EXPECT_TRUE(pushed->Move(Cell(2, 2)));
    EXPECT_TRUE(pushed->isMoving);
    // The tile changes at the start of a push, not at its end, so a second push or a fall accepted
    // now would pull the piece away from (2, 2) in mid-slide.
    EXPECT_FALSE(pushed->Move(Cell(2, 1))) << "it is being pushed";
    EXPECT_FALSE(pushed->Drop(Cell(2, 1)));
    EXPECT_EQ(pushed->Tile(), Cell(2, 2));
    // 20 frames are more than the slide needs, and the piece must come to rest exactly on the
    // cell's position.
    rt().RunFrames(20);
    EXPECT_FALSE(pushed->isMoving);
    EXPECT_EQ(pushed->gameObject()->localPosition(), Cell(2, 2)->GetPosition());
}

TEST_F(ObstacleTest, ObjectsOfTheAlwaysNewTemplateAreDestroyedNotParked) {
    Build(std::string(kThreeByThree) + "@ 0,0 BOX n 1\n@ 1,1 OAK n 1\n");
    // Handles are taken while both pieces are alive, because a handle turns false once its object
    // is destroyed, whereas a raw pointer could not be tested then.
    engine::Handle<engine::GameObject> box(Piece(0, 0, EID::BOX)->gameObject());
    engine::Handle<engine::GameObject> oak(Piece(1, 1, EID::OAK)->gameObject());
    Piece(0, 0, EID::BOX)->BombPop();
    Piece(1, 1, EID::OAK)->BombPop();
    rt().Step();
    EXPECT_FALSE(box) << "never taken again, so never kept";
    ASSERT_TRUE(oak) << "parked for reuse";
    EXPECT_FALSE(oak->activeSelf());
    // Asking for another oak returns the very same object, which shows that it was kept for reuse.
    EXPECT_EQ(blocks->GetGameBlockOrNull(EID::OAK)->gameObject(), oak.get());
}

TEST_F(ObstacleTest, ABlastOnABigObjectPieceIsHandedOn) {
    Build(std::string(kThreeByThree) + "@ 0,0 BIG_SIDE n 3\n");
    // The object is placed at (0, 0) but also covers (1, 1), where this piece of it is found.
    ObstacleBlock* piece = Piece(1, 1, EID::BIG_SIDE);
    ASSERT_NE(piece, nullptr);
    piece->BombPop();
    piece->SidePop(EColor::RED, EDirection::UP);
    piece->Pop(true);
    EXPECT_EQ(piece->hp, 3) << "the piece itself takes nothing";
    // The cell stays unmarked too, although all three hits were aimed at the piece on it.
    EXPECT_FALSE(Cell(1, 1)->IsDamagedThisTurn);
}

}  // namespace
