#pragma once
// The count of changes to board cells and pieces that can change what the drop check answers:
// a piece joining or leaving a cell, its fall mark, its layer and move flags, its cell, a
// cell's kind, drop direction, neighbours and tunnels, and the drop paths. Destroyed objects
// are counted by the engine (Runtime::destroyGeneration), since their handles then read null.
//
// The changes to the board's shape (a cell's kind and drop direction, its neighbours and
// tunnels, the drop paths, a cell torn down) are counted a second time by BumpLayout, so that
// what is worked out from the shape alone can be kept while only pieces move.
//
// Every such change goes through Bump, from the mutator itself (AddBlock, SetProperty, ...) or
// from a `Tracked` field, never from its callers. The count only goes up and is shared by every
// board, so a remembered answer can tell it may be stale; a change on another board only costs
// a check done again.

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

private:
    static inline std::uint64_t now_ = 0;
    static inline std::uint64_t layout_ = 0;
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
// default). Reads as the value.
template <class T, class Counter = BoardRevision>
class Tracked {
public:
    Tracked() = default;
    Tracked(T value) : value_(std::move(value)) {}  // NOLINT: implicit, like the plain field
    Tracked(const Tracked&) = default;
    Tracked& operator=(const Tracked& other) { return *this = other.value_; }
    Tracked& operator=(const T& value) {
        if (!(value_ == value)) {
            value_ = value;
            Counter::Bump();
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
};

}  // namespace game
