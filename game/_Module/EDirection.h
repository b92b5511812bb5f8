#pragma once
// Direction on the board grid (x = column, y = row, row 0 at the top). 0-3 are the straight
// directions; the reverse of a straight d is 3 - d.

#include <cstdint>

namespace game {

enum class EDirection : std::int32_t {
    UP = 0,
    LEFT = 1,
    RIGHT = 2,
    DOWN = 3,
    UP_LEFT = 4,
    UP_RIGHT = 5,
    DOWN_LEFT = 6,
    DOWN_RIGHT = 7,
    NONE = 8,
};

// One step along a direction, in cells.
struct GridStep {
    int dx = 0;
    int dy = 0;
};

constexpr GridStep StepOf(EDirection d) {
    switch (d) {
        case EDirection::UP: return {0, -1};
        case EDirection::LEFT: return {-1, 0};
        case EDirection::RIGHT: return {1, 0};
        case EDirection::DOWN: return {0, 1};
        case EDirection::UP_LEFT: return {-1, -1};
        case EDirection::UP_RIGHT: return {1, -1};
        case EDirection::DOWN_LEFT: return {-1, 1};
        case EDirection::DOWN_RIGHT: return {1, 1};
        default: return {0, 0};
    }
}

constexpr bool IsStraight(EDirection d) {
    const auto v = static_cast<std::int32_t>(d);
    return v >= 0 && v <= 3;
}

// The opposite direction (3 - d for the straight ones); NONE and non-members give NONE.
constexpr EDirection ReverseOf(EDirection d) {
    switch (d) {
        case EDirection::UP:
        case EDirection::LEFT:
        case EDirection::RIGHT:
        case EDirection::DOWN: return static_cast<EDirection>(3 - static_cast<std::int32_t>(d));
        case EDirection::UP_LEFT: return EDirection::DOWN_RIGHT;
        case EDirection::UP_RIGHT: return EDirection::DOWN_LEFT;
        case EDirection::DOWN_LEFT: return EDirection::UP_RIGHT;
        case EDirection::DOWN_RIGHT: return EDirection::UP_LEFT;
        default: return EDirection::NONE;
    }
}

}  // namespace game
