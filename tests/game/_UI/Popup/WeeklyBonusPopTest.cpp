/*
 * Follows the weekly calendar from the stored date to the paid reward. CallWeeklyBonus compares
 * the stored date with the clock, stores today and either keeps the slot in WeeklyXDay or starts
 * again at 0. The popup then stamps the slot and flies its reward, and the slot moves on with the
 * payment. The tests stop at chosen moments of that sequence, and Fresh() gives them the stored
 * values to compare.
 */
#include "_UI/Popup/WeeklyBonusPop.h"

#include <gtest/gtest.h>

#include "engine/PrefsWriteFault.h"
#include "game/_UI/Popup/DailyRewardsFixture.h"

using engine::DateTime;
using engine::ui::UiInspect;
using game::WeeklyBonusPop;

class WeeklyBonusPopTest : public DailyRewardsTest {
protected:
    // The calendar queued by the lobby (first frame run), or null when it was not due.
    WeeklyBonusPop* Queue() {
        engine::GameObject* g = manager->CallWeeklyBonus();
        rt().Step();
        return g ? g->GetComponent<WeeklyBonusPop>() : nullptr;
    }
    // Passes the parts on unchecked, so a case can store 0/0/0 for "never" or a date such as 30
    // February.
    void StoreDaily(int y, int m, int d) {
        player->SetDailyYear(y);
        player->SetDailyMonth(m);
        player->SetDailyDay(d);
    }
    // Seconds since the calendar opened. A test that has already waited kStamp reaches the landing
    // after another 2.3 - 0.55 = 1.75.
    static constexpr float kStamp = 0.55f;   // the stamp reaches its event
    static constexpr float kLanded = 2.3f;   // stamp, rest, flight and the wait after landing
};

