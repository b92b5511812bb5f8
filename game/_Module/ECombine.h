#pragma once
// Effect of swapping two specials together (or a colour bomb or booster piece with a normal
// block), keyed by the sum of the two pieces' EItem values.

#include <cstdint>

namespace game {

enum class ECombine : std::int32_t {
    NONE = 0,
    CROSS = 1,
    ASTERISK = 2,
    BIG_CROSS = 3,
    BIG_X = 4,
    BIG_RHOMBUS = 5,
    X_X = 6,
    RAINBOW_NORMAL = 7,
    RAINBOW_DIRECTION = 8,
    RAINBOW_RHOMBUS = 9,
    RAINBOW_X = 10,
    RAINBOW_RAINBOW = 11,
    FISH_HORIZONTAL = 12,
    FISH_VERTICAL = 13,
    FISH_RHOMBUS = 14,
    FISH_FISH = 15,
    FISH_X = 16,
    RAINBOW_FISH = 17,
    ACTIVE_ASTERISK = 18,
    ACTIVE_GREATBOMB = 19,
};

// The combination named by the sum of two pieces' EItem values; NONE when the pair has none
// (two boosters, a line bomb with a normal block, ...).
constexpr ECombine CombineOfSum(std::int32_t itemSum) {
    switch (itemSum) {
        case 2: return ECombine::CROSS;
        case 5: return ECombine::CROSS;
        case 8: return ECombine::CROSS;
        case 17: return ECombine::BIG_CROSS;
        case 20: return ECombine::BIG_CROSS;
        case 32: return ECombine::BIG_RHOMBUS;
        case 65: return ECombine::ASTERISK;
        case 68: return ECombine::ASTERISK;
        case 80: return ECombine::BIG_X;
        case 128: return ECombine::X_X;
        case 257: return ECombine::RAINBOW_DIRECTION;
        case 260: return ECombine::RAINBOW_DIRECTION;
        case 272: return ECombine::RAINBOW_RHOMBUS;
        case 320: return ECombine::RAINBOW_X;
        case 512: return ECombine::RAINBOW_RAINBOW;
        case 1025: return ECombine::FISH_HORIZONTAL;
        case 1028: return ECombine::FISH_VERTICAL;
        case 1040: return ECombine::FISH_RHOMBUS;
        case 1088: return ECombine::FISH_X;
        case 1280: return ECombine::RAINBOW_FISH;
        case 2048: return ECombine::FISH_FISH;
        case 65792: return ECombine::RAINBOW_NORMAL;
        case 69632: return ECombine::ACTIVE_ASTERISK;
        case 81920: return ECombine::ACTIVE_GREATBOMB;
        default: return ECombine::NONE;
    }
}

}  // namespace game
