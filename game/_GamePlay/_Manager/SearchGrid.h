#pragma once
// What the match and hint searches ask of the cells, read in one pass over the cells of the
// shown window (or of the whole board) before a search starts: each cell's stack is walked
// once instead of once per question. The answers are those of GameTile's own tests
// (IsPopAble, IsSwapAble, IsDropAble, IsDroppedAble, GetBlockOrNULL); nothing on the board may
// change while a grid is in use.
//
// Cells are indexed row by row with one empty column after each row, so that a step left or
// right off the area lands on an empty entry. Neighbours are taken from the grid: the board
// links every cell to the cells beside it on the grid (BoardBuilder::ConnectTile).
//
// For the window the grid also keeps one bit mask per colour of the blocks that stand (see
// Standing), bit i for cell i, so that a search can rule out whole directions at once.
//
// What a place of the grid says whatever its pieces do (its cell, the cell its falls go to,
// the wall on the way) is worked out from the board's shape and kept while that shape stands:
// Layout holds what it was read from. A cell's stack is read again only when its change stamp
// has moved (see Read).
//
// For the match search's flood the grid also keeps one byte per entry (Kind), with a border of
// entries around the area so that a straight step from any entry of the area reads one, and
// for each entry the straight sides on which a step leaves the grid to a cell the search may
// still use (Leaves).

#include <array>
#include <cstdint>
#include <vector>

#include "_GamePlay/GameTile.h"
#include "_Module/EColor.h"
#include "_Module/EDirection.h"
#include "_Module/EID.h"
#include "_Module/Vector2Int.h"

namespace game {

class GameBlock;
class TileManager;

class SearchGrid {
public:
    __extension__ using Mask = unsigned __int128;
    static constexpr int kMaskBits = 128;
    static constexpr int kColours = 7;  // EColor RED .. NONE

    struct Cell {
        GameTile* tile = nullptr;  // null: no cell of the area here
        GameBlock* normal = nullptr;  // the first NORMAL-layer block
        GameBlock* top = nullptr;     // the first TOP-layer block
        GameBlock* floor = nullptr;   // the first FLOOR-layer block
        bool popAble = false;         // IsPopAble
        bool usable = false;          // pop-able, and in the window unless the whole board is read
        bool swapAble = false;        // IsSwapAble(NONE)
        bool swapSides = false;       // IsSwapAble(d) before the barricade of side d is asked
        bool droppedAble = false;     // IsDroppedAble
        bool lets = false;            // the stack lets its NORMAL-layer block go (before the target)
        bool handsOn = false;         // IsDropAble(DropDirection())
        bool normalFalls = false;     // handsOn and normal->IsDropAble(): the block is about to fall
        bool plain = false;           // normal is neither in a combination (IsCombine) nor a COLOR_BOMB
        bool own = false;             // normal's cell field names this cell
        std::uint8_t kind = 0x80;     // Kinds() as the stack alone tells it (kNone, kSlow or a colour)
        std::int8_t willFall = -1;    // normal->IsDropAbleMaybe(), asked once; -1 not yet
        EColor colour = EColor::NONE;  // normal's colour
    };

    // masksSwaps: the window's reads also keep SwapSides, Swappers and Specials, which the hint
    // search asks and the match search does not.
    explicit SearchGrid(bool masksSwaps = false) : masksSwaps_(masksSwaps) {}
    bool MasksSwaps() const { return masksSwaps_; }

    // Reads the 9 x 9 window of the board (wholeBoard: every cell of the board).
    void Read(const TileManager& board, bool wholeBoard);
    // No cell at all: every question goes to the cells themselves.
    void Clear();
    // The facts of a cell that lies outside the area, asked of the cell itself.
    static Cell Learn(GameTile* cell, const TileManager* board, bool wholeBoard);

