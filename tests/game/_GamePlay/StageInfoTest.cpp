/*
 * Checks the rules of a stage: its missions, its weighted spawn table and the random draw from
 * that table. Packed integers from a stage record are decoded by AddMissionEntry and
 * AddSpawnEntry, while AddBasicBlock and AddMissions take ready objects. GetRandomBlock then picks
 * an entry by weight and returns a new record, into which it may write a stage colour or a bomb's
 * turns. The StageInfoDraw tests use the engine fixture because they draw random numbers.
 */
#include "_GamePlay/StageInfo.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/EngineFixture.h"
#include "engine/LogCapture.h"
#include "engine/Random.h"

using namespace game;

namespace {

// Makes a new object on each call, with HP 1 and ETC 0. Two calls with equal values therefore
// count as two different pieces.
std::shared_ptr<BlockInfo> Piece(EID id, EColor color) { return std::make_shared<BlockInfo>(id, color, 1, 0); }

}  // namespace

// An entry is count x 10000 + kind x 10 + colour. For example 150126 splits into 15, kind 12 (ICE)
// and colour 6 (NONE), and 520002 into 52, kind 0 (NORMAL) and colour 2 (GREEN).
TEST(StageInfo, MissionEntriesDecodeCountKindAndColour) {
    struct Case {
        std::int32_t entry;
        EID id;
        EColor color;
        int count;
    } cases[] = {
        {520002, EID::NORMAL, EColor::GREEN, 52},
        {150126, EID::ICE, EColor::NONE, 15},
        {10003, EID::NORMAL, EColor::BLUE, 1},
        {4, EID::NORMAL, EColor::PURPLE, 0},      // a count of 0 is a mission already done
        {-1, EID::NORMAL, EColor::NONE, 0},       // the record's "no mission" marker
        {30586, EID::COIN_BOX, EColor::NONE, 3},  // 3 x 10000 + 58 x 10 + 6
    };
    for (const auto& c : cases) {
        StageInfo info;
        ASSERT_TRUE(info.AddMissionEntry(c.entry)) << c.entry;
        ASSERT_EQ(info.missions.size(), 1u);
        EXPECT_EQ(info.missions[0]->ID, c.id) << c.entry;
        EXPECT_EQ(info.missions[0]->color, c.color) << c.entry;
        EXPECT_EQ(info.missions[0]->count, c.count) << c.entry;
    }
}

TEST(StageInfo, SpawnEntriesDecodeWeightAndPiece) {
    StageInfo info;
    // Same layout as a mission entry, with the weight in place of the count: 250003 is weight 25,
    // kind 0, colour 3.
    ASSERT_TRUE(info.AddSpawnEntry(250003));
    ASSERT_TRUE(info.AddSpawnEntry(246));  // weight 0, GIFTBOX, colour 6
    ASSERT_EQ(info.basicBlocks.size(), 2u);
    const auto& first = info.basicBlocks[0];
    EXPECT_EQ(first.info->ID, EID::NORMAL);
    EXPECT_EQ(first.info->color, EColor::BLUE);
    EXPECT_EQ(first.info->HP, 1);
    EXPECT_EQ(first.info->ETC, 0);
    EXPECT_FLOAT_EQ(first.weight, 25.0f);
    EXPECT_EQ(info.basicBlocks[1].info->ID, EID::GIFTBOX);
    EXPECT_FLOAT_EQ(info.basicBlocks[1].weight, 0.0f);
}

