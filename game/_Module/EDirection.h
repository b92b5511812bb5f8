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

// The four straight directions in value order.
inline constexpr EDirection kStraightDirections[] = {EDirection::UP, EDirection::LEFT, EDirection::RIGHT,
                                                     EDirection::DOWN};

// One step along a direction, in cells.
struct GridStep {
    int dx = 0;
    int dy = 0;
};

// Indexed by direction value, UP to DOWN_RIGHT.
inline constexpr GridStep kDirectionSteps[] = {{0, -1},  {-1, 0}, {1, 0},  {0, 1},
                                               {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
// The opposite of each direction, indexed the same way (3 - d for the straight ones).
inline constexpr EDirection kReverseDirections[] = {
    EDirection::DOWN,       EDirection::RIGHT,     EDirection::LEFT,     EDirection::UP,
    EDirection::DOWN_RIGHT, EDirection::DOWN_LEFT, EDirection::UP_RIGHT, EDirection::UP_LEFT};

constexpr bool IsStraight(EDirection d) {
    const auto v = static_cast<std::int32_t>(d);
    return v >= 0 && v <= 3;
}

// NONE and non-members make no step.
constexpr GridStep StepOf(EDirection d) {
    const auto v = static_cast<std::int32_t>(d);
    return v >= 0 && v < 8 ? kDirectionSteps[v] : GridStep{};
}

// NONE and non-members give NONE.
constexpr EDirection ReverseOf(EDirection d) {
    const auto v = static_cast<std::int32_t>(d);
    return v >= 0 && v < 8 ? kReverseDirections[v] : EDirection::NONE;
}

}  // namespace game
