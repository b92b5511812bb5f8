/*
 * Translates between the packed decimal integers of stage data and small structs, with no state of
 * its own. Fields sit in fixed groups of decimal digits, so decoding is division and remainder,
 * and encoding is multiplication and addition. Object rows spread over three parallel columns and
 * are first split into generic fields, which the tunnel, rail, rope and barricade methods then
 * read in their own way. The encoders do not check ranges: a field too large for its digits spills
 * into its neighbour.
 */
#include "_Module/StageMapCodec.h"

#include <algorithm>

#include "_Module/StageMapData.h"

namespace game {

namespace {
constexpr std::int32_t kWallTopId = static_cast<std::int32_t>(EID::BARRICADE);
// The 1000 puts 1 in the etc field, which IsLeftWall reads back as a left wall.
constexpr std::int32_t kWallLeftId = 1000 + kWallTopId;
constexpr std::int32_t kNoColorHp = static_cast<std::int32_t>(EColor::NONE) * 100;  // 600
}  // namespace

// Code 305 is x 3, y 5. Two digits hold y, so it must stay within 0 to 99.
StageMapCodec::Cell StageMapCodec::DecodeCell(std::int32_t code) {
    return {code / 100, code % 100};
}

std::int32_t StageMapCodec::EncodeCell(Cell cell) {
    return cell.x * 100 + cell.y;
}

// A map size of 23 is 2 sections wide and 3 high; the height has only one digit.
StageMapCodec::Size StageMapCodec::DecodeMapSize(std::int32_t mapSize) {
    return {mapSize / 10, mapSize % 10};
}

std::int32_t StageMapCodec::EncodeMapSize(Size sections) {
    return sections.width * 10 + sections.height;
}

StageMapCodec::Size StageMapCodec::BoardCells(Size sections) {
    return {sections.width * kSectionCells, sections.height * kSectionCells};
}

StageMapCodec::Cell StageMapCodec::DecodeSection(std::int32_t code) {
    return {code / 10, code % 10};
}

std::int32_t StageMapCodec::EncodeSection(Cell section) {
    return section.x * 10 + section.y;
}

StageMapCodec::Cell StageMapCodec::SectionLeftTop(Cell section) {
    return {section.x * kSectionCells, section.y * kSectionCells};
}

// Value 21 is kind 1 with drop direction 2. Nothing is checked here; DecodeStoredTile does that.
StageMapCodec::Tile StageMapCodec::DecodeTile(std::int32_t value) {
    return {static_cast<ETileKind>(value % 10), static_cast<EDirection>(value / 10)};
}

// Repairs each half separately: a bad drop direction becomes DOWN while a good kind is kept, and
// valid reports that something was replaced.
StageMapCodec::CheckedTile StageMapCodec::DecodeStoredTile(std::int32_t value) {
    CheckedTile out;
    out.tile = DecodeTile(value);
    // The sign needs its own test, since -10 % 10 is 0 and would pass as a kind; likewise -5 / 10
    // is 0 and would pass as a drop.
    if (value < 0 || static_cast<int>(out.tile.kind) > static_cast<int>(ETileKind::LADDER)) {
        out.valid = false;
        out.tile.kind = ETileKind::VOID;
    }
    const int drop = static_cast<int>(out.tile.drop);
    if (value < 0 || drop < 0 || drop > 3) {
        out.valid = false;
        out.tile.drop = EDirection::DOWN;
    }
    return out;
}

std::int32_t StageMapCodec::EncodeTile(Tile tile) {
    return static_cast<std::int32_t>(tile.drop) * 10 + static_cast<std::int32_t>(tile.kind);
}

// Rows are stored one after another: with 9 columns, cell (2, 3) is 3 * 9 + 2 = 29.
std::size_t StageMapCodec::TileIndex(Cell cell, std::int32_t columns) {
    return static_cast<std::size_t>(cell.y) * static_cast<std::size_t>(columns) +
           static_cast<std::size_t>(cell.x);
}

// Value 120345 is amount 12, kind 34, colour 5.
StageMapCodec::KindEntry StageMapCodec::DecodeKindEntry(std::int32_t value) {
    return {value / 10000, static_cast<EID>((value % 10000) / 10), static_cast<EColor>(value % 10)};
}

std::int32_t StageMapCodec::EncodeKindEntry(KindEntry entry) {
    return entry.amount * 10000 + static_cast<std::int32_t>(entry.kind) * 10 +
           static_cast<std::int32_t>(entry.color);
}

// An etcId of 2007 is kind 7 with etc 2, and a colorHp of 302 is colour 3 with 2 hit points.
StageMapCodec::Object StageMapCodec::DecodeObject(ObjectRow row) {
    return {DecodeCell(row.xy), static_cast<EID>(row.etcId % 1000), row.etcId / 1000,
            row.colorHp / 100, row.colorHp % 100};
}

StageMapCodec::ObjectRow StageMapCodec::EncodeObject(const Object& object) {
    return {EncodeCell(object.cell), static_cast<std::int32_t>(object.kind) + object.etc * 1000,
            object.hp + object.color * 100};
}

std::size_t StageMapCodec::ObjectRowCount(const StageMapData& data) {
    // The shortest column sets the limit, so columns of unequal length are not read past their
    // end.
    const std::size_t n =
        std::min({data.object_XY.size(), data.object_EtcID.size(), data.object_ColorHp.size()});
    for (std::size_t i = 0; i < n; ++i) {
        // A marker in any one column ends the list, and rows after it are ignored.
        if (data.object_XY[i] == kEndMarker || data.object_EtcID[i] == kEndMarker ||
            data.object_ColorHp[i] == kEndMarker)
            return i;
    }
    return n;
}

StageMapCodec::ObjectRow StageMapCodec::RowAt(const StageMapData& data, std::size_t i) {
    return {data.object_XY.at(i), data.object_EtcID.at(i), data.object_ColorHp.at(i)};
}

std::vector<StageMapCodec::Object> StageMapCodec::DecodeObjects(const StageMapData& data) {
    const std::size_t n = ObjectRowCount(data);
    std::vector<Object> out;
    out.reserve(n);
    for (std::size_t i = 0; i < n; ++i) out.push_back(DecodeObject(RowAt(data, i)));
    return out;
}

// A tunnel end keeps its partner's packed cell in etc, so etc 305 points to (3, 5).
StageMapCodec::Cell StageMapCodec::TunnelPartner(const Object& tunnelEnd) {
    return DecodeCell(tunnelEnd.etc);
}

StageMapCodec::ObjectRow StageMapCodec::EncodeTunnelExit(Cell exit, Cell entrance) {
    return {EncodeCell(exit),
            EncodeCell(entrance) * 1000 + static_cast<std::int32_t>(EID::TUNNEL_EXIT),
            kNoColorHp + 1};
}

// The last field is plain 1, which decodes as colour 0, whereas the exit's 601 decodes as
// EColor::NONE.
StageMapCodec::ObjectRow StageMapCodec::EncodeTunnelEntrance(Cell entrance, Cell exit) {
    return {EncodeCell(entrance),
            EncodeCell(exit) * 1000 + static_cast<std::int32_t>(EID::TUNNEL_ENTRANCE), 1};
}

// Rails reuse the generic fields: colour carries the power and hp the rail kind. An etc of 21
// means order 2 with the remove flag set.
StageMapCodec::RailFields StageMapCodec::DecodeRail(const Object& rail) {
    return {rail.color, rail.etc % 10 == 1, rail.etc / 10, static_cast<EOneWay>(rail.hp)};
}

StageMapCodec::ObjectRow StageMapCodec::EncodeRail(Cell cell, const RailFields& rail) {
    return {
        EncodeCell(cell),
        ((rail.isRemove ? 1 : 0) + rail.order * 10) * 1000 + static_cast<std::int32_t>(EID::RAIL),
        static_cast<std::int32_t>(rail.railKind) + rail.power * 100};
}

// An etc of 302 is order 3, direction 2.
StageMapCodec::RopeFields StageMapCodec::DecodeRope(const Object& rope) {
    return {rope.hp, rope.etc / 100, static_cast<EOneWay>(rope.etc % 100)};
}

// Order is scaled by 100000 because it sits two digits above the direction inside etc, which
// itself starts at 1000.
StageMapCodec::ObjectRow StageMapCodec::EncodeRope(Cell cell, const RopeFields& rope) {
    return {EncodeCell(cell),
            rope.order * 100000 + static_cast<std::int32_t>(rope.direction) * 1000 +
                static_cast<std::int32_t>(EID::CONNECTION),
            rope.hp + kNoColorHp};
}

bool StageMapCodec::IsLeftWall(const Object& barricade) {
    return barricade.etc != 0;
}

StageMapCodec::ObjectRow StageMapCodec::EncodeBarricade(Cell cell, bool leftEdge) {
    return {EncodeCell(cell), leftEdge ? kWallLeftId : kWallTopId, kNoColorHp + 1};
}

// An empty result means the kind alone does not fix an area here.
std::optional<StageMapCodec::Size> StageMapCodec::FixedAreaOf(EID kind) {
    switch (kind) {
        case EID::BIG_SIDE:
        case EID::BIG_SIDE_COLOR:
        case EID::BIG_SIDE_DIRECTION:
            return Size{2, 2};
        case EID::GEAR:
            return Size{3, 3};
        default:
            return std::nullopt;
    }
}

// The middle of the gear's 3 by 3 area: left top (4, 4) gives (5, 5).
StageMapCodec::Cell StageMapCodec::GearCore(Cell leftTop) {
    return {leftTop.x + 1, leftTop.y + 1};
}

bool StageMapCodec::IsCounterClockwiseGear(const Object& gear) {
    return gear.etc == 1;
}

// Turns 1 and 2 swap the sides, so 1 by 2 becomes 2 by 1; other values keep the catalogue size.
StageMapCodec::Size StageMapCodec::TabletArea(Size catalogueSize, std::int32_t turn) {
    if (turn == 1 || turn == 2) return {catalogueSize.height, catalogueSize.width};
    return catalogueSize;
}

}  // namespace game