TEST(StageInfo, BadEntriesAreLoggedAndSkipped) {
    const std::int32_t bad[] = {
        -5,      // negative
        -10000,  // negative, would decode to a negative count
        10287,   // kind 28 is not a piece kind
        10607,   // kind 60 does not exist
        10009,   // colour 9
        99999,   // kind 999
    };
    for (const auto v : bad) {
        // A capture and a StageInfo for each value, so that the messages and the empty tables
        // belong to this value alone.
        engine::LogCapture log;
        StageInfo info;
        EXPECT_FALSE(info.AddSpawnEntry(v)) << v;
        EXPECT_FALSE(info.AddMissionEntry(v)) << v;
        EXPECT_TRUE(info.basicBlocks.empty());
        EXPECT_TRUE(info.missions.empty());
        EXPECT_TRUE(log.Contains("spawn entry " + std::to_string(v) + " skipped")) << v;
        EXPECT_TRUE(log.Contains("mission entry " + std::to_string(v) + " skipped")) << v;
    }
    // -1 is the mission marker only; as a spawn entry it is bad.
    StageInfo info;
    EXPECT_FALSE(info.AddSpawnEntry(-1));
}

TEST(StageInfo, TablesKeepIdentityNotValues) {
    StageInfo info;
    auto a = Piece(EID::NORMAL, EColor::RED);
    auto b = Piece(EID::NORMAL, EColor::RED);
    info.AddBasicBlock(a, 1);
    info.AddBasicBlock(a, 5);  // the same object: refused
    info.AddBasicBlock(b, 1);  // equal values, another object: a second entry
    ASSERT_EQ(info.basicBlocks.size(), 2u);
    // The refused second add does not update the weight either: it stays 1, not 5.
    EXPECT_FLOAT_EQ(info.basicBlocks[0].weight, 1.0f);

    auto m = std::make_shared<MissionKind>(EID::ICE, EColor::NONE, 3);
    info.AddMissions(m);
    info.AddMissions(m);
    info.AddMissions(std::make_shared<MissionKind>(EID::ICE, EColor::NONE, 3));
    // The repeated m is dropped, while the equal but separate mission is kept.
    EXPECT_EQ(info.missions.size(), 2u);
    info.GetMissions()[0]->count = 1;  // the list itself, changed in place
    EXPECT_EQ(m->count, 1);

    info.AddBasicBlock(Piece(EID::NORMAL, EColor::BLUE), -1.0f);  // a negative weight is refused
    EXPECT_EQ(info.basicBlocks.size(), 2u);
}

TEST(StageInfo, ColourCountCountsDistinctNormalColours) {
    StageInfo info;
    info.AddBasicBlock(Piece(EID::NORMAL, EColor::RED), 1);
    info.AddBasicBlock(Piece(EID::NORMAL, EColor::RED), 1);
    info.AddBasicBlock(Piece(EID::NORMAL, EColor::BLUE), 1);
    info.AddBasicBlock(Piece(EID::GIFTBOX, EColor::YELLOW), 1);
    // Red counts once although it has two entries, and the yellow gift box adds nothing, as only
    // NORMAL entries give stage colours.
    EXPECT_EQ(info.GetColorCount(), 2);
    EXPECT_EQ(StageInfo().GetColorCount(), 0);
}

class StageInfoDraw : public EngineTest {};

TEST_F(StageInfoDraw, EmptyTableGivesNothing) { EXPECT_FALSE(StageInfo().GetRandomBlock().has_value()); }

// The only entry has weight 0, so the total is 0 as well. A draw must still return that entry and
// not come back empty.
TEST_F(StageInfoDraw, ZeroWeightEntryIsChosenWhenTheDrawIsZero) {
    StageInfo only;
    only.AddBasicBlock(Piece(EID::NORMAL, EColor::GREEN), 0);
    for (int i = 0; i < 20; ++i) {
        auto b = only.GetRandomBlock();
        ASSERT_TRUE(b);
        EXPECT_EQ(b->ID, EID::NORMAL);
        EXPECT_EQ(b->color, EColor::GREEN);
    }
}

