/*
 * Checks which stage records StageMapValidator::Check accepts and what it says about the others.
 * The table tests share one path: RunCases takes a sound 9 x 9 record, lets each case alter it,
 * runs Check and looks for a fragment of the message, or for no message at all. Cases on both
 * sides of a limit sit together, so a shifted bound breaks one of them. The last test feeds in
 * random records and confirms, for the accepted ones, the properties that code indexing the board
 * relies on.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <random>
#include <string>

#include "StageMapFixture.h"
#include "_Module/StageMapCodec.h"
#include "_Module/StageMapValidator.h"

namespace game {

using test::AddObject;
using test::SoundStageRecord;

namespace {

// Each case holds one change to a sound record, so a refusal can be traced to that change.
struct Case {
    const char* what;
    std::function<void(StageMapData&)> change;
    std::string fragment;  // expected in the error; empty: the record is sound
};

void RunCases(std::initializer_list<Case> cases) {
    for (const auto& c : cases) {
        // The record is rebuilt for each case, so changes do not add up.
        auto d = SoundStageRecord();
        c.change(d);
        const auto problem = StageMapValidator::Check(d);
        if (c.fragment.empty()) {
            EXPECT_FALSE(problem) << c.what << ": " << problem.value_or("");
        } else {
            // A failed ASSERT returns from RunCases, so the remaining cases of that list are
            // skipped; it must stop here because the next line dereferences the result.
            ASSERT_TRUE(problem) << c.what;
            EXPECT_NE(problem->find(c.fragment), std::string::npos) << c.what << ": " << *problem;
        }
    }
}

// Sets the three fields that must agree: 33 means 3 by 3 sections, hence 27 * 27 tiles, and the
// order names sections (0, 0), (1, 0) and (2, 2). The tile 31 is a blank cell dropping down.
void ThreeByThree(StageMapData& d) {
    d.mapSize = 33;
    d.multimapOrder = {0, 10, 22};
    d.tiles.assign(27 * 27, 31);
}

}  // namespace

// mapSize is sections across * 10 + sections down, so 1 has none across, 10 has none down and 101
// has ten across. The tile count must match exactly: 21 is 2 by 1 sections, or 18 x 9 = 162 cells,
// against the 81 in the sound record.
TEST(StageMapValidator, RefusesBrokenLayout) {
    RunCases({
        {"empty section order", [](auto& d) { d.multimapOrder.clear(); }, "multimapOrder: empty"},
        {"section outside mapSize",
         [](auto& d) {
             // Section 10 is column 1, row 0, while mapSize 11 has only column 0. Its error names
             // index 1 because the first entry is fine.
             d.multimapOrder = {0, 10};
         },
         "multimapOrder[1] = 10"},
        {"negative section", [](auto& d) { d.multimapOrder = {-1}; }, "multimapOrder[0] = -1"},
        {"no sections across", [](auto& d) { d.mapSize = 1; }, "mapSize = 1"},
        {"no sections down", [](auto& d) { d.mapSize = 10; }, "mapSize = 10"},
        {"ten sections across", [](auto& d) { d.mapSize = 101; }, "mapSize = 101"},
        {"huge mapSize", [](auto& d) { d.mapSize = 2147483647; }, "mapSize = 2147483647"},
        {"negative mapSize", [](auto& d) { d.mapSize = -11; }, "mapSize = -11"},
        {"tiles short", [](auto& d) { d.tiles.pop_back(); },
         "tiles: 80 entries, mapSize 11 needs 81"},
        {"tiles long", [](auto& d) { d.tiles.push_back(30); }, "tiles: 82 entries"},
        {"tiles for another mapSize", [](auto& d) { d.mapSize = 21; },
         "tiles: 81 entries, mapSize 21 needs 162"},
        {"drop direction 4", [](auto& d) { d.tiles[5] = 44; },
         "tiles[5] = 44: drop direction 4 is above 3"},
        {"cell kind 5", [](auto& d) { d.tiles[7] = 35; }, "tiles[7] = 35: cell kind 5 is above 4"},
        {"negative tile", [](auto& d) { d.tiles[0] = -30; }, "tiles[0] = -30: negative"},
        {"dropping up and every kind",
         [](auto& d) {
             // These values cover the bounds: direction 0 with kinds 0 and 4, the highest kind,
             // and direction 3 with kind 4.
             d.tiles[0] = 0;
             d.tiles[1] = 4;
             d.tiles[2] = 34;
         },
         ""},
        {"3 x 3 sections", ThreeByThree, ""},
        {"3 x 3 with a 2 x 3 section",
         [](auto& d) {
             // Must come first, since it sets multimapOrder itself. Section 23 is then column 2,
             // row 3, one row below the last.
             ThreeByThree(d);
             d.multimapOrder = {23};
         },
         "multimapOrder[0] = 23"},
    });
}

// Entries are weight or count * 10000 + kind * 10 + colour: 300280 is kind 28, 300007 is NORMAL in
// colour 7. The sound record has three spawns, so a pushed one is reported at index 3. Colour 6
// (NONE) is allowed, as in 50016.
TEST(StageMapValidator, RefusesBadSpawnsAndMissions) {
    RunCases({
        {"unknown spawn kind", [](auto& d) { d.basicBlocks.push_back(300280); },
         "basicBlocks[3] = 300280: kind 28 is not a piece kind"},
        {"spawn colour 7", [](auto& d) { d.basicBlocks.push_back(300007); },
         "basicBlocks[3] = 300007: colour 7 is outside 0-6"},
        {"negative spawn", [](auto& d) { d.basicBlocks.push_back(-1); }, "basicBlocks[3] = -1"},
        {"no spawns", [](auto& d) { d.basicBlocks.clear(); }, "basicBlocks: no NORMAL entry"},
        {"no NORMAL spawn", [](auto& d) { d.basicBlocks = {300120}; },
         "basicBlocks: no NORMAL entry"},
        {"NORMAL only with weight 0",
         [](auto& d) {
             d.basicBlocks = {120, 300120};
         },
         "basicBlocks: no NORMAL entry"},
        {"all weights 0, NORMAL first",
         [](auto& d) {
             // Entries 2, 0 and 1 are NORMAL in three colours with weight 0, and 120 is kind 12
             // with weight 0. Zero weights throughout are accepted.
             d.basicBlocks = {2, 120, 0, 1};
         },
         ""},
        {"line bomb spawn in colour NONE", [](auto& d) { d.basicBlocks.push_back(50016); }, ""},
        {"unknown mission kind", [](auto& d) { d.missions = {250302}; },
         "missions[0] = 250302: kind 30 is not a piece kind"},
        {"mission colour 9",
         [](auto& d) {
             // The leading -1 is a no-mission marker and passes, so the error names index 1. Other
             // negative values, such as -5 below, are refused.
             d.missions = {-1, 250099};
         },
         "missions[1] = 250099: colour 9"},
        {"negative mission", [](auto& d) { d.missions = {-5}; }, "missions[0] = -5"},
        {"no-mission marker",
         [](auto& d) {
             d.missions = {-1, 250092, -1};
         },
         ""},
    });
}

// Lists longer than the board can use and plays that could never end.
TEST(StageMapValidator, RefusesWhatABoardCannotUse) {
    // The limit is taken from the validator, so the cases at the limit follow it if it changes.
    const auto most = StageMapValidator::MaxKindEntries();
    RunCases({
        {"no moves", [](auto& d) { d.moveCount = 0; }, "moveCount = 0"},
        {"negative moves", [](auto& d) { d.moveCount = -3; }, "moveCount = -3"},
        {"most moves", [](auto& d) { d.moveCount = StageMapValidator::kMaxMoveCount; }, ""},
        {"huge moves", [](auto& d) { d.moveCount = 2147483647; }, "moveCount = 2147483647"},
        {"one section played twice on a one-section board",
         [](auto& d) { d.multimapOrder = {0, 0}; }, "multimapOrder: 2 entries; mapSize 11 has 1 section"},
        {"every section of a 3 x 3 board",
         [](auto& d) {
             // Nine entries are just as many as a 3 x 3 board has sections, which is the longest
             // order allowed.
             ThreeByThree(d);
             d.multimapOrder = {0, 1, 2, 10, 11, 12, 20, 21, 22};
         },
         ""},
        {"100,000 sections", [](auto& d) { d.multimapOrder.assign(100000, 0); },
         "multimapOrder: 100000 entries"},
        {"one NORMAL colour", [](auto& d) { d.basicBlocks = {300000}; },
         "basicBlocks: NORMAL pieces in 1 colour;"},
        {"two NORMAL colours, one of them twice",
         [](auto& d) {
             // 300001 and 100001 differ only in weight, and 300120 is another kind, so just
             // colours 0 and 1 count.
             d.basicBlocks = {300000, 300001, 100001, 300120};
         },
         "basicBlocks: NORMAL pieces in 2 colours;"},
        {"a third colour at weight 0 still colours the fill",
         [](auto& d) {
             // The entry 2 is NORMAL in colour 2 with weight 0; it still counts towards the three
             // colours required.
             d.basicBlocks = {300000, 300001, 2};
         },
         ""},
        {"one spawn entry per piece",
         [&](auto& d) {
             // resize keeps the three original entries, so the colours stay sufficient while the
             // length reaches the limit. The 100,000 entries of the next case have a single
             // colour, yet the length is what gets reported.
             d.basicBlocks.resize(most, 300000);
         },
         ""},
        {"100,000 spawn entries", [](auto& d) { d.basicBlocks.assign(100000, 300000); },
         "basicBlocks: 100000 entries"},
        {"100,000 missions", [](auto& d) { d.missions.assign(100000, 250092); },
         "missions: 100000 entries"},
        {"one mission per piece", [&](auto& d) { d.missions.assign(most, -1); }, ""},
        {"nine pieces on every cell",
         [](auto& d) {
             // 9 layers on 81 cells make 729 pieces, exactly the limit that the next case's
             // message names.
             for (int layer = 0; layer < 9; ++layer)
                 for (int x = 0; x < 9; ++x)
                     for (int y = 0; y < 9; ++y) AddObject(d, x * 100 + y, 0, 101);
         },
         ""},
        {"100,000 pieces",
         [](auto& d) {
             // The modulo keeps each piece on the board, so the number of pieces is the only thing
             // wrong.
             for (int i = 0; i < 100000; ++i) AddObject(d, (i % 9) * 100 + (i / 9) % 9, 0, 101);
         },
         "object_XY: 100000 entries; the 9 x 9 board holds at most 729 pieces"},
    });
}

// Cell 900 is column 9, row 0, and cell 9 is column 0, row 9, each one step off a board whose
// indices run from 0 to 8. Colours are normally held to 0-6, but kind 25 passes with colour 9.
TEST(StageMapValidator, RefusesObjectsOutsideTheBoardOrOfUnknownKind) {
    RunCases({
        {"column outside", [](auto& d) { AddObject(d, 900, 0, 101); },
         "object_XY[0] = 900: cell (9, 0) is outside the 9 x 9 board"},
        {"row outside", [](auto& d) { AddObject(d, 9, 0, 101); }, "object_XY[0] = 9: cell (0, 9)"},
        {"negative cell", [](auto& d) { AddObject(d, -2, 0, 101); }, "object_XY[0] = -2: negative"},
        {"unknown kind",
         [](auto& d) {
             // A sound row goes first to show that the message carries the index of the offending
             // row.
             AddObject(d, 0, 0, 101);
             AddObject(d, 1, 29, 101);
         },
         "object_EtcID[1] = 29: kind 29 is not a piece kind"},
        {"negative kind field", [](auto& d) { AddObject(d, 0, -37, 101); },
         "object_EtcID[0] = -37"},
        {"colour 7", [](auto& d) { AddObject(d, 0, 0, 701); },
         "object_ColorHp[0] = 701: colour 7 of NORMAL is outside 0-6"},
        {"negative colour field", [](auto& d) { AddObject(d, 0, 0, -601); },
         "object_ColorHp[0] = -601"},
        {"random colour and fixed colour",
         [](auto& d) {
             // 601 is colour 6 (NONE), and 808 is cell (8, 8), the last one on the board.
             AddObject(d, 0, 0, 601);
             AddObject(d, 808, 0, 101);
         },
         ""},
        {"relic colour is never read", [](auto& d) { AddObject(d, 0, 25, 901); }, ""},
        {"bad row after the end marker",
         [](auto& d) {
             // The row of -1 ends the list, so the last row is not examined, although its cell and
             // kind would both be refused.
             AddObject(d, 0, 0, 101);
             AddObject(d, -1, -1, -1);
             AddObject(d, 9999, 29, 9999);
         },
         ""},
        {"bad row beyond the shortest array",
         [](auto& d) {
             // Removing one colour entry leaves arrays of 2, 2 and 1, so only row 0 counts.
             AddObject(d, 0, 0, 101);
             AddObject(d, 9999, 29, 9999);
             d.object_ColorHp.pop_back();
         },
         ""},
    });
}

// Areas extend right and down from the cell of the row. A 2 x 2 piece at (7, 7) ends on the last
// cell, at (7, 8) it needs row 9, and a gear at (7, 0) needs column 9. A tablet's size is not in
// the record, so only its origin is checked: 808 passes and 809 does not.
TEST(StageMapValidator, RefusesBrokenBoardPieces) {
    RunCases({
        {"tunnel pair",
         [](auto& d) {
             // Each row names the other's cell: the exit on (3, 4) carries 102 and the entrance on
             // (1, 2) carries 304.
             AddObject(d, 304, 102035, 601);
             AddObject(d, 102, 304034, 1);
         },
         ""},
        {"tunnel partner outside", [](auto& d) { AddObject(d, 304, 1500035, 601); },
         "object_EtcID[0] = 1500035: tunnel partner (15, 0) is outside the 9 x 9 board"},
        {"entrance partner outside", [](auto& d) { AddObject(d, 304, 309034, 1); },
         "tunnel partner (3, 9)"},
        {"rail", [](auto& d) { AddObject(d, 406, 21037, 304); }, ""},
        {"rail power is not a colour", [](auto& d) { AddObject(d, 406, 21037, 912); }, ""},
        {"rail kind 0", [](auto& d) { AddObject(d, 406, 21037, 300); },
         "object_ColorHp[0] = 300: rail kind 0 is not 1 to 12"},
        {"rail kind 13", [](auto& d) { AddObject(d, 406, 21037, 313); }, "rail kind 13"},
        {"rope", [](auto& d) { AddObject(d, 203, 401052, 602); }, ""},
        {"rope direction 13", [](auto& d) { AddObject(d, 203, 413052, 602); },
         "object_EtcID[0] = 413052: rope direction 13 is not 0 to 12"},
        {"top and left wall on one cell",
         [](auto& d) {
             // Etc 0 is the top edge and etc 1 the left, so both may share a cell; a repeat of the
             // same edge may not.
             AddObject(d, 102, 33, 601);
             AddObject(d, 102, 1033, 601);
         },
         ""},
        {"two top walls on one cell",
         [](auto& d) {
             AddObject(d, 102, 33, 601);
             AddObject(d, 102, 33, 601);
         },
         "object_EtcID[1] = 33: a second top-edge wall on cell (1, 2)"},
        {"two left walls, etc 1 and 5",
         [](auto& d) {
             // Any non-zero etc means the left edge, so 1 and 5 collide although the numbers
             // differ.
             AddObject(d, 102, 1033, 601);
             AddObject(d, 102, 5033, 601);
         },
         "a second left-edge wall"},
        {"big side in the corner", [](auto& d) { AddObject(d, 707, 16, 101); }, ""},
        {"big side leaving the board", [](auto& d) { AddObject(d, 708, 17, 101); },
         "object_XY[0] = 708: the 2 x 2 area of BIG_SIDE_COLOR at (7, 8) leaves the 9 x 9 board"},
        {"gear leaving the board", [](auto& d) { AddObject(d, 700, 1041, 1); },
         "the 3 x 3 area of GEAR"},
        {"gear at 300", [](auto& d) { AddObject(d, 300, 1041, 1); }, ""},
        {"gear over a big side",
         [](auto& d) {
             // The gear covers columns 3-5 and rows 0-2, the big side columns 5-6 and rows 2-3, so
             // they meet on (5, 2).
             AddObject(d, 300, 1041, 1);
             AddObject(d, 502, 16, 101);
         },
         "object_XY[1] = 502: BIG_SIDE at (5, 2) overlaps another big object on cell (5, 2)"},
        {"two big sides side by side",
         [](auto& d) {
             // Columns 0-1 and 2-3 touch without sharing a cell, which is allowed.
             AddObject(d, 0, 16, 101);
             AddObject(d, 200, 16, 101);
         },
         ""},
        {"tablet, area from the catalogue", [](auto& d) { AddObject(d, 808, 3043, 601); }, ""},
        {"tablet origin outside", [](auto& d) { AddObject(d, 809, 3043, 601); },
         "object_XY[0] = 809"},
        {"special tile and relic target",
         [](auto& d) {
             // 999 reads as colour 9 with 99 hit points, so kind 27 is not held to the colour
             // range either.
             AddObject(d, 4, 2015, 3);
             AddObject(d, 8, 27, 999);
         },
         ""},
    });
}

// Whatever the numbers, Check answers, and what it accepts is safe to index.
TEST(StageMapValidator, AcceptedRecordsAreSafeToBuild) {
    using Codec = StageMapCodec;
    std::mt19937 rng(7);
    // Repeating a value in the list raises its chance. The list must not be empty, because size()
    // - 1 would wrap around.
    auto pick = [&](std::initializer_list<int> values) {
        return *(values.begin() +
                 std::uniform_int_distribution<std::size_t>(0, values.size() - 1)(rng));
    };
    // Mixes the int limits with small values and plausible codes, to reach overflow and sign
    // handling in the decoding as well as the range checks.
    auto any = [&] {
        return pick({-1, 0, 1, 30, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
                     std::uniform_int_distribution<int>(-10, 2000000)(rng)});
    };
    int accepted = 0;
    for (int round = 0; round < 3000; ++round) {
        auto d = SoundStageRecord();
        // 11 is listed twice to favour the small board; 12, 21 and 99 are usable too, while 0 has
        // no sections.
        d.mapSize = pick({11, 11, 12, 21, 0, 99, any()});
        if (round % 5 == 0) d.multimapOrder = {any()};
        const auto sections = Codec::DecodeMapSize(d.mapSize);
        // Guards the allocation below, since a random mapSize could ask for an enormous or
        // negative number of tiles. Height needs no upper bound, being a single digit. The largest
        // board, 99, has 81 x 81 = 6561 cells.
        const bool sane = sections.width >= 1 && sections.width <= 9 && sections.height >= 1;
        const auto cells = sane ? Codec::BoardCells(sections) : Codec::Size{};
        if (sane) d.tiles.assign(static_cast<std::size_t>(cells.width * cells.height), 30);
        // The different moduli make the faults overlap in varying combinations and leave some
        // rounds without any of them.
        if (round % 7 == 0 && !d.tiles.empty()) d.tiles[round % d.tiles.size()] = any();
        if (round % 3 == 0) d.basicBlocks.push_back(any());
        const int rows = round % 6;
        for (int i = 0; i < rows; ++i) {
            // Coordinates reach 20, so on a 9 x 9 board many pieces fall outside while larger
            // boards take more of them.
            const int x = std::uniform_int_distribution<int>(0, 20)(rng);
            const int y = std::uniform_int_distribution<int>(0, 20)(rng);
            // These are mainly the kinds with rules of their own, such as walls, tunnels, rails,
            // gears and ropes; 28 is refused as unknown.
            const int kind = pick({0, 16, 33, 34, 35, 37, 41, 43, 52, 28, 60});
            AddObject(
                d, pick({x * 100 + y, any()}),
                pick({kind, kind + 1000 * std::uniform_int_distribution<int>(0, 3000)(rng), any()}),
                pick({101, 601, 304, 1, any()}));
        }
        // Check returns a problem or nothing, and the promises below concern only records without
        // a problem.
        if (StageMapValidator::Check(d)) continue;
        ++accepted;
        const auto cols = cells.width, rowsOnBoard = cells.height;
        // The tile index is y * width + x, so a wrong count would let a valid cell index past the
        // end.
        ASSERT_EQ(d.tiles.size(), static_cast<std::size_t>(cols * rowsOnBoard));
        for (const auto& o : Codec::DecodeObjects(d)) {
            ASSERT_TRUE(o.cell.x >= 0 && o.cell.x < cols && o.cell.y >= 0 &&
                        o.cell.y < rowsOnBoard);
            if (o.kind == EID::TUNNEL_ENTRANCE || o.kind == EID::TUNNEL_EXIT) {
                const auto p = Codec::TunnelPartner(o);
                ASSERT_TRUE(p.x >= 0 && p.x < cols && p.y >= 0 && p.y < rowsOnBoard);
            }
            // Kinds without a fixed area are skipped, tablets among them. The origin was checked
            // above, so only the right and lower edges remain.
            if (const auto area = Codec::FixedAreaOf(o.kind)) {
                ASSERT_LE(o.cell.x + area->width, cols);
                ASSERT_LE(o.cell.y + area->height, rowsOnBoard);
            }
        }
    }
    EXPECT_GT(accepted, 100);  // the generator must also produce sound records
}

}  // namespace game
