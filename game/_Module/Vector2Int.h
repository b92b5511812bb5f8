#pragma once
// A cell position on the board: x = column, y = row, row 0 at the top.

#include <cstddef>
#include <functional>

namespace game {

struct Vector2Int {
    int x = 0;
    int y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x_, int y_) : x(x_), y(y_) {}
    constexpr bool operator==(const Vector2Int&) const = default;
    constexpr bool operator<(const Vector2Int& o) const { return y != o.y ? y < o.y : x < o.x; }
    constexpr Vector2Int operator+(Vector2Int o) const { return {x + o.x, y + o.y}; }
};

struct Vector2IntHash {
    std::size_t operator()(const Vector2Int& v) const noexcept {
        return std::hash<long long>()((static_cast<long long>(v.x) << 32) ^ static_cast<unsigned>(v.y));
    }
};

}  // namespace game
