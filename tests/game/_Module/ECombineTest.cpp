#include <gtest/gtest.h>

#include <set>

#include "_Module/ECombine.h"
#include "_Module/EnumNames.h"

namespace game {

TEST(ECombine, SumsOfItemValues) {
    const std::pair<std::int32_t, ECombine> cases[] = {
        {65792, ECombine::RAINBOW_NORMAL},    // colour bomb + normal block
        {69632, ECombine::ACTIVE_ASTERISK},   // asterisk booster + normal block
        {81920, ECombine::ACTIVE_GREATBOMB},  // great-bomb booster + normal block
        {5, ECombine::CROSS},
        {1280, ECombine::RAINBOW_FISH},
        {131072, ECombine::NONE},  // two normal blocks
        {65537, ECombine::NONE},   // line bomb + normal block
        {8192, ECombine::NONE},    // two asterisk boosters
        {0, ECombine::NONE},
        {-1, ECombine::NONE},
    };
    for (const auto& [sum, combine] : cases) EXPECT_EQ(CombineOfSum(sum), combine) << sum;
}

TEST(ECombine, TwentyFourOfAllItemPairsCombine) {
    const auto items = EnumNames::Entries<EItem>();
    int combining = 0;
    int pairs = 0;
    std::set<ECombine> seen;
    for (std::size_t i = 0; i < items.size(); ++i) {
        for (std::size_t j = i; j < items.size(); ++j) {
            ++pairs;
            const auto c = CombineOfSum(static_cast<std::int32_t>(items[i].value) +
                                        static_cast<std::int32_t>(items[j].value));
            if (c != ECombine::NONE) {
                ++combining;
                seen.insert(c);
            }
        }
    }
    EXPECT_EQ(pairs, 45);
    EXPECT_EQ(combining, 24);
    EXPECT_EQ(seen.size(), 19u);  // every member but NONE is reachable
}

}  // namespace game
