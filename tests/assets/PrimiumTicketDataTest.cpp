// The shipped season-pass reward table: 30 free and 30 premium rows the season pass can pay.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "engine/Assets.h"

namespace {

// Names are matched exactly, including the order around the plus sign: "Hammer+Bomb" is accepted,
// "Bomb+Hammer" is not.
const std::set<std::string> kKinds = {"None",         "Hammer",       "Bomb",       "Color",
                                      "Hammer+Bomb",  "Hammer+Color", "Bomb+Color", "Cross",
                                      "Hammer+Cross", "Cross+Color"};

}  // namespace

TEST(PrimiumTicketData, BothTracksHoldThirtyRowsOfKnownRewards) {
    const auto text = engine::Assets::ReadText("PrimiumTicketData");
    ASSERT_TRUE(text);
    const auto table = nlohmann::json::parse(*text);
    ASSERT_TRUE(table.is_object());
    for (const char* track : {"ItemData", "ItemPrimiumData"}) {
        // Fatal because the table is const, and operator[] on a const JSON object must not be
        // given a missing key.
        ASSERT_TRUE(table.contains(track) && table[track].is_array()) << track;
        const auto& rows = table[track];
        ASSERT_EQ(rows.size(), 30u) << track;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const auto& r = rows[i];
            const std::string where = std::string(track) + "[" + std::to_string(i) + "]";
            // Levels start at 1 and follow the row order, so row 0 holds level 1 and row 29 holds
            // level 30. A row without the key falls back to 0, which matches no row.
            EXPECT_EQ(r.value("Level", 0), static_cast<int>(i) + 1) << where;
            EXPECT_TRUE(kKinds.contains(r.value("Item", std::string()))) << where;
            // Applies to "None" rows as well; a missing count falls back to 0 and fails.
            EXPECT_GT(r.value("Count", 0), 0) << where;
            EXPECT_FALSE(r.contains("itemCount")) << where << ": the loader counts the rewards";
            // The second reward is optional, but its name and count must come together.
            if (r.contains("Item_1")) {
                EXPECT_TRUE(kKinds.contains(r["Item_1"].get<std::string>())) << where;
                EXPECT_GT(r.value("Count_1", 0), 0) << where;
            } else {
                EXPECT_FALSE(r.contains("Count_1")) << where;
            }
        }
    }
}
