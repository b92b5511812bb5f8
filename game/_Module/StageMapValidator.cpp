/*
 * Walks a stage record field by field and returns a message for the first rule it breaks, or
 * nothing when it breaks none. Check starts with mapSize, because the section range, the tile
 * count and the board given to CheckObjects all derive from it. Raw values are tested for a
 * negative sign and decoded by StageMapCodec, then the parts are compared with enum and board
 * limits. The order matters: the helpers that judge basicBlocks as a whole, and the per-cell flags
 * in CheckObjects, index by values that earlier checks have bounded.
 */
#include "_Module/StageMapValidator.h"

#include <spdlog/fmt/fmt.h>

#include <vector>

#include "_Module/EnumNames.h"
#include "_Module/StageMapCodec.h"
#include "_Module/StageMapData.h"

namespace game {

namespace {

using Codec = StageMapCodec;

// The messages below spell these limits out as 0-6, 4 and 3, so a change to one of the enums has
// to be carried into the texts as well.
constexpr std::int32_t kMaxColor = static_cast<std::int32_t>(EColor::NONE);
constexpr std::int32_t kMaxTileKind = static_cast<std::int32_t>(ETileKind::LADDER);
constexpr std::int32_t kMaxDropDirection = static_cast<std::int32_t>(EDirection::DOWN);

std::string KindName(EID kind) {
    const auto n = EnumNames::NameOf(kind);
    return n ? std::string(*n) : std::to_string(static_cast<std::int32_t>(kind));
}

// The board measured in cells, not sections. Contains must pass before a cell is turned into an
// index: on a board 9 wide, (9, 0) would give index 9, which belongs to cell (0, 1).
struct Board {
    Codec::Size cells;
    bool Contains(Codec::Cell c) const {
        return c.x >= 0 && c.y >= 0 && c.x < cells.width && c.y < cells.height;
    }
    std::string Describe() const { return fmt::format("{} x {} board", cells.width, cells.height); }
};

// A spawn or mission entry: kind and colour must be members.
std::optional<std::string> CheckKindEntry(const char* field, std::size_t i, std::int32_t v) {
    // Callers that accept -1 as a marker must skip it before this call. For a valid entry such as
    // 50013, the amount is 5 and the remaining 0013 splits into kind 1 and colour 3.
    if (v < 0) return fmt::format("{}[{}] = {}: negative entry", field, i, v);
    const auto e = Codec::DecodeKindEntry(v);
    if (!EnumNames::IsMember<EID>(static_cast<std::int32_t>(e.kind)))
        return fmt::format("{}[{}] = {}: kind {} is not a piece kind", field, i, v,
                           static_cast<std::int32_t>(e.kind));
    // The colour is a single decimal digit, so this catches 7, 8 and 9. NormalColourCount relies
    // on it when it indexes by colour.
    if (static_cast<std::int32_t>(e.color) > kMaxColor)
        return fmt::format("{}[{}] = {}: colour {} is outside 0-6", field, i, v,
                           static_cast<std::int32_t>(e.color));
    return std::nullopt;
}

// A list longer than the board can use: "<field>: <n> entries; <limit>".
std::optional<std::string> CheckLength(const char* field, std::size_t size, std::size_t most,
                                       const std::string& limit) {
    if (size <= most) return std::nullopt;
    return fmt::format("{}: {} entries; {}", field, size, limit);
}

// Every NORMAL piece the fill makes takes one of these colours.
std::size_t NormalColourCount(const std::vector<std::int32_t>& basicBlocks) {
    // One flag per colour from 0 to kMaxColor. The entries must have passed CheckKindEntry, or
    // seen[c] could be read past its end.
    std::vector<bool> seen(static_cast<std::size_t>(kMaxColor) + 1);
    std::size_t n = 0;
    for (const auto v : basicBlocks) {
        const auto e = Codec::DecodeKindEntry(v);
        const auto c = static_cast<std::size_t>(e.color);
        // A colour listed twice counts once.
        if (e.kind != EID::NORMAL || seen[c]) continue;
        seen[c] = true;
        ++n;
    }
    return n;
}

// The fill redraws until it gets a NORMAL block; the draw is weighted with r in [0, total]
// and takes the first entry whose running sum reaches r.
bool SpawnCanGiveNormal(const std::vector<std::int32_t>& basicBlocks) {
    // Amounts are not negative once CheckKindEntry has passed, so the sum is zero only when every
    // weight is zero.
    std::int64_t total = 0;
    bool positiveNormal = false;
    for (const auto v : basicBlocks) {
        const auto e = Codec::DecodeKindEntry(v);
        total += e.amount;
        if (e.kind == EID::NORMAL && e.amount > 0) positiveNormal = true;
    }
    if (basicBlocks.empty()) return false;
    // With all weights zero r can only be 0, which the first running sum already reaches. The draw
    // then takes the front entry each time, so that one has to be NORMAL.
    if (total == 0) return Codec::DecodeKindEntry(basicBlocks.front()).kind == EID::NORMAL;
    return positiveNormal;
}

// Kinds whose stored colour is not used as a colour.
bool ColorIsRead(EID kind) {
    switch (kind) {
        case EID::BLANK:
        case EID::SPECIAL_TILE:
        case EID::TARGET_RELIC:
        case EID::BARRICADE:
        case EID::TUNNEL_ENTRANCE:
        case EID::TUNNEL_EXIT:
        case EID::RAIL:  // the hundreds are the rail's power
        case EID::DROP_RELIC1:
        case EID::DROP_RELIC2:
        case EID::DROP_RELIC3:
            return false;
        // A kind that is not listed above gets its colour checked, so a new kind that stores
        // something else in the hundreds has to be added to the list.
        default:
            return true;
    }
}

// Goes through the rows once, in stored order, and stops at the first bad one. Each row is tested
// for sign, then cell, kind and colour, and last for the rules of its own kind, which can
// therefore rely on o.cell being on the board.
std::optional<std::string> CheckObjects(const StageMapData& d, const Board& board) {
    // Rows from the first -1 onward are not counted, as readers do not take them. The negative
    // tests in the loop therefore only meet values below -1.
    const std::size_t n = Codec::ObjectRowCount(d);
    const auto cellCount =
        static_cast<std::size_t>(board.cells.width) * static_cast<std::size_t>(board.cells.height);
    // One piece per layer and a second wall: more rows than that cannot all be on the board.
    const std::size_t perCell = EnumNames::Entries<EDepth>().size() + 1;
    if (auto e = CheckLength("object_XY", n, cellCount * perCell,
                             fmt::format("the {} holds at most {} pieces ({} per cell)",
                                         board.Describe(), cellCount * perCell, perCell)))
        return e;
    // Flags per cell, indexed like tiles, that remember what earlier rows have claimed. The two
    // wall edges are kept apart, so one cell may have a top wall and a left wall, but not two of
    // the same.
    std::vector<bool> topWall(cellCount), leftWall(cellCount), bigArea(cellCount);
    const auto at = [&](Codec::Cell c) { return Codec::TileIndex(c, board.cells.width); };

    for (std::size_t i = 0; i < n; ++i) {
        const auto row = Codec::RowAt(d, i);
        if (row.xy < 0) return fmt::format("object_XY[{}] = {}: negative entry", i, row.xy);
        if (row.etcId < 0)
            return fmt::format("object_EtcID[{}] = {}: negative entry", i, row.etcId);
        if (row.colorHp < 0)
            return fmt::format("object_ColorHp[{}] = {}: negative entry", i, row.colorHp);

        const auto o = Codec::DecodeObject(row);
        // For example, 905 decodes to column 9, row 5, which is off a board 9 cells wide.
        if (!board.Contains(o.cell))
            return fmt::format("object_XY[{}] = {}: cell ({}, {}) is outside the {}", i, row.xy,
                               o.cell.x, o.cell.y, board.Describe());
        if (!EnumNames::IsMember<EID>(static_cast<std::int32_t>(o.kind)))
            return fmt::format("object_EtcID[{}] = {}: kind {} is not a piece kind", i, row.etcId,
                               static_cast<std::int32_t>(o.kind));
        if (ColorIsRead(o.kind) && o.color > kMaxColor)
            return fmt::format("object_ColorHp[{}] = {}: colour {} of {} is outside 0-6", i,
                               row.colorHp, o.color, KindName(o.kind));

        switch (o.kind) {
            case EID::TUNNEL_ENTRANCE:
            case EID::TUNNEL_EXIT: {
                // The partner cell sits in the thousands of the row's etcId: with etc 305 it is
                // column 3, row 5.
                const auto p = Codec::TunnelPartner(o);
                if (!board.Contains(p))
                    return fmt::format(
                        "object_EtcID[{}] = {}: tunnel partner ({}, {}) is outside the {}", i,
                        row.etcId, p.x, p.y, board.Describe());
                break;
            }
            case EID::RAIL: {
                const auto r = Codec::DecodeRail(o);
                const auto k = static_cast<std::int32_t>(r.railKind);
                // The rail kind is the last two digits of colorHp, so 205 means power 2 and kind
                // 5. Zero is refused here, although a rope may have direction 0.
                if (k < 1 || k > 12)
                    return fmt::format("object_ColorHp[{}] = {}: rail kind {} is not 1 to 12", i,
                                       row.colorHp, k);
                break;
            }
            case EID::CONNECTION: {
                // With etc 307 the rope's order is 3 and its direction is 7.
                const auto r = Codec::DecodeRope(o);
                const auto dir = static_cast<std::int32_t>(r.direction);
                if (!EnumNames::IsMember<EOneWay>(dir))
                    return fmt::format("object_EtcID[{}] = {}: rope direction {} is not 0 to 12", i,
                                       row.etcId, dir);
                break;
            }
            case EID::BARRICADE: {
                auto& walls = Codec::IsLeftWall(o) ? leftWall : topWall;
                if (walls[at(o.cell)])
                    return fmt::format(
                        "object_EtcID[{}] = {}: a second {} wall on cell ({}, {})", i, row.etcId,
                        Codec::IsLeftWall(o) ? "left-edge" : "top-edge", o.cell.x, o.cell.y);
                walls[at(o.cell)] = true;
                break;
            }
            default: {
                const auto area = Codec::FixedAreaOf(o.kind);
                if (!area) break;
                // The last cell the area covers, hence the -1: a 3 x 3 gear at column 6 ends at
                // column 8 and fits a board 9 wide, while one at column 7 ends at 9 and does not.
                // The left-top cell is already known to be inside, so testing this opposite corner
                // covers the whole rectangle.
                const Codec::Cell far{o.cell.x + area->width - 1, o.cell.y + area->height - 1};
                if (!board.Contains(far))
                    return fmt::format(
                        "object_XY[{}] = {}: the {} x {} area of {} at ({}, {}) leaves the {}", i,
                        row.xy, area->width, area->height, KindName(o.kind), o.cell.x, o.cell.y,
                        board.Describe());
                for (std::int32_t dx = 0; dx < area->width; ++dx) {
                    for (std::int32_t dy = 0; dy < area->height; ++dy) {
                        const Codec::Cell c{o.cell.x + dx, o.cell.y + dy};
                        // Testing and marking can share one loop because an overlap refuses the
                        // whole record, so marks left half done do not matter. Two 2 x 2 areas at
                        // (0, 0) and (1, 1) clash on cell (1, 1).
                        if (bigArea[at(c)])
                            return fmt::format(
                                "object_XY[{}] = {}: {} at ({}, {}) overlaps another big object on "
                                "cell ({}, {})",
                                i, row.xy, KindName(o.kind), o.cell.x, o.cell.y, c.x, c.y);
                        bigArea[at(c)] = true;
                    }
                }
                break;
            }
        }
    }
    return std::nullopt;
}

}  // namespace

// Colours count from 0, so there are kMaxColor + 1 of them for each kind.
std::size_t StageMapValidator::MaxKindEntries() {
    return EnumNames::Entries<EID>().size() * (static_cast<std::size_t>(kMaxColor) + 1);
}

std::optional<std::string> StageMapValidator::Check(const StageMapData& d) {
    const auto sections = Codec::DecodeMapSize(d.mapSize);
    // Height is the last digit and cannot exceed 9, so only width needs an upper limit. A mapSize
    // of 23 means 2 across and 3 down; 20 fails for having no rows of sections, 100 for being 10
    // across.
    if (d.mapSize < 0 || sections.width < 1 || sections.width > kMaxSections || sections.height < 1)
        return fmt::format("mapSize = {}: needs 1 to {} sections across and down", d.mapSize,
                           kMaxSections);
    const Board board{Codec::BoardCells(sections)};

    if (d.multimapOrder.empty()) return std::string("multimapOrder: empty; no section to play");
    for (std::size_t i = 0; i < d.multimapOrder.size(); ++i) {
        const auto v = d.multimapOrder[i];
        const auto s = Codec::DecodeSection(v);
        // Sections count from 0: in mapSize 23, code 12 is the last section (1, 2), and 13 is
        // refused because its row would be 3.
        if (v < 0 || s.x >= sections.width || s.y >= sections.height)
            return fmt::format("multimapOrder[{}] = {}: no such section in mapSize {}", i, v,
                               d.mapSize);
    }
    const auto sectionCount = static_cast<std::size_t>(sections.width * sections.height);
    if (auto e = CheckLength("multimapOrder", d.multimapOrder.size(), sectionCount,
                             fmt::format("mapSize {} has {} section{}", d.mapSize, sectionCount,
                                         sectionCount == 1 ? "" : "s")))
        return e;

    // For mapSize 23 the board is 18 x 27 cells, so exactly 486 tiles are needed.
    const auto expected =
        static_cast<std::size_t>(board.cells.width) * static_cast<std::size_t>(board.cells.height);
    if (d.tiles.size() != expected)
        return fmt::format("tiles: {} entries, mapSize {} needs {}", d.tiles.size(), d.mapSize,
                           expected);
    for (std::size_t i = 0; i < d.tiles.size(); ++i) {
        const auto v = d.tiles[i];
        if (v < 0) return fmt::format("tiles[{}] = {}: negative entry", i, v);
        // DecodeTile is used rather than DecodeStoredTile, which would repair a bad value and hide
        // it from these tests. The highest value accepted is 34, drop 3 and kind 4; 35 fails on
        // its kind and 40 on its drop.
        const auto t = Codec::DecodeTile(v);
        if (static_cast<std::int32_t>(t.kind) > kMaxTileKind)
            return fmt::format("tiles[{}] = {}: cell kind {} is above 4", i, v,
                               static_cast<std::int32_t>(t.kind));
        if (static_cast<std::int32_t>(t.drop) > kMaxDropDirection)
            return fmt::format("tiles[{}] = {}: drop direction {} is above 3", i, v,
                               static_cast<std::int32_t>(t.drop));
    }

    if (d.moveCount < 1 || d.moveCount > kMaxMoveCount)
        return fmt::format("moveCount = {}: the move budget must be 1 to {}", d.moveCount,
                           kMaxMoveCount);

    if (auto e = CheckLength("basicBlocks", d.basicBlocks.size(), MaxKindEntries(),
                             fmt::format("a board can spawn at most {} distinct pieces",
                                         MaxKindEntries())))
        return e;
    for (std::size_t i = 0; i < d.basicBlocks.size(); ++i)
        if (auto e = CheckKindEntry("basicBlocks", i, d.basicBlocks[i])) return e;
    // The two checks on the list as a whole come after the loop, since both need entries whose
    // kind, colour and sign are already known to be good.
    if (!SpawnCanGiveNormal(d.basicBlocks))
        return std::string("basicBlocks: no NORMAL entry the spawn draw can pick");
    if (const auto colours = NormalColourCount(d.basicBlocks); colours < kMinNormalColours)
        return fmt::format("basicBlocks: NORMAL pieces in {} colour{}; a board needs at least {} "
                           "to come to rest",
                           colours, colours == 1 ? "" : "s", kMinNormalColours);

    if (auto e = CheckLength("missions", d.missions.size(), MaxKindEntries(),
                             fmt::format("a board can ask for at most {} distinct pieces",
                                         MaxKindEntries())))
        return e;
    for (std::size_t i = 0; i < d.missions.size(); ++i) {
        // The marker is skipped, not taken as the end of the list, so entries after a -1 are still
        // checked.
        if (d.missions[i] == Codec::kEndMarker) continue;
        if (auto e = CheckKindEntry("missions", i, d.missions[i])) return e;
    }

    return CheckObjects(d, board);
}

}  // namespace game
