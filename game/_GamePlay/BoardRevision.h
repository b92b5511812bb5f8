#pragma once
// The counts of changes to the board that let its checks keep an answer between calls.
//
// BoardRevision: changes to board cells and pieces that can change what the drop check
// answers: a piece joining or leaving a cell, its fall mark, its layer and move flags, its
// cell, a cell's kind, drop direction, neighbours and tunnels, and the drop paths.
//
// The changes to the board's shape (a cell's kind and drop direction, its neighbours and
// tunnels, the drop paths, a cell torn down) are counted a second time by BumpLayout, so that
// what is worked out from the shape alone can be kept while only pieces move.
//
// Every such change goes through Bump, from the mutator itself (AddBlock, SetProperty, ...) or
// from a `Tracked` field, never from its callers. The count only goes up and is shared by every
// board, so a remembered answer can tell it may be stale; a change on another board only costs
// a check done again.
//
// Per-cell change stamps (GameTile::ChangeStamp). A cell's stamp takes a new value of one
// clock shared by every cell (NextStamp, never 0 and never repeated), so a reader that keeps
// the stamp it saw for a cell re-reads the cell exactly when the stamp differs. It moves when:
//   - the cell is set up (GameTile::Setting), gets a neighbour (ConnectTile), a tunnel exit or
//     entrance (SetExitTunnel, SetEntranceTunnel), or is cleared (GameTile::Clear);
//   - a piece joins or leaves its stack (AddBlock, also for the piece it replaces; RemoveBlock;
//     Clear);
//   - a piece in its stack changes one of the fields the falling checks and the match search
//     read: colour, kind (`id`), combination mark (IsCombine), the two move flags (isMoving,
//     isDropMoving), the fall mark (IsDropped), its cell (`tile`), or its behaviour record
//     (layer, move and pop flags: Init, SetProperty and the few places that change a flag).
//     The piece keeps the cells whose stacks hold it (usually one; two while it passes a
//     tunnel), and every one of them is stamped.
// It does not move for a piece's match marks (IsMatchMark, isPopConditionClear, counted by
// MarkRevision), hit points, extra value, position or look, nor for the cell's own per-turn
// flags (IsSideDrop, IsDamagedThisTurn, IsSwap, ...), walls or the drop path list.
// Every move of a stamp is logged, in order, by CellChangeLog, so that a reader can ask which
// cells changed since it last looked instead of comparing every cell's stamp.
// A destroyed piece or cell changes no stamp (its handles just read null): DestroyedNow counts
// the board objects destroyed (pieces, cells, and the walls the board takes down), so a reader
// that holds handles re-reads what it kept when that count moves. Unlike the engine's count of
// every destroyed object (effects included), it does not move for what the board never reads.
#include <cstdint>
#include <type_traits>
#include <utility>

namespace game {

class BoardRevision {
public:
    static std::uint64_t Now() { return now_; }
    static void Bump() { ++now_; }
    static std::uint64_t LayoutNow() { return layout_; }
    static void BumpLayout() {
        ++layout_;
        ++now_;
    }
    // The next value of the cells' change stamps.
    static std::uint64_t NextStamp() { return ++stamp_; }
    // Pieces, cells and walls destroyed so far.
    static std::uint64_t DestroyedNow() { return destroyed_; }
    static void BumpDestroyed() { ++destroyed_; }

private:
    static inline std::uint64_t now_ = 0;
    static inline std::uint64_t layout_ = 0;
    static inline std::uint64_t stamp_ = 0;
    static inline std::uint64_t destroyed_ = 0;
};

// The count of changes to what the board searches read of a piece beyond the board changes
// above: its colour, kind, combination mark and move flags. Kept apart so that a recolour or a
// swap does not make the drop check look again.
class SearchRevision {
public:
    static std::uint64_t Now() { return now_; }
    static void Bump() { ++now_; }

private:
    static inline std::uint64_t now_ = 0;
};

// The count of changes to the pieces' match marks (IsMatchMark, isPopConditionClear), so that
// clearing marks that are all clear already costs nothing.
class MarkRevision {
public:
    static std::uint64_t Now() { return now_; }
    static void Bump() { ++now_; }

private:
    static inline std::uint64_t now_ = 0;
};

// A field whose writes that change its value are changes counted by Counter (board changes by
// default). Reads as the value. With an Owner, a change is also reported to the owner given at
// construction (Owner::OnCountedFieldChanged), after the count has moved.
template <class T, class Counter = BoardRevision, class Owner = void>
class Tracked {
    struct NoOwner {};
    using OwnerPtr = std::conditional_t<std::is_void_v<Owner>, NoOwner, Owner*>;

public:
    Tracked() = default;
    Tracked(T value) : value_(std::move(value)) {}  // NOLINT: implicit, like the plain field
    Tracked(OwnerPtr owner, T value)
        requires(!std::is_void_v<Owner>)
        : value_(std::move(value)), owner_(owner) {}
    // A copy holds the value alone: an owned field's copy must not report to the piece it came
    // from, which may be gone by the time the copy is written.
    Tracked(const Tracked& other) : value_(other.value_) {}
    Tracked& operator=(const Tracked& other) { return *this = other.value_; }
    Tracked& operator=(const T& value) {
        if (!(value_ == value)) {
            value_ = value;
            Counter::Bump();
            if constexpr (!std::is_void_v<Owner>)
                if (owner_) owner_->OnCountedFieldChanged();
        }
        return *this;
    }
    operator const T&() const { return value_; }  // NOLINT: implicit, like the plain field
    const T& value() const { return value_; }
    // An enumeration casts to a number as the plain field does.
    template <class U>
        requires(std::is_enum_v<T> && std::is_arithmetic_v<U>)
    explicit operator U() const {
        return static_cast<U>(value_);
    }

    // For handles: the object or null, whether there is one, and forgetting it.
    auto get() const
        requires requires(const T& v) { v.get(); }
    {
        return value_.get();
    }
    explicit operator bool() const
        requires(!std::is_same_v<T, bool>)
    {
        return static_cast<bool>(value_);
    }
    void reset() { *this = T{}; }

private:
    T value_{};
    [[no_unique_address]] OwnerPtr owner_{};
};

}  // namespace game
