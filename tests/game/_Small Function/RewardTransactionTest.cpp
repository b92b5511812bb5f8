/*
 * Pays several rewards together with the mark that records them: a callback decides whether
 * something is due and sets the mark, and the items are added only if it returns true.
 */
#include "_Small Function/RewardTransaction.h"

#include <gtest/gtest.h>

#include "game/_Small Function/PlayerDataFixture.h"

using game::EUseItem;
using game::RewardTransaction;

class RewardTransactionTest : public PlayerDataTest {};

TEST_F(RewardTransactionTest, PaysEveryItemWithItsMarkOrNothing) {
    EXPECT_FALSE(RewardTransaction::PayGold(nullptr, 10)) << "without player data nothing happens";
    game::PlayerData* p = Create();
    // The player data is not loaded first, so the counts start from 0. NONE stands for gold, and
    // the value 9 names no item: it adds nothing and does not make the payment fail.
    const bool paid = RewardTransaction::Pay(
        [](game::PlayerData& d) {
            d.SetWeeklyXDay(4);
            return true;
        },
        {{EUseItem::NONE, 30}, {EUseItem::HAMMER, 1}, {EUseItem::CROSS, 2}, {EUseItem::BOMB, 3}, {EUseItem::COLOR, 4},
         {static_cast<EUseItem>(9), 5}});
    EXPECT_TRUE(paid);
    EXPECT_EQ(p->Gold(), 30);
    EXPECT_EQ(p->ItemHammer(), 1);
    EXPECT_EQ(p->ItemCross(), 2);
    EXPECT_EQ(p->ItemBomb(), 3);
    EXPECT_EQ(p->ItemColor(), 4);
    EXPECT_FALSE(RewardTransaction::PayGold([](game::PlayerData& d) { return d.WeeklyXDay() != 4; }, 100))
        << "nothing due: nothing paid";
    game::PlayerData* next = Launch();
    EXPECT_EQ(next->Gold(), 30);
    EXPECT_EQ(next->WeeklyXDay(), 4) << "the mark is stored with the payment";
}
