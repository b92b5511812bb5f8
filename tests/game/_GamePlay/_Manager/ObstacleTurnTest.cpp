/*
 * Runs obstacle turns on small boards written as text and checks the pieces, counters and sounds
 * they leave. A test builds a board, calls Turn(), then counts pieces through the block registry
 * or looks at single cells. Turn() makes a new ObstacleTurn on each call, so whatever carries over
 * to the next turn lives in the blocks and in the static counts of ObstacleLogic and
 * AnimationManager. The sounds pile up in one list for the whole test, so a count of them covers
 * all the turns so far.
 */
#include "_GamePlay/_Manager/ObstacleTurn.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "_GamePlay/BoardSound.h"
#include "_GamePlay/_GameBlock/BombTimer.h"
#include "_GamePlay/_GameBlock/ObLavaCreator.h"
#include "_GamePlay/_Manager/AnimationManager.h"
#include "_GamePlay/_Manager/ObstacleLogic.h"
#include "engine/GameObject.h"
#include "game/_GamePlay/_GameBlock/ObstacleFixture.h"

using namespace game;

namespace {

class ObstacleTurnTest : public obstacletest::ObstacleTest {
protected:
    void SetUp() override {
        ObstacleTest::SetUp();
        // The clip arrives as a string_view, so its text is copied into the list, in playing
        // order.
        BoardSound::SetPlayer([this](std::string_view clip) { sounds.emplace_back(clip); });
    }
    void Turn() { ObstacleTurn(*blocks, board).Act(); }
    int Count(EID id) const { return static_cast<int>(blocks->GetBlocksToUseID(id).size()); }
    int HpOf(EID id) const {
        int n = 0;
        for (GameBlock* b : blocks->GetBlocksToUseID(id)) n += b->hp;
        return n;
    }
    // Each comparison adds 0 or 1, and only a clip whose whole name matches counts: "TimeBomb"
    // does not take in "TimeBombNoTime".
    int Heard(const std::string& clip) const {
        int n = 0;
        for (const auto& s : sounds) n += s == clip;
        return n;
    }
    std::vector<std::string> sounds;
};

// A 9 x 9 board of plain blocks with these object rows.
std::string Board(const std::string& rows) {
    std::string text;
    for (int y = 0; y < 9; ++y) text += ". . . . . . . . .\n";
    return text + rows;
}

TEST_F(ObstacleTurnTest, AboveTwentyOneThinLavaThickensAndNoneSpreads) {
    std::string rows;
    // Ten lava at hp 2 and one at hp 1 are 11 pieces but a total of 21, because LavaCount adds up
    // hp and not pieces.
    for (int x = 0; x < 9; ++x) rows += "@ " + std::to_string(x) + ",0 LAVA n 2\n";
    rows += "@ 0,1 LAVA n 2\n@ 1,1 LAVA n 1\n";  // total 21
    Build(Board(rows));
    ASSERT_EQ(ObstacleLogic::LavaCount, 21) << "set from the new board";
    Turn();
    EXPECT_EQ(Count(EID::LAVA), 11) << "nothing spread";
    EXPECT_EQ(Piece(1, 1, EID::LAVA)->hp, 2) << "the only thin lava thickened";
    EXPECT_EQ(ObstacleLogic::LavaCount, 22);
    EXPECT_EQ(Heard("LavaCreate"), 0);

    // Every lava is thick now: it spreads again.
    Turn();
    EXPECT_EQ(Count(EID::LAVA), 12);
    // The new piece has one point, so the total goes from 22 to 23.
    EXPECT_EQ(ObstacleLogic::LavaCount, 23);
    EXPECT_EQ(Heard("LavaCreate"), 1);
}

TEST_F(ObstacleTurnTest, LavaBelowItsCountDoesNotGrowAndTheCountFollows) {
    Build(Board("@ 4,4 LAVA n 2\n"));
    ObstacleLogic::LavaCount = 5;  // more than the board holds: a point was taken off
    // A count of 5 against 2 points on the board stops the growth for this turn, which also sets
    // the count to 2. The two then agree, so the second turn spreads the lava.
    Turn();
    EXPECT_EQ(Count(EID::LAVA), 1);
    EXPECT_EQ(ObstacleLogic::LavaCount, 2);
    Turn();
    EXPECT_EQ(Count(EID::LAVA), 2) << "the next turn grows again";
}

TEST_F(ObstacleTurnTest, LavaTakesAPlainBlockBeforeABombAndItVanishesUnscored) {
    // Lava in a corner: right a plain block, below a line bomb.
    Build(Board("@ 0,0 LAVA n 1\n@ 0,1 HORIZONTAL r\n"));
    const int score = stage->PreScore;
    // The total is 1 here, so the thin lava spreads instead of thickening as it does at 21.
    Turn();
    EXPECT_TRUE(Holds(1, 0, EID::LAVA));
    EXPECT_TRUE(Holds(0, 1, EID::HORIZONTAL));
    EXPECT_EQ(stage->PreScore, score);
}

TEST_F(ObstacleTurnTest, ABandageIsAddedOverTheBlockBeside) {
    Build(". . .\n. . .\n. . .\n@ 1,1 BANDAGE\n");
    Turn();
    EXPECT_EQ(Count(EID::BANDAGE), 2);
    for (GameBlock* b : blocks->GetBlocksToUseID(EID::BANDAGE))
        EXPECT_NE(b->Tile()->NormalBlock(), nullptr) << "the block under a bandage stays";
    EXPECT_EQ(ObstacleLogic::BandageCount, 2);
    EXPECT_EQ(Heard("BandageCreate"), 1);
}

TEST_F(ObstacleTurnTest, AnIceBombAtOneBoxesItsNeighboursAndItsCell) {
    // Left-top a void cell, above the bomb a box.
    Build("# . .\n. . .\n. . .\n@ 1,0 BOX\n@ 1,1 TIMEBOMB_ICE r 1 1\n");
    // The last number on the bomb's line is its count, and a bomb at 1 goes off in this turn. Its
    // own cell and the eight around it make 9, less the void at 0,0 and the box at 1,0, which
    // leaves 7 new boxes.
    Turn();
    EXPECT_EQ(Count(EID::TIMEBOMB_ICE), 0) << "the bomb is gone";
    EXPECT_FALSE(Holds(1, 0, EID::INVISIBLE_BOX));
    for (auto [x, y] : std::vector<std::pair<int, int>>{{2, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}})
        EXPECT_TRUE(Holds(x, y, EID::INVISIBLE_BOX)) << x << "," << y;
    EXPECT_EQ(Count(EID::INVISIBLE_BOX), 7);
    EXPECT_EQ(Heard("TimeBomb"), 1);
}

TEST_F(ObstacleTurnTest, ALavaBombAtOneLeavesLavaAroundAndThickLavaOnItsCell) {
    Build(". . .\n. . .\n. . .\n@ 1,1 TIMEBOMB_LAVA r 1 1\n");
    ObstacleLogic::LavaCount = 0;
    Turn();
    EXPECT_EQ(Count(EID::TIMEBOMB_LAVA), 0);
    EXPECT_EQ(Piece(1, 1, EID::LAVA)->hp, 2);
    for (auto [x, y] : std::vector<std::pair<int, int>>{{1, 0}, {0, 1}, {2, 1}, {1, 2}})
        EXPECT_EQ(Piece(x, y, EID::LAVA)->hp, 1) << x << "," << y;
    EXPECT_EQ(Count(EID::LAVA), 5) << "straight neighbours only";
    // Two points on the bomb's cell and one on each of the four neighbours: 2 + 4 = 6.
    EXPECT_EQ(ObstacleLogic::LavaCount, 6);
}

// Every bomb starts at 4, so 4 afterwards means the cover held the count and 3 means it ran on.
// JAIL holds both kinds, while INVISIBLE_BOX holds the ice bomb but not the lava bomb.
TEST_F(ObstacleTurnTest, ACoverHoldsTheCountByKind) {
    struct Case {
        const char* bomb;
        const char* cover;
        int after;
    };
    for (const Case& c : {Case{"TIMEBOMB_ICE", "INVISIBLE_BOX", 4}, Case{"TIMEBOMB_LAVA", "INVISIBLE_BOX", 3},
                          Case{"TIMEBOMB_ICE", "JAIL", 4}, Case{"TIMEBOMB_LAVA", "JAIL", 4}}) {
        SCOPED_TRACE(std::string(c.bomb) + " under " + c.cover);
        Build(std::string(". . .\n. . .\n. . .\n@ 1,1 ") + c.bomb + " r 1 4\n@ 1,1 " + c.cover + "\n");
        Turn();
        GameBlock* bomb = Cell(1, 1)->NormalBlock();
        ASSERT_NE(bomb, nullptr);
        EXPECT_EQ(bomb->etc, c.after);
        // One fixture serves all four cases, so the board and the registry are emptied, and the
        // registry set up again, before the next build.
        board->Clear();
        blocks->Clear();
        blocks->Init();
    }
}

TEST_F(ObstacleTurnTest, ABombWarnsFromFiveAndShowsItsCount) {
    Build(". . .\n. . .\n. . .\n@ 1,1 TIMEBOMB_ICE r 1 7\n");
    GameBlock* bomb = Cell(1, 1)->NormalBlock();
    // From 7 the first turn gives 6, still silent, and the second gives 5, the first value with a
    // warning.
    Turn();
    EXPECT_EQ(bomb->etc, 6);
    EXPECT_EQ(Heard("TimeBombNoTime"), 0);
    Turn();
    EXPECT_EQ(bomb->etc, 5);
    EXPECT_EQ(Heard("TimeBombNoTime"), 1);
    // The number is held twice, in the block's etc and in the timer's Turn, and both must read 5.
    auto* timer = bomb->gameObject()->GetComponentInChildren<BombTimer>(true);
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->Turn, 5);
}