TEST_F(WeeklyBonusPopTest, DayRuleAtQueueTime) {
    struct Case {
        const char* what;
        DateTime now;
        int y, m, d;
        bool queued;
        int xDayAfter;  // stored slot 3 before
        DateTime storedAfter;
    };
    const DateTime today{2026, 3, 10, 13, 20, 5};
    // Yesterday keeps slot 3, a skipped day resets it to 0. From 28 February to 1 March is two
    // days in 2024 and one in 2023, so only 2024 resets. Tomorrow's date queues nothing and stays
    // stored. 2027/12/31 read on 2027/1/1 is what 2026/12/31 becomes when only its year was
    // rewritten, so it counts as yesterday and is replaced by today.
    const Case cases[] = {
        {"never stored", today, 0, 0, 0, true, 3, {2026, 3, 10}},
        {"same day", today, 2026, 3, 10, false, 3, {2026, 3, 10}},
        {"yesterday", today, 2026, 3, 9, true, 3, {2026, 3, 10}},
        {"two days ago", today, 2026, 3, 8, true, 0, {2026, 3, 10}},
        {"in the future", today, 2026, 3, 11, false, 3, {2026, 3, 11}},
        {"over the new year", {2025, 1, 1, 0, 0, 1}, 2024, 12, 31, true, 3, {2025, 1, 1}},
        {"leap day between", {2024, 3, 1, 9, 0, 0}, 2024, 2, 28, true, 0, {2024, 3, 1}},
        {"no leap day", {2023, 3, 1, 9, 0, 0}, 2023, 2, 28, true, 3, {2023, 3, 1}},
        {"no calendar day", today, 2026, 2, 30, true, 3, {2026, 3, 10}},
        {"after tomorrow: a torn new-year write", {2027, 1, 1, 0, 0, 5}, 2027, 12, 31, true, 3, {2027, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::WallClock::SetFixed(c.now);
        StoreDaily(c.y, c.m, c.d);
        player->SetWeeklyXDay(3);
        WeeklyBonusPop* pop = Queue();
        EXPECT_EQ(pop != nullptr, c.queued);
        EXPECT_EQ(player->WeeklyXDay(), c.xDayAfter);
        EXPECT_EQ((DateTime{player->DailyYear(), player->DailyMonth(), player->DailyDay()}), c.storedAfter);
        if (pop) {
            EXPECT_EQ(pop->_xDay, c.xDayAfter) << "the slot shown";
        }
        // Holds for the rows that queued nothing as well: their stored date is unchanged and gives
        // the same answer again.
        EXPECT_EQ(Queue(), nullptr) << "a second arrival the same day queues nothing";
        manager->CloseAllPopups();
        Seconds(3);
        // Drops events still waiting, so the next row starts with an empty queue.
        while (queue->Pop()) {
        }
    }
}

TEST_F(WeeklyBonusPopTest, ANewDayIsStoredWithTheCalendarsRestartOrNotAtAll) {
    // From 30 December to 1 January a day is missed, so a complete write would store the new date
    // and slot 0. A mix of the two states, such as the old date with slot 0, would lose the
    // player's progress.
    engine::WallClock::SetFixed({2027, 1, 1, 0, 0, 5});
    StoreDaily(2026, 12, 30);  // a day skipped: the calendar starts again
    player->SetWeeklyXDay(3);
    {
        PrefsWriteFault cut(dir.path(), "DailyDay");  // the process dies at the day's part
        manager->CallWeeklyBonus();
    }
    game::PlayerData* stored = Fresh();
    EXPECT_EQ((DateTime{stored->DailyYear(), stored->DailyMonth(), stored->DailyDay()}), (DateTime{2026, 12, 30}));
    EXPECT_EQ(stored->WeeklyXDay(), 3);
}

TEST_F(WeeklyBonusPopTest, TodaysRewardFliesLandsIsPaidOnceAndTheCalendarCloses) {
    // Slots count from 0 and titles from 1, so slot 1 is shown as "Day 2".
    player->SetWeeklyXDay(1);  // day 2: one hammer
    WeeklyBonusPop* pop = Queue();
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(UiInspect::TextOf("Popup_WeeklyBonus/Panel/Day2/Title"), "Day 2");
    Seconds(kStamp);
    manager->OnBackKey();
    rt().Step();
    EXPECT_FALSE(pop->IsClosing()) << "the back key waits while the reward flies";
    EXPECT_EQ(player->ItemHammer(), 0);
    EXPECT_EQ(player->WeeklyXDay(), 1) << "the calendar moves on only with the payment";

    Seconds(kLanded - kStamp);
    EXPECT_EQ(player->ItemHammer(), 1);
    EXPECT_EQ(player->WeeklyXDay(), 2);
    // Both calls come after the landing has paid, so neither may add a second hammer.
    pop->GetCoinButton();
    pop->OffPopupSetting();
    EXPECT_EQ(player->ItemHammer(), 1) << "collect and close after landing pay nothing more";
    Seconds(1.3f + 0.5f);
    EXPECT_EQ(Find<WeeklyBonusPop>(), nullptr) << "closed by itself";
    EXPECT_TRUE(queue->event_lst.empty());
    EXPECT_EQ(Fresh()->ItemHammer(), 1);
}

TEST_F(WeeklyBonusPopTest, CollectDuringTheFlightPaysAtOnceAndClosesLater) {
    player->SetGold(1000);
    WeeklyBonusPop* pop = Queue();  // day 1: 100 gold
    ASSERT_NE(pop, nullptr);
    // 0.75 seconds in, the reward is still in the air. The later waits reach 1.75, where the popup
    // is still open, and then 3.25, well past the 2.3 at which the stopped flight would have
    // landed.
    Seconds(kStamp + 0.2f);
    ASSERT_TRUE(Press("Popup_WeeklyBonus/Panel/ConfirmButton"));
    EXPECT_EQ(player->Gold(), 1100);
    EXPECT_EQ(player->WeeklyXDay(), 1);
    EXPECT_FALSE(UiInspect::IsShown("Popup_WeeklyBonus/Panel/ConfirmButton"));
    Seconds(1.0f);
    EXPECT_FALSE(pop->IsClosing());
    Seconds(1.5f);
    EXPECT_EQ(Find<WeeklyBonusPop>(), nullptr);
    EXPECT_EQ(player->Gold(), 1100) << "the stopped flight never lands to pay again";
}

TEST_F(WeeklyBonusPopTest, LastDayPaysItsListOnceAndStartsAgain) {
    struct Case {
        const char* what;
        bool closeFirst;  // closed (once closable) before collecting
    };
    for (const Case c : {Case{"collected on landing", false}, Case{"closed before collecting", true}}) {
        SCOPED_TRACE(c.what);
        // The first round stored today, so without this reset the calendar would not be due in the
        // second.
        StoreDaily(0, 0, 0);
        player->SetGold(0);
        player->SetItemColor(0);
        player->SetItemHammer(0);
        player->SetWeeklyXDay(6);
        WeeklyBonusPop* pop = Queue();
        ASSERT_NE(pop, nullptr);
        ASSERT_TRUE(pop->IsLastDay());
        // The last day pays from its own list; nine bombs in the player's stock would show that
        // this entry had been used instead.
        pop->_DailyBonusCount.back() = {game::EUseItem::BOMB, 9};  // never paid on the last day
        if (c.closeFirst) {
            // Far short of the landing, so the payment checked below has to come from these two
            // calls and not from the flights.
            Seconds(kStamp);
            pop->GetReward();
            pop->OffPopupSetting();
        } else {
            Seconds(kLanded);
        }
        EXPECT_EQ(player->Gold(), 500);
        EXPECT_EQ(player->ItemColor(), 1);
        EXPECT_EQ(player->ItemHammer(), 2);
        EXPECT_EQ(player->ItemBomb(), 0);
        EXPECT_EQ(player->WeeklyXDay(), 0);
        Seconds(3);  // flights left running land and pay nothing
        EXPECT_EQ(player->Gold(), 500);
        EXPECT_EQ(Find<WeeklyBonusPop>(), nullptr);
    }
}

TEST_F(WeeklyBonusPopTest, KilledBeforeCollectingTheNextDayShowsTheSameSlot) {
    player->SetWeeklyXDay(2);
    ASSERT_NE(Queue(), nullptr);
    // The date is stored when the calendar is queued, the slot only with the payment. Ending here
    // leaves 10 March with slot 2, and on the 11th that date is yesterday, so slot 2 is shown
    // again.
    Seconds(kStamp);  // the process ends here
    game::PlayerData* next = Fresh();
    EXPECT_EQ(next->WeeklyXDay(), 2);
    EXPECT_EQ(next->Gold(), 0);
    EXPECT_EQ(DateTime(next->DailyYear(), next->DailyMonth(), next->DailyDay()), (DateTime{2026, 3, 10}));
}

TEST_F(WeeklyBonusPopTest, SecondCopyOfTheSameDayPaysNothing) {
    player->SetWeeklyXDay(4);  // day 5: 300 gold
    // Opened directly, past the day rule, which would not queue a second calendar on the same day.
    auto* first = manager->Open(WeeklyBonusPop::kTemplate)->GetComponent<WeeklyBonusPop>();
    auto* second = manager->Open(WeeklyBonusPop::kTemplate)->GetComponent<WeeklyBonusPop>();
    rt().Step();
    ASSERT_EQ(first->_xDay, 4);
    ASSERT_EQ(second->_xDay, 4);
    first->GetCoinButton();
    // This copy still holds slot 4 while the first payment has moved the stored slot to 5. The
    // gold stays at 300, not 600, and the slot does not advance to 6.
    second->GetCoinButton();
    EXPECT_EQ(player->Gold(), 300);
    EXPECT_EQ(player->WeeklyXDay(), 5);
}

TEST_F(WeeklyBonusPopTest, BrokenStoredSlotShowsTheFirstDay) {
    // Seven slots make 0 to 6 valid. One value below, the first one past the end and one far
    // beyond it all fall back to 0.
    for (int stored : {-3, 7, 42}) {
        SCOPED_TRACE(stored);
        EXPECT_EQ(WeeklyBonusPop::SlotOf(stored, 7), 0);
    }
    EXPECT_EQ(WeeklyBonusPop::SlotOf(6, 7), 6);
    player->SetWeeklyXDay(42);
    WeeklyBonusPop* pop = Queue();
    ASSERT_NE(pop, nullptr);
    // Collecting from the fallback slot pays day 1 and stores 1, so the broken 42 is gone after
    // one payment.
    pop->GetCoinButton();
    EXPECT_EQ(player->Gold(), 100);
    EXPECT_EQ(player->WeeklyXDay(), 1);
}
