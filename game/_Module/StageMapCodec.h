#pragma once
// The packed decimal fields of the stage record. Decoding is plain integer arithmetic (v / n
// and v % n) and never fails; whether the numbers make sense is StageMapValidator's concern.
// Encoding is the exact inverse of decoding for the values that survive packing: every part
// non-negative, y < 100 in a cell code, kind < 1000 and hp < 100 in an object row, colour < 10
// and kind < 1000 in spawn and mission entries, rail removal flag 0 or 1, rope direction < 100.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "_Module/EColor.h"
#include "_Module/EDirection.h"
#include "_Module/EID.h"
#include "_Module/EOneWay.h"
#include "_Module/ETileKind.h"

namespace game {

class StageMapData;

class StageMapCodec {
  public:
    static constexpr std::int32_t kSectionCells = 9;  // a section is 9 x 9 cells
    static constexpr std::int32_t kEndMarker = -1;    // ends the object rows; "no mission"

    struct Cell {
        std::int32_t x = 0;  // column
        std::int32_t y = 0;  // row, 0 at the top
        bool operator==(const Cell&) const = default;
    };

    struct Size {
        std::int32_t width = 0;
        std::int32_t height = 0;
        bool operator==(const Size&) const = default;
    };

    struct Tile {
        ETileKind kind = ETileKind::NORMAL;
        EDirection drop = EDirection::UP;
        bool operator==(const Tile&) const = default;
    };

    // A spawn entry (amount = weight) or a mission entry (amount = count).
    struct KindEntry {
        std::int32_t amount = 0;
        EID kind = EID::NORMAL;
        EColor color = EColor::RED;
        bool operator==(const KindEntry&) const = default;
    };

    // One object row as stored in the three parallel arrays.
    struct ObjectRow {
        std::int32_t xy = 0;
        std::int32_t etcId = 0;
        std::int32_t colorHp = 0;
        bool operator==(const ObjectRow&) const = default;
    };

    // One object row, first level of decoding. color is an EColor for most kinds and the
    // rail's power for RAIL; hp is the rail kind for RAIL and the catalogue index for TABLET.
    struct Object {
        Cell cell;
        EID kind = EID::NORMAL;
        std::int32_t etc = 0;
        std::int32_t color = 0;
        std::int32_t hp = 0;
        bool operator==(const Object&) const = default;
    };

    struct RailFields {
        std::int32_t power = 0;
        bool isRemove = false;
        std::int32_t order = 0;
        EOneWay railKind = EOneWay::NONE;
        bool operator==(const RailFields&) const = default;
    };

    struct RopeFields {
        std::int32_t hp = 0;
        std::int32_t order = 0;
        EOneWay direction = EOneWay::NONE;
        bool operator==(const RopeFields&) const = default;
    };

    // Cell codes x * 100 + y.
    static Cell DecodeCell(std::int32_t code);
    static std::int32_t EncodeCell(Cell cell);

    // mapSize: sections across * 10 + sections down.
    static Size DecodeMapSize(std::int32_t mapSize);
    static std::int32_t EncodeMapSize(Size sections);
    static Size BoardCells(Size sections);  // 9 cells per section each way

    // multimapOrder entries sx * 10 + sy, and the left-top cell of a section.
    static Cell DecodeSection(std::int32_t code);
    static std::int32_t EncodeSection(Cell section);
    static Cell SectionLeftTop(Cell section);

    // tiles: drop direction * 10 + kind, at index y * columns + x.
    static Tile DecodeTile(std::int32_t value);
    // A stored value as the board reads it: a kind past LADDER or a negative value is a VOID
    // cell, a drop that is not UP, LEFT, RIGHT or DOWN falls DOWN; `valid` says whether the
    // value needed no such repair.
    struct CheckedTile {
        Tile tile;
        bool valid = true;
    };
    static CheckedTile DecodeStoredTile(std::int32_t value);
    static std::int32_t EncodeTile(Tile tile);
    static std::size_t TileIndex(Cell cell, std::int32_t columns);

    // basicBlocks and missions: amount * 10000 + kind * 10 + colour.
    static KindEntry DecodeKindEntry(std::int32_t value);
    static std::int32_t EncodeKindEntry(KindEntry entry);

    // Object rows: kind + etc * 1000, hp + colour * 100.
    static Object DecodeObject(ObjectRow row);
    static ObjectRow EncodeObject(const Object& object);

    // How many rows a reader takes: up to the shortest array, stopping at the first row in
    // which any of the three values is -1.
    static std::size_t ObjectRowCount(const StageMapData& data);
    static ObjectRow RowAt(const StageMapData& data, std::size_t i);  // i < ObjectRowCount
    static std::vector<Object> DecodeObjects(const StageMapData& data);

    // Tunnel ends: etc is the cell code of the other end. The writer stores the exit first
    // (colour-and-hp 601), then its entrance (1).
    static Cell TunnelPartner(const Object& tunnelEnd);
    static ObjectRow EncodeTunnelExit(Cell exit, Cell entrance);
    static ObjectRow EncodeTunnelEntrance(Cell entrance, Cell exit);

    // Rails: etc = order * 10 + isRemove, colour = power, hp = rail kind.
    static RailFields DecodeRail(const Object& rail);
    static ObjectRow EncodeRail(Cell cell, const RailFields& rail);

    // Rope pieces: etc = order * 100 + direction; the writer stores colour NONE.
    static RopeFields DecodeRope(const Object& rope);
    static ObjectRow EncodeRope(Cell cell, const RopeFields& rope);

    // Barricades: etc 0 is a wall on the top edge, any other value one on the left edge.
    static bool IsLeftWall(const Object& barricade);
    static ObjectRow EncodeBarricade(Cell cell, bool leftEdge);

    // Areas whose left-top cell is the stored cell: 2 x 2 for the big side kinds, 3 x 3 for a
    // gear; none for other kinds (a tablet's size comes from the tablet catalogue).
    static std::optional<Size> FixedAreaOf(EID kind);
    static Cell GearCore(Cell leftTop);
    static bool IsCounterClockwiseGear(const Object& gear);  // etc 1
    // A tablet's area: the catalogue size, swapped for the quarter turns (etc 1 and 2).
    static Size TabletArea(Size catalogueSize, std::int32_t turn);
};

}  // namespace game