    // The entry of the cell, or -1 when the cell is not the area's own cell at its place.
    int IndexOf(const GameTile* cell) const {
        const int i = Locate(cell);
        return i >= 0 ? i : -1;
    }
    // As IndexOf, but kOffArea when the cell's place lies outside the area. Read for the window,
    // the area is the window: its cells are exactly those the board's IsPreViewTile holds.
    static constexpr int kOffArea = -2;
    int Locate(const GameTile* cell) const {
        if (!cell) return -1;
        const Vector2Int m = cell->Matrix();
        const int x = m.x - origin_.x, y = m.y - origin_.y;
        if (x < 0 || y < 0 || x >= columns_ || y >= rows_) return kOffArea;
        const int i = y * stride_ + x;
        return cells_[static_cast<std::size_t>(i)].tile == cell ? i : -1;
    }
    // The neighbour entry along d (any of the eight directions), -1 when there is none.
    int Step(int i, EDirection d) const {
        if (i < 0 || static_cast<unsigned>(d) >= steps_.size()) return -1;
        const int j = i + steps_[static_cast<std::size_t>(d)];
        return j >= 0 && j < size_ && cells_[static_cast<std::size_t>(j)].tile ? j : -1;
    }
    // The entry steps of the straight directions in kStraightDirections' order: Step(i, d) is
    // i plus its step when that entry holds a cell (Holds).
    std::array<int, 4> StraightSteps() const {
        const auto at = [this](EDirection d) { return steps_[static_cast<std::size_t>(d)]; };
        return {at(kStraightDirections[0]), at(kStraightDirections[1]), at(kStraightDirections[2]),
                at(kStraightDirections[3])};
    }
    bool Holds(int j) const {
        return static_cast<unsigned>(j) < static_cast<unsigned>(size_) && cells_[static_cast<std::size_t>(j)].tile;
    }
    Cell& operator[](int i) { return cells_[static_cast<std::size_t>(i)]; }
    // Entry 0, so that a search may index the entries from a pointer of its own.
    Cell* Entries() { return cells_.data(); }
    const Cell& operator[](int i) const { return cells_[static_cast<std::size_t>(i)]; }
    int Size() const { return size_; }
    // Entries from one row to the next, and the board place of entry 0.
    int Stride() const { return stride_; }
    Vector2Int Origin() const { return origin_; }

    // IsSwapAble(d) of the cell at i, d one of the straight directions.
    bool SwapAble(int i, EDirection d) const;
    // The NORMAL-layer block when the cell is pop-able and the block is not about to fall.
    GameBlock* Standing(int i) const {
        if (i < 0) return nullptr;
        const Cell& c = cells_[static_cast<std::size_t>(i)];
        return c.normal && c.popAble && !c.normalFalls ? c.normal : nullptr;
    }
    // Window only: bit i is set when Standing(i) has the colour. False when some standing block
    // has a colour outside EColor, so that the masks cannot be trusted.
    bool HasMasks() const { return hasMasks_; }
    const std::array<Mask, kColours>& Masks() const { return masks_; }
    // Window only (with HasMasks): bit i is set when the block of cell i is about to fall
    // (normalFalls).
    Mask Falls() const { return falls_; }
    // Window only, with MasksSwaps: bit i is set when the stack of cell i lets a swap toward a
    // side before its walls are asked (swapSides), when its NORMAL-layer block swaps (swapAble),
    // and when that block swaps and is a special (IsSpecial).
    Mask SwapSides() const { return swapSides_; }
    Mask Swappers() const { return swappers_; }
    Mask Specials() const { return specials_; }
    // The kinds a combination starts from: the line bombs, rhombus, X, colour bomb and fish.
    static bool IsSpecial(EID id) { return id >= EID::HORIZONTAL && id <= EID::FISH; }
    static Mask Bit(int i) { return Mask{1} << i; }
    // Bit i is set when a straight neighbour of cell i holds a standing block of the colour.
    Mask Beside(EColor colour) const {
        const auto c = static_cast<std::size_t>(colour);
        return c < beside_.size() ? beside_[c] : ~Mask{0};
    }
    // Shifts a mask so that bit i tells whether bit Step(i, d) was set (d straight).
    Mask Toward(Mask m, EDirection d) const {
        switch (d) {
            case EDirection::UP: return m << stride_;
            case EDirection::LEFT: return m << 1;
            case EDirection::RIGHT: return m >> 1;
            case EDirection::DOWN: return m >> stride_;
            default: return 0;
        }
    }
    // Has(Beside(colour), i), for i from 0 on.
    bool HasBeside(EColor colour, int i) const {
        const auto c = static_cast<std::size_t>(colour);
        if (c >= beside_.size() || i >= kMaskBits) return true;
        const Mask m = beside_[c];
        const auto word = static_cast<std::uint64_t>(i < 64 ? m : m >> 64);
        return ((word >> (i & 63)) & 1u) != 0;
    }
    // A cell past the mask's width (a whole board larger than the window) reads as set: the
    // masks only rule cells out, and the full test still follows for every cell they keep.
    static bool Has(Mask m, int i) {
        if (i < 0) return false;
        if (i >= kMaskBits) return true;
        return ((m >> i) & 1u) != 0;
    }

