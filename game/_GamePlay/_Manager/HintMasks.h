#pragma once
// The hint search's candidate tests for every cell and direction at once. From the colour masks
// of a SearchGrid of the shown window, HintMasks works out, for each straight direction d, the
// cells C where swapping C's block toward d makes a pattern candidate, and of which kind: the
// same answer the hint search's walk gives for that cell and direction (colour bomb, rhombus,
// line bomb, square, plain match, or none). The walk then runs only where its candidate can
// still change the answer, and it alone builds the hint.
//
// Bit i of a mask is grid entry i; a step is a shift by one (left, right) or by the grid's
// stride (up, down), and the grid's empty column keeps rows apart. A cell read two steps away
// is only ever used together with the cell between, which the colour mask then holds, so a
// chain of steps never passes through a hole.
//
// Also answered here: whether a plain match scores exactly its minimum (no breakable floor, no
// jam floor and no cover beside any cell its blocks are scored at), so that it can never beat a
// plain match found before it.

#include <array>
#include <cstdint>
#include <cstring>

#include "_GamePlay/_Manager/SearchGrid.h"
#include "_Module/EDirection.h"
#include "_Module/EID.h"

namespace game {

class TileManager;

class HintMasks {
public:
    using Mask = SearchGrid::Mask;

    // What the walk makes for a cell and a direction.
    enum class Kind : std::uint8_t { None, ColourBomb, Rhombus, Line, Fish, Plain };

    // The kinds a combination starts from: the line bombs, rhombus, X, colour bomb and fish.
    static bool IsSpecial(EID id) { return SearchGrid::IsSpecial(id); }
    static bool Has(Mask m, int i) {
        std::uint64_t w[2];
        std::memcpy(w, &m, sizeof w);
        return i >= 0 && i < SearchGrid::kMaskBits && ((w[i >> 6] >> (i & 63)) & 1u) != 0;
    }
    // Calls f(i) for every bit i set in m, lowest first.
    template <class F>
    static void ForEach(Mask m, F f) {
        std::uint64_t w[2];
        std::memcpy(w, &m, sizeof w);
        for (int half = 0; half < 2; ++half)
            for (std::uint64_t word = w[half]; word; word &= word - 1) f(64 * half + __builtin_ctzll(word));
    }

    // Works the masks out for the grid as just read. False when they cannot stand in for the
    // walk (no colour masks, a grid that does not keep the masks of what swaps, or one of
    // another shape than one window): then every cell and direction must be walked.
    bool Build(const SearchGrid& grid, const TileManager& board);

    Kind At(int cell, EDirection d) const {
        const auto k = static_cast<std::size_t>(d);
        if (k >= 4) return Kind::None;
        const unsigned code = (Has(kindBits_[k][0], cell) ? 1u : 0u) | (Has(kindBits_[k][1], cell) ? 2u : 0u) |
                              (Has(kindBits_[k][2], cell) ? 4u : 0u);
        return static_cast<Kind>(code);
    }
    // Cells whose block may give a candidate: any pattern in any direction, or a special block
    // (a combination), among the cells whose block swaps.
    Mask Seeds() const { return patterns_ | specials_; }
    Mask Specials() const { return specials_; }
    // Cells with a candidate of the pattern kind in some direction, by the answer's order of
    // kinds: 0 colour bomb, 1 rhombus, 2 X (none), 3 vertical and 4 horizontal line, 5 square.
    Mask OfSlot(int slot) const { return slot >= 0 && slot < 6 ? slots_[static_cast<std::size_t>(slot)] : 0; }
    Mask Plain() const { return plain_; }
    // Cells with a plain match in some direction that may score above the minimum.
    Mask WarmPlain() {
        if (!heated_) Heat();
        return warm_;
    }
    // The plain match of `cell` toward d (At gave Plain) scores exactly the minimum: none of the
    // cells its blocks are scored at has a breakable or jam floor or a cover beside it, and its
    // blocks stand in the cells they are listed from. False means: score it.
    bool Cold(int cell, EDirection d) {
        if (!heated_) Heat();
        const auto k = static_cast<std::size_t>(d);
        return k < 4 && !Has(warmBy_[k], cell);
    }

private:
    void Walls(const TileManager& board);
    void Heat();

    const SearchGrid* grid_ = nullptr;
    Mask specials_ = 0;
    Mask patterns_ = 0;
    Mask plain_ = 0;
    std::array<Mask, 6> slots_{};
    // By direction: where a swap toward it is allowed (IsSwapAble(d)).
    std::array<Mask, 4> allowed_{};
    // By direction: the kind of each cell, as three bit planes of its number.
    std::array<std::array<Mask, 3>, 4> kindBits_{};
    // By direction: a plain match across the cell, scored at C, C + d and C - d, and one of two
    // ahead, scored at C, C + d and C + 2d.
    std::array<Mask, 4> plainAcross_{}, plainAhead_{};
    // Worked out when first asked: by direction, the plain matches that may score more.
    bool heated_ = false;
    std::array<Mask, 4> warmBy_{};
    Mask warm_ = 0;
};

}  // namespace game