TEST_F(ObstacleTurnTest, KindsActInThePhaseOrder) {
    // The bomb starts at 6 so that it reaches 5 and warns without going off.
    Build(Board("@ 0,0 LAVA n 1\n@ 8,8 BANDAGE\n@ 4,4 TIMEBOMB_ICE r 1 6\n@ 6,6 CHAMELEON r\n@ 2,6 TURN_BOX r\n"
                "@ 6,2 DOUBLE n 1\n@ 8,0 FACTION n 0 0\n"));
    // ActingKinds() is read from the object that acted, so Turn() with its temporary will not do
    // here. FACTION is not among the kinds it lists; the break shows in FactionCount instead.
    ObstacleTurn turn(*blocks, board);
    turn.Act();
    EXPECT_EQ(turn.ActingKinds(), (std::vector<EID>{EID::LAVA, EID::BANDAGE, EID::TIMEBOMB_ICE, EID::CHAMELEON,
                                                     EID::TURN_BOX, EID::DOUBLE}));
    EXPECT_EQ(sounds, (std::vector<std::string>{"TurnSwitch", "LavaCreate", "BandageCreate", "TimeBombNoTime",
                                                 "ChangeChameleon"}));
    EXPECT_EQ(AnimationManager::FactionCount, 1) << "the broken group started its break";
    EXPECT_EQ(Piece(6, 2, EID::DOUBLE)->hp, 2) << "an untouched double block healed";
}

