// The shipped block data table: each kind's layer and flags as the game's rules need them.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "_Module/DataContainer.h"
#include "_Module/EnumNames.h"

namespace game {

namespace {

// Loads the table on the first call and shares that one read-only copy among the tests, so a check
// cannot alter what a later one sees.
const DataContainer& Shipped() {
    static const std::unique_ptr<DataContainer> data = [] {
        auto d = std::make_unique<DataContainer>();
        d->InitData();
        return d;
    }();
    return *data;
}

// A missing row records a failure and yields a default row, so the caller's loop carries on to the
// remaining kinds instead of dereferencing null. The fallback is static because the function
// returns a reference.
const BlockProperty& Row(EID id) {
    static const BlockProperty none{};
    const BlockProperty* p = Shipped().GetObstacleDataOrNULL(id);
    EXPECT_NE(p, nullptr) << "no row for " << *EnumNames::NameOf(id);
    return p ? *p : none;
}

// The name lookup is dereferenced unchecked, so the id must be one that EnumNames knows.
std::string Name(EID id) { return std::string(*EnumNames::NameOf(id)); }

}  // namespace

TEST(BlockData, NormalBlocksSpecialsAndBoardMarkersHaveNoRow) {
    // These fifteen kinds are the same ones the switch in the next test skips. A kind that gains
    // or loses a row has to change in both lists.
    for (const EID id : {EID::NONE, EID::NORMAL, EID::HORIZONTAL, EID::VERTICAL, EID::RHOMBUS, EID::X,
                         EID::COLOR_BOMB, EID::FISH, EID::BOOSTER_GREATBOMB, EID::BOOSTER_ASTERISK,
                         EID::BLANK, EID::BARRICADE, EID::TUNNEL_ENTRANCE, EID::TUNNEL_EXIT, EID::RAIL})
        EXPECT_EQ(Shipped().GetObstacleDataOrNULL(id), nullptr) << Name(id);
}

TEST(BlockData, EveryPieceTheBoardMakesAsAnObstacleHasARow) {
    // Walking the enum's names instead of a fixed list means a newly named kind fails here until
    // it gets a row or joins the exceptions.
    for (const auto& e : EnumNames::Entries<EID>()) {
        switch (e.value) {
            case EID::NONE: case EID::NORMAL: case EID::HORIZONTAL: case EID::VERTICAL:
            case EID::RHOMBUS: case EID::X: case EID::COLOR_BOMB: case EID::FISH:
            case EID::BOOSTER_GREATBOMB: case EID::BOOSTER_ASTERISK: case EID::BLANK:
            case EID::BARRICADE: case EID::TUNNEL_ENTRANCE: case EID::TUNNEL_EXIT: case EID::RAIL:
                continue;
            default:
                EXPECT_NE(Shipped().GetObstacleDataOrNULL(e.value), nullptr) << e.name;
        }
    }
}

TEST(BlockData, SpawnedColouredKindsBehaveAsBlocks) {
    for (const EID id : {EID::GLASS_COLOR, EID::TIMEBOMB_ICE, EID::TIMEBOMB_LAVA, EID::GIFTBOX,
                         EID::CHAMELEON}) {
        const auto& p = Row(id);
        EXPECT_EQ(p.depth, EDepth::NORMAL) << Name(id);
        // Swap and Drop concern the piece itself, the Another flags the block sharing its cell.
        // All four must be set.
        EXPECT_TRUE(p.moveProperty.Swap && p.moveProperty.Drop && p.moveProperty.AnotherDrop &&
                    p.moveProperty.AnotherSwap)
            << Name(id);
        EXPECT_TRUE(p.popProperty.ColorPop && p.popProperty.BombPop && p.popProperty.Break) << Name(id);
    }
}

TEST(BlockData, FixedObstaclesNeverJoinAMatchOrMove) {
    for (const EID id : {EID::BOX, EID::OAK, EID::BOX_COLOR, EID::LAVA, EID::BIG_SIDE,
                         EID::BIG_SIDE_COLOR, EID::BIG_SIDE_DIRECTION, EID::ACTINIARIA, EID::CLAM,
                         EID::METAL_BOX, EID::TURN_BOX, EID::FIZZ, EID::DOUBLE, EID::CONNECTION,
                         EID::CREATOR_LAVA, EID::CREATOR_BOMB, EID::METAL_OAK, EID::FACTION,
                         EID::COIN_BOX, EID::GEAR_CORE, EID::SHIELD}) {
        const auto& p = Row(id);
        EXPECT_EQ(p.depth, EDepth::NORMAL) << Name(id);
        EXPECT_FALSE(p.moveProperty.Swap) << Name(id);
        // Not pop-able, so a piece stored with a colour is never part of a group.
        EXPECT_FALSE(p.popProperty.ColorPop || p.popProperty.AnotherPop) << Name(id);
        // One comparison covers both cases: Drop must be true for SHIELD and false for the other
        // twenty kinds.
        EXPECT_EQ(p.moveProperty.Drop, id == EID::SHIELD) << Name(id);
    }
    EXPECT_TRUE(Row(EID::SHIELD).popProperty.AntiBomb);
    EXPECT_TRUE(Row(EID::SHIELD).moveProperty.AnotherDrop) << "a shield from a spawn cell falls";
    // The two flags are checked as a pair: with SidePop also on, the colour-specific flag would no
    // longer set this box apart.
    EXPECT_TRUE(Row(EID::BOX_COLOR).popProperty.SideColorPop);
    EXPECT_FALSE(Row(EID::BOX_COLOR).popProperty.SidePop);
}

TEST(BlockData, PiecesThatMustOutliveTheirHitsCannotBreak) {
    // The list mixes layers, JAM being a floor and COIN_BOX a normal piece, so only the pop flags
    // are compared and not the depth.
    for (const EID id : {EID::FACTION, EID::ACTINIARIA, EID::COIN_BOX, EID::CREATOR_LAVA,
                         EID::CREATOR_BOMB, EID::JAM, EID::GEAR, EID::GEAR_CORE, EID::TABLET,
                         EID::DROP_RELIC1, EID::DROP_RELIC2, EID::DROP_RELIC3}) {
        EXPECT_FALSE(Row(id).popProperty.Break) << Name(id);
        EXPECT_FALSE(Row(id).popProperty.SideBombPop) << Name(id);
    }
}

TEST(BlockData, FloorsLieUnderBlocksAndBreakOnlyWhereTheyShould) {
    for (const EID id : {EID::GOLD, EID::TABLET_FLOOR, EID::JAM}) {
        const auto& p = Row(id);
        EXPECT_EQ(p.depth, EDepth::FLOOR) << Name(id);
        EXPECT_TRUE(p.moveProperty.AnotherDrop && p.moveProperty.AnotherSwap &&
                    p.popProperty.AnotherPop)
            << Name(id);
        // A floor's hit arrives as blast damage and reaches only a breakable floor.
        const bool breaks = id != EID::JAM;
        EXPECT_EQ(p.popProperty.Break, breaks) << Name(id);
        EXPECT_EQ(p.popProperty.BombPop, breaks) << Name(id);
    }
    // This reads EDepth's numeric order as stacking order, with the larger value on top.
    // Reordering the enum would change what the line proves.
    EXPECT_LT(static_cast<int>(Row(EID::TABLET).depth), static_cast<int>(Row(EID::TABLET_FLOOR).depth))
        << "sand lies over the tablet";
}

TEST(BlockData, CoversHoldTheBlockUnderThem) {
    for (const EID id : {EID::ICE, EID::JAIL, EID::BANDAGE, EID::RELIC_IN_INVISIBLE_BOX,
                         EID::INVISIBLE_BOX}) {
        const auto& p = Row(id);
        EXPECT_EQ(p.depth, EDepth::TOP) << Name(id);
        // Either flag alone would let the covered block leave its cell while the cover is still
        // there, so both must be off.
        EXPECT_FALSE(p.moveProperty.AnotherDrop || p.moveProperty.AnotherSwap) << Name(id);
        EXPECT_TRUE(p.popProperty.BombPop && p.popProperty.Break) << Name(id);
        // JAIL is the exception: the block beneath it can still be matched, while the other four
        // covers keep theirs out of matches.
        EXPECT_EQ(p.popProperty.AnotherPop, id == EID::JAIL) << Name(id);
    }
    EXPECT_TRUE(Row(EID::JAIL).popProperty.ColorPop) << "the jailed block's match is handed to the jail";
}

TEST(BlockData, RelicsFallAndAreNeverMatched) {
    for (const EID id : {EID::DROP_RELIC1, EID::DROP_RELIC2, EID::DROP_RELIC3}) {
        const auto& p = Row(id);
        EXPECT_EQ(p.depth, EDepth::NORMAL) << Name(id);
        EXPECT_TRUE(p.moveProperty.Drop && p.moveProperty.AnotherDrop) << Name(id);
        // BombPop is off as well, so a blast does not remove a relic that still has to fall.
        EXPECT_FALSE(p.popProperty.ColorPop || p.popProperty.AnotherPop || p.popProperty.BombPop)
            << Name(id);
    }
}

TEST(BlockData, GearsLeaveTheirRingsLayersToBlocksAndFloors) {
    // The gear's exact layer is left open. It only has to differ from these three, since a cell
    // takes one piece per layer and the gear's cells must still have room for a block, a cover and
    // a floor.
    const EDepth gear = Row(EID::GEAR).depth;
    EXPECT_NE(gear, EDepth::NORMAL);
    EXPECT_NE(gear, EDepth::TOP);
    EXPECT_NE(gear, EDepth::FLOOR);
    const EDepth core = Row(EID::GEAR_CORE).depth;
    EXPECT_TRUE(core == EDepth::NORMAL || core == EDepth::TOP) << "only then is its collider on";
    // A cover on either of those layers would be carried along with the pieces the rail moves
    // instead of staying in place.
    EXPECT_NE(Row(EID::RAIL_COVER).depth, EDepth::NORMAL) << "rails move NORMAL and TOP pieces";
    EXPECT_NE(Row(EID::RAIL_COVER).depth, EDepth::TOP);
}

}  // namespace game
