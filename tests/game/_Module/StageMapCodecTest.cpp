/*
 * Pins down the decimal packing of stage map numbers: cells, tiles, spawn and mission entries,
 * sections and object rows. Worked examples come first, then the repair of bad tile values, then
 * the fields that single piece kinds pack into an object row's etc and colour parts. A randomised
 * round trip at the end checks that encoding and decoding undo each other. The codec calls are
 * static, so no state passes between tests.
 */
#include <gtest/gtest.h>

#include <random>

#include "StageMapFixture.h"
#include "_Module/StageMapCodec.h"

namespace game {

using Codec = StageMapCodec;
using Cell = StageMapCodec::Cell;

TEST(StageMapCodec, DecodesTheDocumentedCases) {
    // A cell is x * 100 + y, so 1205 is column 12, row 5, and a code below 100 lies in column 0.
    EXPECT_EQ(Codec::DecodeCell(1205), (Cell{12, 5}));
    EXPECT_EQ(Codec::DecodeCell(5), (Cell{0, 5}));

    // The tens digit is the drop direction and the ones digit the kind: 32 is direction 3 (DOWN)
    // with kind 2 (START).
    const std::pair<int, Codec::Tile> tiles[] = {
        {0, {ETileKind::NORMAL, EDirection::UP}},  {30, {ETileKind::NORMAL, EDirection::DOWN}},
        {33, {ETileKind::END, EDirection::DOWN}},  {32, {ETileKind::START, EDirection::DOWN}},
        {11, {ETileKind::VOID, EDirection::LEFT}}, {3, {ETileKind::END, EDirection::UP}},
        {31, {ETileKind::VOID, EDirection::DOWN}},  // the editor's blank cell
    };
    for (const auto& [v, tile] : tiles) {
        EXPECT_EQ(Codec::DecodeTile(v), tile) << v;
        EXPECT_EQ(Codec::EncodeTile(tile), v) << v;
    }

    // The last digit is the colour, the three before it the kind, and the rest the count or
    // weight: 250092 splits into 25, 009 and 2.
    EXPECT_EQ(Codec::DecodeKindEntry(250092), (Codec::KindEntry{25, EID::OAK, EColor::GREEN}));
    EXPECT_EQ(Codec::DecodeKindEntry(300013),
              (Codec::KindEntry{30, EID::HORIZONTAL, EColor::BLUE}));

    EXPECT_EQ(Codec::DecodeMapSize(31), (Codec::Size{3, 1}));
    // A section is 9 x 9 cells, so 3 by 1 sections give 27 by 9 cells, and section 21, at column 2
    // and row 1, starts at cell (18, 9).
    EXPECT_EQ(Codec::BoardCells({3, 1}), (Codec::Size{27, 9}));
    EXPECT_EQ(Codec::SectionLeftTop(Codec::DecodeSection(21)), (Cell{18, 9}));
    // Tiles are stored row by row: 1 * 27 + 2 = 29.
    EXPECT_EQ(Codec::TileIndex({2, 1}, 27), 29u);

    // A NORMAL piece: 601 asks for a random colour (NONE), 101 is yellow with 1 hit point.
    EXPECT_EQ(Codec::DecodeObject({0, 0, 601}).color, static_cast<int>(EColor::NONE));
    // The etc field is etc * 1000 + kind, so 3000 is etc 3 on kind 0; the last field is colour *
    // 100 + hit points, so 101 is colour 1 with 1.
    const auto yellow = Codec::DecodeObject({1205, 3000, 101});
    EXPECT_EQ(yellow, (Codec::Object{{12, 5}, EID::NORMAL, 3, 1, 1}));
}

// What the board makes of a stored cell value: repaired values are reported.
TEST(StageMapCodec, StoredTilesOutsideTheKindsAndDirectionsAreRepaired) {
    struct Case {
        std::int32_t value;
        Codec::Tile tile;
        bool valid;
    };
    // Kind and direction are repaired separately: a bad kind becomes VOID and a bad direction
    // becomes DOWN, while the good half stays. So 72 keeps START and loses direction 7, and 5
    // keeps UP. A negative value loses both.
    for (const Case& c : {Case{32, {ETileKind::START, EDirection::DOWN}, true},
                          Case{4, {ETileKind::LADDER, EDirection::UP}, true},
                          Case{5, {ETileKind::VOID, EDirection::UP}, false},      // no kind 5
                          Case{41, {ETileKind::VOID, EDirection::DOWN}, false},   // no drop 4
                          Case{72, {ETileKind::START, EDirection::DOWN}, false},  // a diagonal drop
                          Case{-3, {ETileKind::VOID, EDirection::DOWN}, false}}) {
        const Codec::CheckedTile t = Codec::DecodeStoredTile(c.value);
        EXPECT_EQ(t.tile, c.tile) << c.value;
        EXPECT_EQ(t.valid, c.valid) << c.value;
    }
}

TEST(StageMapCodec, PerKindSubFields) {
    // Tunnel exit at 304 with its entrance at 1102, written exit first.
    EXPECT_EQ(Codec::EncodeTunnelExit({3, 4}, {11, 2}), (Codec::ObjectRow{304, 1102035, 601}));
    // The partner's cell code is the etc part: 304 * 1000 + 34 points the entrance at the exit on
    // (3, 4), just as 1102 * 1000 + 35 points back.
    EXPECT_EQ(Codec::EncodeTunnelEntrance({11, 2}, {3, 4}), (Codec::ObjectRow{1102, 304034, 1}));
    const auto exit = Codec::DecodeObject({304, 1102035, 601});
    EXPECT_EQ(exit.kind, EID::TUNNEL_EXIT);
    EXPECT_EQ(Codec::TunnelPartner(exit), (Cell{11, 2}));
    const auto entrance = Codec::DecodeObject({1102, 304034, 1});
    EXPECT_EQ(entrance.kind, EID::TUNNEL_ENTRANCE);
    EXPECT_EQ(Codec::TunnelPartner(entrance), (Cell{3, 4}));

    // Rail: order 2, removable, power 3, UP_TO_DOWN.
    const Codec::RailFields rail{3, true, 2, EOneWay::UP_TO_DOWN};
    // Here etc is order * 10 + the removable flag, giving 21, and the colour and hit point places
    // hold the power and the direction: 304 is power 3, direction 4. Changing 21 to 20 below
    // clears just the flag.
    EXPECT_EQ(Codec::EncodeRail({4, 6}, rail), (Codec::ObjectRow{406, 21037, 304}));
    EXPECT_EQ(Codec::DecodeRail(Codec::DecodeObject({406, 21037, 304})), rail);
    EXPECT_FALSE(Codec::DecodeRail(Codec::DecodeObject({406, 20037, 304})).isRemove);

    // Rope piece: order 4, RIGHT_TO_LEFT, 2 hit points; colour written as NONE.
    const Codec::RopeFields rope{2, 4, EOneWay::RIGHT_TO_LEFT};
    // Here etc is order * 100 + direction, so 4 and 1 give 401. The direction needs two digits
    // because its values run up to 12.
    EXPECT_EQ(Codec::EncodeRope({2, 3}, rope), (Codec::ObjectRow{203, 401052, 602}));
    const auto ropeObject = Codec::DecodeObject({203, 401052, 602});
    EXPECT_EQ(ropeObject.kind, EID::CONNECTION);
    EXPECT_EQ(Codec::DecodeRope(ropeObject), rope);

    // Barricade: etc 0 top edge, any other value left edge.
    for (int etc : {1, 5, 42})
        EXPECT_TRUE(Codec::IsLeftWall(Codec::DecodeObject({0, etc * 1000 + 33, 601}))) << etc;
    EXPECT_FALSE(Codec::IsLeftWall(Codec::DecodeObject({0, 33, 601})));
    // Decoding accepts any non-zero etc as a left wall, but encoding writes just 0 or 1.
    EXPECT_EQ(Codec::EncodeBarricade({1, 2}, false), (Codec::ObjectRow{102, 33, 601}));
    EXPECT_EQ(Codec::EncodeBarricade({1, 2}, true), (Codec::ObjectRow{102, 1033, 601}));

    // Gear at 300 covers columns 3-5, rows 0-2, core at (4, 1); etc 1 turns counter-clockwise.
    const auto gear = Codec::DecodeObject({300, 1041, 1});
    EXPECT_EQ(gear.cell, (Cell{3, 0}));
    EXPECT_EQ(Codec::FixedAreaOf(gear.kind), (Codec::Size{3, 3}));
    EXPECT_EQ(Codec::GearCore(gear.cell), (Cell{4, 1}));
    EXPECT_TRUE(Codec::IsCounterClockwiseGear(gear));
    // Unlike the barricade, a gear does not treat every non-zero etc alike: etc 2 is not
    // counter-clockwise.
    EXPECT_FALSE(Codec::IsCounterClockwiseGear(Codec::DecodeObject({300, 2041, 1})));

    EXPECT_EQ(Codec::FixedAreaOf(EID::BIG_SIDE_DIRECTION), (Codec::Size{2, 2}));
    // An empty result means no fixed area. A tablet's area is worked out by TabletArea from a
    // given size and its etc instead.
    EXPECT_FALSE(Codec::FixedAreaOf(EID::TABLET));
    EXPECT_FALSE(Codec::FixedAreaOf(EID::NORMAL));
    // A 3 x 2 tablet turned a quarter (etc 1 or 2) covers 2 columns and 3 rows.
    EXPECT_EQ(Codec::TabletArea({3, 2}, 1), (Codec::Size{2, 3}));
    EXPECT_EQ(Codec::TabletArea({3, 2}, 2), (Codec::Size{2, 3}));
    EXPECT_EQ(Codec::TabletArea({3, 2}, 0), (Codec::Size{3, 2}));
    EXPECT_EQ(Codec::TabletArea({3, 2}, 3), (Codec::Size{3, 2}));
}

TEST(StageMapCodec, ObjectRowsStopAtTheFirstMarkerOrTheShortestArray) {
    StageMapData d;
    test::AddObject(d, 101, 0, 101);
    // The marker sits in the etc array while the cell is valid, so a -1 in one array is enough to
    // end the rows.
    test::AddObject(d, 102, -1, 101);  // ends the rows
    test::AddObject(d, 103, 0, 101);   // valid, but never read
    EXPECT_EQ(Codec::ObjectRowCount(d), 1u);
    ASSERT_EQ(Codec::DecodeObjects(d).size(), 1u);
    EXPECT_EQ(Codec::DecodeObjects(d)[0].cell, (Cell{1, 1}));

    // Moves the marker from row 1's etc field to row 2's cell, so two rows now count.
    d.object_EtcID[1] = 0;
    d.object_XY[2] = -1;
    EXPECT_EQ(Codec::ObjectRowCount(d), 2u);

    d.object_XY[2] = 103;
    d.object_ColorHp.resize(2);  // shorter array: rows beyond it are ignored
    EXPECT_EQ(Codec::ObjectRowCount(d), 2u);
    EXPECT_EQ(Codec::ObjectRowCount(StageMapData{}), 0u);
}

TEST(StageMapCodec, EncodeAndDecodeAreExactInverses) {
    // The fixed seed makes a failing round repeatable.
    std::mt19937 rng(1205);
    auto in = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };

    for (int i = 0; i < 2000; ++i) {
        // Ranges follow the width of each field: y has two digits, so 100 would spill into x,
        // while x leads the number and may be larger.
        const Cell c{in(0, 9999), in(0, 99)};
        EXPECT_EQ(Codec::DecodeCell(Codec::EncodeCell(c)), c);
        const int code = in(0, 999999);
        EXPECT_EQ(Codec::EncodeCell(Codec::DecodeCell(code)), code);

        // DecodeTile keeps digits it cannot name, so values far beyond the known kinds still come
        // back unchanged; repairing is left to DecodeStoredTile.
        const int tile = in(0, 99999);
        EXPECT_EQ(Codec::EncodeTile(Codec::DecodeTile(tile)), tile);
        const int section = in(0, 99);
        EXPECT_EQ(Codec::EncodeSection(Codec::DecodeSection(section)), section);
        EXPECT_EQ(Codec::EncodeMapSize(Codec::DecodeMapSize(section)), section);

        // The count is capped so that the packed number fits in 32 bits: 200000 * 10000 + 9999 is
        // 2000009999, below 2147483647.
        const Codec::KindEntry k{in(0, 200000), static_cast<EID>(in(0, 999)),
                                 static_cast<EColor>(in(0, 9))};
        EXPECT_EQ(Codec::DecodeKindEntry(Codec::EncodeKindEntry(k)), k);

        const Codec::ObjectRow row{in(0, 9999), in(0, 2000000), in(0, 99999)};
        EXPECT_EQ(Codec::EncodeObject(Codec::DecodeObject(row)), row);
        const Codec::Object o{{in(0, 99), in(0, 99)},
                              static_cast<EID>(in(0, 999)),
                              in(0, 99999),
                              in(0, 999),
                              in(0, 99)};
        EXPECT_EQ(Codec::DecodeObject(Codec::EncodeObject(o)), o);

        const Cell a{in(0, 26), in(0, 26)}, b{in(0, 26), in(0, 26)};
        EXPECT_EQ(Codec::TunnelPartner(Codec::DecodeObject(Codec::EncodeTunnelExit(a, b))), b);
        EXPECT_EQ(Codec::TunnelPartner(Codec::DecodeObject(Codec::EncodeTunnelEntrance(b, a))), a);

        const Codec::RailFields rail{in(0, 99), in(0, 1) == 1, in(0, 9999),
                                     static_cast<EOneWay>(in(1, 12))};
        const auto railRow = Codec::EncodeRail(a, rail);
        EXPECT_EQ(Codec::DecodeObject(railRow).kind, EID::RAIL);
        EXPECT_EQ(Codec::DecodeRail(Codec::DecodeObject(railRow)), rail);

        // The largest etc field is (9999 * 100 + 12) * 1000 + 52 = 999912052, which still fits in
        // an int.
        const Codec::RopeFields rope{in(0, 99), in(0, 9999), static_cast<EOneWay>(in(0, 12))};
        const auto ropeRow = Codec::EncodeRope(a, rope);
        EXPECT_EQ(Codec::DecodeObject(ropeRow).kind, EID::CONNECTION);
        EXPECT_EQ(Codec::DecodeObject(ropeRow).color, static_cast<int>(EColor::NONE));
        EXPECT_EQ(Codec::DecodeRope(Codec::DecodeObject(ropeRow)), rope);

        const bool left = in(0, 1) == 1;
        EXPECT_EQ(Codec::IsLeftWall(Codec::DecodeObject(Codec::EncodeBarricade(a, left))), left);
    }
}

}  // namespace game