TEST_F(ObstacleTurnTest, CreatorsMakeOneLavaBesideTheLaterAndNoneWhileTheBoardHasLava) {
    // Each creator has one free neighbour.
    Build("._ . . . ._\n. . . . .\n@ 0,1 CREATOR_LAVA\n@ 4,1 CREATOR_LAVA\n");
    Turn();
    EXPECT_EQ(Count(EID::LAVA), 1);
    EXPECT_TRUE(Holds(4, 0, EID::LAVA)) << "the creator later in the registry wins";

    Turn();
    EXPECT_EQ(Count(EID::LAVA), 2) << "the lava grows, the creators make none";

    board->Clear();
    blocks->Clear();
    blocks->Init();
    Build("._ . .\n. . .\n@ 0,1 CREATOR_LAVA\n@ 2,1 CREATOR_LAVA\n");
    auto creators = blocks->GetBlocksToUseID(EID::CREATOR_LAVA);
    ASSERT_EQ(creators.size(), 2u);
    // The hit on one creator holds for a single turn: that turn makes no lava beside either of
    // them and leaves IsDamaged false on both, so the next turn makes one again.
    creators[1]->BombPop();
    Turn();
    EXPECT_EQ(Count(EID::LAVA), 0) << "a hit creator stops them all for the move";
    for (GameBlock* b : creators) EXPECT_FALSE(dynamic_cast<ObLavaCreator*>(b)->IsDamaged);
    Turn();
    EXPECT_EQ(Count(EID::LAVA), 1);
}

TEST_F(ObstacleTurnTest, OnlyAGroupWithEveryPieceAtZeroBreaks) {
    // In a FACTION line the first number is hp and the second the group, so in group 1 the piece
    // at 6,5 still has a point.
    Build(Board("@ 0,0 FACTION n 0 0\n@ 1,0 FACTION n 0 0\n@ 5,5 FACTION n 0 1\n@ 6,5 FACTION n 1 1\n"
                "@ 8,8 FACTION n 0 5\n"));
    Turn();
    // Group 0 breaks (two pieces); group 1 has a standing piece; 5 is stored as group 2, alone at 0.
    EXPECT_EQ(AnimationManager::FactionCount, 3);
    // The count returns to 0 over later frames as the breaks finish, so the cells are looked at
    // only after that.
    ASSERT_TRUE(rt().RunUntil([] { return AnimationManager::FactionCount == 0; }, 300));
    EXPECT_FALSE(Holds(0, 0, EID::FACTION));
    EXPECT_TRUE(Holds(5, 5, EID::FACTION));
}

}  // namespace
