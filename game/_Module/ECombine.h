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

// The combination table: the sum of the two pieces' EItem values and its effect.
struct CombineKey {
    std::int32_t itemSum;
    ECombine combine;
};

inline constexpr CombineKey kCombineKeys[] = {
    {2, ECombine::CROSS},
    {5, ECombine::CROSS},
    {8, ECombine::CROSS},
    {17, ECombine::BIG_CROSS},
    {20, ECombine::BIG_CROSS},
    {32, ECombine::BIG_RHOMBUS},
    {65, ECombine::ASTERISK},
    {68, ECombine::ASTERISK},
    {80, ECombine::BIG_X},
    {128, ECombine::X_X},
    {257, ECombine::RAINBOW_DIRECTION},
    {260, ECombine::RAINBOW_DIRECTION},
    {272, ECombine::RAINBOW_RHOMBUS},
    {320, ECombine::RAINBOW_X},
    {512, ECombine::RAINBOW_RAINBOW},
    {1025, ECombine::FISH_HORIZONTAL},
    {1028, ECombine::FISH_VERTICAL},
    {1040, ECombine::FISH_RHOMBUS},
    {1088, ECombine::FISH_X},
    {1280, ECombine::RAINBOW_FISH},
    {2048, ECombine::FISH_FISH},
    {65792, ECombine::RAINBOW_NORMAL},
    {69632, ECombine::ACTIVE_ASTERISK},
    {81920, ECombine::ACTIVE_GREATBOMB},
};

// The combination named by an EItem sum; NONE when the pair has none (two boosters, a line bomb
// with a normal block, ...).
constexpr ECombine CombineOfSum(std::int32_t itemSum) {
    for (const auto& key : kCombineKeys)
        if (key.itemSum == itemSum) return key.combine;
    return ECombine::NONE;
}

}  // namespace game