    // What a flood finds at an entry, in one byte:
    //   below kSlow: the colour of a block a flood of that colour takes in, unless it is marked:
    //       the cell is usable, and its NORMAL-layer block plain, not about to fall, in this cell
    //       (own) and of a colour below kSlow;
    //   kNone: a flood takes nothing here and goes on (not usable, no block, or a block in a
    //       combination or a colour bomb that is not about to fall);
    //   kSlow: the cell's facts must be asked in full (a block about to fall, one whose cell
    //       field names another cell, a colour from kSlow on);
    //   kOff: no cell of the area here (the border included): the step takes the cell's link.
    static constexpr std::uint8_t kSlow = 0x40, kOff = 0x41, kNone = 0x80;
    // Kinds()[j] for j from one row and one entry before the area to as far after it.
    const std::uint8_t* Kinds() const { return kinds_.data() + pad_; }
    // Bit k: the step from entry i along kStraightDirections[k] leaves the grid (lands on kOff),
    // and cell i's link on that side leads to a cell the search may use: one in the window
    // unless the whole board was read. Where the bit is clear such a step finds nothing.
    std::uint8_t Leaves(int i) const { return leaves_[static_cast<std::size_t>(i)]; }

private:
    // How a cell's block leaves it: whenever its stack lets it (no drop direction), into its
    // tunnel's exit, or along its drop direction past ladders.
    enum class Way : std::uint8_t { Free, Exit, Drop };
    struct Place {
        GameTile* tile = nullptr;          // null: no cell of the area here
        const GameTile* to = nullptr;      // the cell a fall goes to (null: none)
        int toEntry = -1;                  // its entry, -1 when it is not on the grid
        EDirection dir = EDirection::NONE;  // the side a wall may close on the way (Drop only)
        Way way = Way::Free;
    };
    // What the places were worked out from: the board and the area, the board's shape count
    // (cells' kinds, drop directions, links and tunnels), the destroyed board objects (a cell
    // gone) and the number of cells.
    struct Layout {
        const TileManager* board = nullptr;
        bool wholeBoard = false;
        Vector2Int origin{0, 0};
        int columns = 0;
        int rows = 0;
        std::uint64_t layoutRevision = 0;
        std::uint64_t destroyed = 0;
        std::size_t cellCount = 0;
        bool valid = false;
        bool operator==(const Layout&) const = default;
    };
    // Works out the places unless the board's shape and the area are those they were worked out for.
    void Lay(const TileManager& board, bool wholeBoard);
    bool Fall(Cell& c, const Place& p, const Cell* cells) const;
    static void Fill(Cell& c, GameTile* cell);
    // The window's masks: cell i's bits, after its facts were worked out again.
    void Remask(int i, std::uint8_t now);
    void ForgetMasks();
    static void FillFall(Cell& c, const TileManager* board);
    static std::uint8_t KindOf(const Cell& c);

    const TileManager* board_ = nullptr;
    std::vector<Cell> cells_;
    std::vector<Place> places_;
    Layout layout_;
    // The change stamps of an entry's cell and of the cell its falls go to when it was last read.
    struct Seen {
        std::uint64_t own = 0;
        std::uint64_t to = 0;
    };
    std::vector<Seen> seen_;  // forgotten whenever the places are worked out again
    std::vector<int> order_;  // the cells' entries, each after its target's (when ordered_)
    bool ordered_ = false;
    Vector2Int origin_{0, 0};
    int columns_ = 0;
    int rows_ = 0;
    int stride_ = 1;
    int size_ = 0;
    std::array<int, 8> steps_{};
    bool barricades_ = false;
    bool hasMasks_ = false;
    std::array<Mask, kColours> masks_{};
    std::array<Mask, kColours> beside_{};
    Mask falls_ = 0;
    bool masksSwaps_ = false;
    Mask swapSides_ = 0, swappers_ = 0, specials_ = 0;
    // The bits each cell of the window has in the masks: the colour of its standing block
    // (kNoColour none, kUnmasked a colour outside EColor), and whether it is in falls_,
    // swapSides_, swappers_ and specials_.
    static constexpr std::uint8_t kColourBits = 0x0f, kNoColour = 0x0f, kUnmasked = 0x0e;
    static constexpr std::uint8_t kFalls = 1 << 4, kSwapSides = 1 << 5, kSwapper = 1 << 6, kSpecial = 1 << 7;
    std::vector<std::uint8_t> maskBits_;
    std::vector<std::uint8_t> kinds_;   // Kinds(), from pad_ entries before entry 0
    std::vector<std::uint8_t> leaves_;  // Leaves()
    int pad_ = 0;
    int unmasked_ = 0;         // cells whose standing block has a colour outside EColor
    bool masksMoved_ = true;   // a colour's mask changed since beside_ was worked out
};

}  // namespace game
