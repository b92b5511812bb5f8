#include "_GamePlay/_Manager/HintMasks.h"

#include <algorithm>

#include "_GamePlay/GameTile.h"
#include "_GamePlay/_GameBlock/GameBlock.h"
#include "_GamePlay/_Manager/TileManager.h"
#include "_Module/EDepth.h"

namespace game {

namespace {

using Mask = HintMasks::Mask;

// Directions by their number: 0 UP, 1 LEFT, 2 RIGHT, 3 DOWN. The reverse of d is 3 - d.
constexpr int kUp = 0, kLeft = 1, kRight = 2, kDown = 3;
constexpr int Back(int d) { return 3 - d; }
// A quarter turn clockwise on screen (s1), and its reverse (s2).
constexpr int S1(int d) { return d == kUp ? kRight : d == kLeft ? kUp : d == kRight ? kDown : kLeft; }
constexpr int S2(int d) { return Back(S1(d)); }

// The grid of one 9 x 9 window: nine columns and the empty one.
constexpr int kStride = 10;

// The masks are worked on as two 64-bit lanes of one vector register, where an and, an or or
// an and-not is one instruction.
using V = std::uint64_t __attribute__((vector_size(16)));

V ToV(Mask m) {
    V v;
    std::memcpy(&v, &m, sizeof v);
    return v;
}
Mask ToMask(V v) {
    Mask m;
    std::memcpy(&m, &v, sizeof m);
    return m;
}
bool Any(V v) { return (v[0] | v[1]) != 0; }

// Bit i of the result is bit i - N of v (N below 64), and bit i + N.
template <int N>
V Higher(V v) {
    const V carry = v >> (64 - N);
    return (v << N) | __builtin_shuffle(carry, V{}, V{2, 0});
}
template <int N>
V Lower(V v) {
    const V carry = v << (64 - N);
    return (v >> N) | __builtin_shuffle(carry, V{}, V{1, 2});
}

// Bit i of the result tells whether bit i + (one step along D) is set.
template <int D>
V Step(V m) {
    if constexpr (D == kUp) return Higher<kStride>(m);
    else if constexpr (D == kLeft) return Higher<1>(m);
    else if constexpr (D == kRight) return Lower<1>(m);
    else return Lower<kStride>(m);
}
V StepBy(V m, int d) {
    switch (d) {
        case kUp: return Step<kUp>(m);
        case kLeft: return Step<kLeft>(m);
        case kRight: return Step<kRight>(m);
        default: return Step<kDown>(m);
    }
}
// Moves bit i to bit i + (one step along D): the cell one step along D from each cell of m.
template <int D>
V Onto(V m) {
    return Step<Back(D)>(m);
}

// Every colour at once: each cell carries a colour code in three bit planes, 7 - colour for a
// standing block and 0 for none, so that a cell off the grid (shifted in as zeros) or one whose
// block does not stand never has the code of a standing block. Two cells hold standing blocks of
// one colour exactly when their codes are equal and one of them is not 0.
struct Codes {
    V z[3];
};
template <int D>
Codes StepCodes(const Codes& c) {
    return {{Step<D>(c.z[0]), Step<D>(c.z[1]), Step<D>(c.z[2])}};
}
V Same(const Codes& a, const Codes& b) { return ~((a.z[0] ^ b.z[0]) | (a.z[1] ^ b.z[1]) | (a.z[2] ^ b.z[2])); }
V Stands(const Codes& c) { return c.z[0] | c.z[1] | c.z[2]; }

// The codes of the cells around each cell that every direction shares: one[d] of the cell one
// step along d, two[d] of the one after it, and the four diagonals.
struct Around {
    std::array<Codes, 4> one, two;
    Codes upLeft, upRight, downLeft, downRight;
};

// What the walk makes toward each direction, by kind.
struct Kinds {
    std::array<V, 4> colourBomb{}, rhombus{}, line{}, fish{}, plainAcross{}, plainAhead{};
};

// Where the first block of each run may swap into the centre, toward D: the one behind moves
// along D, the one on the s1 side along s2, the one on the s2 side along s1.
struct Moves {
    std::array<V, 4> back, side1, side2;
};

// The walk of the centres toward D. The colour of a candidate is that of the block ahead, so
// each test "the cell holds a standing block of the colour" is "its code is that of the cell
// ahead"; every answer is taken together with t, where the cell ahead holds a standing block.
// A cell read two steps from the centre is only ever used together with the cell between.
template <int D>
void Direction(const Around& a, const Codes& centreCodes, V centres, const Moves& moves, Kinds& out) {
    constexpr int back = Back(D), s1 = S1(D), s2 = S2(D);
    const Codes& ahead = a.one[D];
    // The block ahead stands and its colour is not the centre block's.
    const V t = Stands(ahead) & centres & ~Same(centreCodes, ahead);
    if (!Any(t)) return;
    const auto same = [&ahead](const Codes& c) { return Same(c, ahead); };
    const V rb1 = same(a.one[back]), rb2 = rb1 & same(a.two[back]);
    const V r11 = same(a.one[s1]), r12 = r11 & same(a.two[s1]);
    const V r21 = same(a.one[s2]);
    const V two = same(a.two[D]);
    // The cells beside the one ahead, on the s1 and the s2 side.
    const V d1 = same(D == kUp ? a.upRight : D == kLeft ? a.upLeft : D == kRight ? a.downRight : a.downLeft);
    const V d2 = same(D == kUp ? a.upLeft : D == kLeft ? a.downLeft : D == kRight ? a.upRight : a.downRight);
    const V ab = rb1 & moves.back[D], a1 = r11 & moves.side1[D], a2 = r21 & moves.side2[D];

    // One block ahead: a square on the s2 side, else a line across the centre.
    const V oneAhead = t & ~two;
    const V square = r21 & d2 & (ab | (~rb1 & a1));
    out.fish[D] = oneAhead & square;
    out.plainAcross[D] = oneAhead & ~square & rb1 & a1;

    // Two ahead, the cases in the walk's order.
    const V twoAhead = t & two;
    if (!Any(twoAhead)) return;
    const V neither = ~rb2 & ~r12;
    const V tee = neither & r11 & rb1 & r21 & ab;
    const V four = neither & ~tee & rb1;
    const V sides = neither & ~rb1 & r11 & r21;
    const V five = rb2 & a1;
    const V corner = (~rb2 & r12 & (ab | a2)) | tee;
    const V lined = four & (a1 | a2);
    const V squared = sides & ((d1 & a2) | (d2 & a1));
    out.colourBomb[D] = twoAhead & five;
    out.rhombus[D] = twoAhead & corner;
    out.line[D] = twoAhead & lined;
    out.fish[D] |= twoAhead & squared;
    out.plainAhead[D] = twoAhead & ~(five | corner | lined | squared) & (a1 | a2 | ab);
}

}  // namespace

bool HintMasks::Build(const SearchGrid& grid, const TileManager& board) {
    grid_ = &grid;
    heated_ = false;
    specials_ = patterns_ = plain_ = 0;
    slots_ = {};
    kindBits_ = {};
    if (!grid.HasMasks() || !grid.MasksSwaps() || grid.Stride() != kStride || grid.Size() > SearchGrid::kMaskBits)
        return false;

    // Centres: cells whose block swaps (whether it is the cell's own block is asked when the
    // block is visited).
    const Mask centreMask = grid.Swappers();
    specials_ = centreMask & grid.Specials();
    allowed_.fill(grid.SwapSides());
    Walls(board);

    // The colour codes of the standing blocks (from the colour masks) and of the centres' blocks,
    // which the masks hold when they stand and which are asked otherwise. A centre block of a
    // colour outside EColor keeps the code 0, equal to no standing block's.
    const auto& colours = grid.Masks();
    static_assert(SearchGrid::kColours == 7, "the codes 1 to 7 in three bit planes");
    const Mask standing = colours[0] | colours[1] | colours[2] | colours[3] | colours[4] | colours[5] | colours[6];
    // Bit b of the code 7 - k of colour k.
    const Mask planes[3] = {colours[0] | colours[2] | colours[4] | colours[6],
                            colours[0] | colours[1] | colours[4] | colours[5],
                            colours[0] | colours[1] | colours[2] | colours[3]};
    Mask centrePlanes[3] = {planes[0] & centreMask, planes[1] & centreMask, planes[2] & centreMask};
    ForEach(centreMask & ~standing, [&](int i) {
        const auto colour = static_cast<std::size_t>(static_cast<EColor>(grid[i].normal->color));
        if (colour >= colours.size()) return;
        for (int b = 0; b < 3; ++b)
            if ((7 - colour) >> b & 1u) centrePlanes[b] |= SearchGrid::Bit(i);
    });

    Moves moves;
    {
        std::array<V, 4> allowed;
        for (int d = 0; d < 4; ++d) allowed[static_cast<std::size_t>(d)] = ToV(allowed_[static_cast<std::size_t>(d)]);
        moves.back = {Step<kDown>(allowed[kUp]), Step<kRight>(allowed[kLeft]), Step<kLeft>(allowed[kRight]),
                      Step<kUp>(allowed[kDown])};
        // toward d the s1 side's block moves along s2, and the s2 side's along s1
        moves.side1 = {Step<S1(kUp)>(allowed[S2(kUp)]), Step<S1(kLeft)>(allowed[S2(kLeft)]),
                       Step<S1(kRight)>(allowed[S2(kRight)]), Step<S1(kDown)>(allowed[S2(kDown)])};
        moves.side2 = {Step<S2(kUp)>(allowed[S1(kUp)]), Step<S2(kLeft)>(allowed[S1(kLeft)]),
                       Step<S2(kRight)>(allowed[S1(kRight)]), Step<S2(kDown)>(allowed[S1(kDown)])};
    }

    const Codes codes{{ToV(planes[0]), ToV(planes[1]), ToV(planes[2])}};
    const Codes centreCodes{{ToV(centrePlanes[0]), ToV(centrePlanes[1]), ToV(centrePlanes[2])}};
    const V centreBits = ToV(centreMask);
    Around a;
    a.one = {StepCodes<kUp>(codes), StepCodes<kLeft>(codes), StepCodes<kRight>(codes), StepCodes<kDown>(codes)};
    a.two = {StepCodes<kUp>(a.one[kUp]), StepCodes<kLeft>(a.one[kLeft]), StepCodes<kRight>(a.one[kRight]),
             StepCodes<kDown>(a.one[kDown])};
    a.upLeft = StepCodes<kUp>(a.one[kLeft]);
    a.upRight = StepCodes<kUp>(a.one[kRight]);
    a.downLeft = StepCodes<kDown>(a.one[kLeft]);
    a.downRight = StepCodes<kDown>(a.one[kRight]);
    Kinds kinds;
    Direction<kUp>(a, centreCodes, centreBits, moves, kinds);
    Direction<kLeft>(a, centreCodes, centreBits, moves, kinds);
    Direction<kRight>(a, centreCodes, centreBits, moves, kinds);
    Direction<kDown>(a, centreCodes, centreBits, moves, kinds);

    V slots[6] = {}, plain = {};
    for (std::size_t d = 0; d < 4; ++d) {
        const V across = kinds.plainAcross[d], ahead = kinds.plainAhead[d];
        const V plainHere = across | ahead;
        // Kind numbers: 1 colour bomb, 2 rhombus, 3 line, 4 square, 5 plain.
        kindBits_[d][0] = ToMask(kinds.colourBomb[d] | kinds.line[d] | plainHere);
        kindBits_[d][1] = ToMask(kinds.rhombus[d] | kinds.line[d]);
        kindBits_[d][2] = ToMask(kinds.fish[d] | plainHere);
        plainAcross_[d] = ToMask(across);
        plainAhead_[d] = ToMask(ahead);
        slots[0] |= kinds.colourBomb[d];
        slots[1] |= kinds.rhombus[d];
        slots[d == kLeft || d == kRight ? 3 : 4] |= kinds.line[d];
        slots[5] |= kinds.fish[d];
        plain |= plainHere;
    }
    V patterns = plain;
    for (std::size_t k = 0; k < slots_.size(); ++k) {
        slots_[k] = ToMask(slots[k]);
        patterns |= slots[k];
    }
    plain_ = ToMask(plain);
    patterns_ = ToMask(patterns);
    return true;
}

// A wall closes one side of each of the two cells it stands between (TileManager::CheckBarricade):
// a wall of the horizontal set at (x, y) the upper side of (x, y) and the lower side of
// (x, y - 1); one of the vertical set at (x, y) the left side of (x, y) and the right side of
// (x - 1, y).
void HintMasks::Walls(const TileManager& board) {
    if (board.barricadesHorizontalObjs.empty() && board.barricadesVerticalObjs.empty()) return;
    const Vector2Int origin = grid_->Origin();
    const auto close = [&](Vector2Int m, int side) {
        const int x = m.x - origin.x, y = m.y - origin.y;
        if (x < 0 || y < 0 || x >= kStride - 1 || y * kStride + x >= grid_->Size()) return;
        allowed_[static_cast<std::size_t>(side)] &= ~SearchGrid::Bit(y * kStride + x);
    };
    for (const auto& [at, wall] : board.barricadesHorizontalObjs) {
        if (!wall.get()) continue;
        close(at, kUp);
        close({at.x, at.y - 1}, kDown);
    }
    for (const auto& [at, wall] : board.barricadesVerticalObjs) {
        if (!wall.get()) continue;
        close(at, kLeft);
        close({at.x - 1, at.y}, kRight);
    }
}

// A score earns more than 5 a block only through a cover beside the cell it is scored at (a
// cell of the grid, or one beyond it reached through the cell's link), or a breakable or jam
// floor in that cell. The mover is scored in the centre, whose block is its cell's own; every
// other listed block is scored in its own cell, which is where it stands unless its cell field
// says otherwise: such a block warms the match too.
void HintMasks::Heat() {
    heated_ = true;
    Mask existing = 0, covered = 0, floored = 0;
    for (int i = 0; i < grid_->Size(); ++i) {
        const SearchGrid::Cell& f = (*grid_)[i];
        if (!f.tile) continue;
        const Mask bit = SearchGrid::Bit(i);
        existing |= bit;
        if (f.top) covered |= bit;
        if (f.floor) floored |= bit;
    }
    // The cells where some plain match is scored.
    std::array<V, 4> across, ahead;
    V scored = {};
    for (std::size_t d = 0; d < 4; ++d) {
        across[d] = ToV(plainAcross_[d]);
        ahead[d] = ToV(plainAhead_[d]);
    }
    const auto listed = [&](auto dir) {
        constexpr int d = decltype(dir)::value;
        const V a = across[d], b = ahead[d];
        const V next = Onto<d>(a | b);
        return next | Onto<Back(d)>(a) | Onto<d>(Onto<d>(b));
    };
    const V others = listed(std::integral_constant<int, kUp>{}) | listed(std::integral_constant<int, kLeft>{}) |
                     listed(std::integral_constant<int, kRight>{}) | listed(std::integral_constant<int, kDown>{});
    scored = others | ToV(plain_);

    Mask hot = 0;
    ForEach(floored & ToMask(scored), [&](int i) {
        const GameBlock* floor = (*grid_)[i].floor;
        if (floor->property.popProperty.Break || floor->id == EID::JAM) hot |= SearchGrid::Bit(i);
    });
    const V exists = ToV(existing), covers = ToV(covered);
    for (int d = 0; d < 4; ++d) {
        hot |= ToMask(StepBy(covers, d) & exists);
        // The cells with no grid neighbour on this side ask their own link.
        ForEach(ToMask(exists & ~StepBy(exists, d) & scored), [&](int i) {
            const GameTile* next = (*grid_)[i].tile->GetConnectTileOrNull(kStraightDirections[d]);
            if (next && next->GetBlockOrNULL(EDepth::TOP)) hot |= SearchGrid::Bit(i);
        });
    }
    ForEach(ToMask(others) & existing & ~hot, [&](int i) {
        const SearchGrid::Cell& f = (*grid_)[i];
        if (!f.normal || f.normal->tile.get() != f.tile) hot |= SearchGrid::Bit(i);
    });

    const V h = ToV(hot);
    V warm = {};
    const auto warmTo = [&](auto dir) {
        constexpr int d = decltype(dir)::value;
        const V next = Step<d>(h);
        const V w = (across[d] & (h | next | Step<Back(d)>(h))) | (ahead[d] & (h | next | Step<d>(next)));
        warmBy_[d] = ToMask(w);
        warm |= w;
    };
    warmTo(std::integral_constant<int, kUp>{});
    warmTo(std::integral_constant<int, kLeft>{});
    warmTo(std::integral_constant<int, kRight>{});
    warmTo(std::integral_constant<int, kDown>{});
    warm_ = ToMask(warm);
}

}  // namespace game