TEST_F(StageInfoDraw, WeightsShareTheDrawsAndEachDrawIsANewRecord) {
    StageInfo info;
    auto normal = Piece(EID::NORMAL, EColor::RED);
    info.AddBasicBlock(normal, 3);
    info.AddBasicBlock(Piece(EID::BOX, EColor::NONE), 1);
    int boxes = 0;
    const int n = 4000;
    for (int i = 0; i < n; ++i) {
        auto b = info.GetRandomBlock();
        ASSERT_TRUE(b);
        if (b->ID == EID::BOX) {
            ++boxes;
            EXPECT_EQ(b->color, EColor::NONE);  // a kind without stage colour keeps its own
        }
    }
    // The box has weight 1 of 4, so a quarter of the draws. With 4000 draws the standard deviation
    // is about 0.007, so a tolerance of 0.03 leaves more than four of them.
    EXPECT_NEAR(boxes / static_cast<double>(n), 0.25, 0.03);
    EXPECT_EQ(normal->color, EColor::RED);  // the table's own record is never changed
}

TEST_F(StageInfoDraw, ColouredKindsTakeAStageColour) {
    StageInfo info;
    // Weight 0 keeps the normal pieces out of nearly all draws, yet their colours still belong to
    // the stage and can be given to the gift boxes.
    info.AddBasicBlock(Piece(EID::NORMAL, EColor::YELLOW), 0);
    info.AddBasicBlock(Piece(EID::NORMAL, EColor::PURPLE), 0);
    info.AddBasicBlock(Piece(EID::GIFTBOX, EColor::NONE), 10);  // written with colour 6
    std::set<EColor> gifts;
    for (int i = 0; i < 200; ++i) {
        auto b = info.GetRandomBlock();
        ASSERT_TRUE(b);
        // A draw of exactly zero may pick a zero-weight normal piece, so other kinds are passed
        // over.
        if (b->ID == EID::GIFTBOX) gifts.insert(b->color);
    }
    EXPECT_EQ(gifts, (std::set<EColor>{EColor::YELLOW, EColor::PURPLE}));
}

TEST_F(StageInfoDraw, WithoutNormalColoursAPieceKeepsItsOwnColour) {
    StageInfo info;
    // The orange of HORIZONTAL is not a stage colour, so the gift box must not take it over and
    // stays NONE.
    info.AddBasicBlock(Piece(EID::HORIZONTAL, EColor::ORANGE), 1);
    info.AddBasicBlock(Piece(EID::GIFTBOX, EColor::NONE), 1);
    for (int i = 0; i < 50; ++i) {
        auto b = info.GetRandomBlock();
        ASSERT_TRUE(b);
        EXPECT_EQ(b->color, b->ID == EID::HORIZONTAL ? EColor::ORANGE : EColor::NONE);
    }
}

TEST_F(StageInfoDraw, TimeBombsTakeTheirTurnsFromTheMoveBudget) {
    // From 10 moves up the rows fit moves / 10, rounded, plus 11: 25 gives 3 + 11 = 14 and 61
    // gives 6 + 11 = 17. The rows for 5 and 9 are moves + 2, and 4 has 12 turns, more than 5 has.
    const std::pair<int, int> table[] = {{4, 12}, {5, 7}, {9, 11}, {10, 12}, {20, 13},
                                         {25, 14}, {30, 14}, {50, 16}, {61, 17}};
    for (const auto& [moves, turns] : table) {
        EXPECT_EQ(StageInfo::TimeBombTurns(moves), turns) << moves;
        StageInfo info;
        // Must be set before the draw, because the turns are worked out when the bomb is drawn.
        info.moveCount = moves;
        info.AddBasicBlock(Piece(EID::TIMEBOMB_LAVA, EColor::NONE), 1);
        info.AddBasicBlock(Piece(EID::NORMAL, EColor::RED), 0);
        auto b = info.GetRandomBlock();
        ASSERT_TRUE(b);
        if (b->ID == EID::TIMEBOMB_LAVA) {
            EXPECT_EQ(b->ETC, turns);
            // Red is the only stage colour, so the colourless bomb has to take it.
            EXPECT_EQ(b->color, EColor::RED);
        }
    }
}
