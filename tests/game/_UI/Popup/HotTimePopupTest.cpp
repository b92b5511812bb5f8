/*
 * Checks the timed gold offer on three levels: the rounding of a claim, the rule that decides when
 * an offer is due, and the popup itself. `HotTimeSystem` decides from the clock, the two stored
 * claim times, the state of the advertisement service and whether a popup already exists. The
 * popup draws an amount and pays it plainly or multiplied after an advertisement; paying stores
 * the claim time of its window, which blocks that window for 24 hours. Tests fix the wall clock
 * before they queue the popup.
 */
#include "_UI/Popup/HotTimePopup.h"

#include <gtest/gtest.h>

#include "_UI/Popup/HotTimeSystem.h"
#include "engine/AdMediation.h"
#include "game/_UI/Popup/DailyRewardsFixture.h"

using engine::DateTime;
using engine::ui::UiInspect;
using game::HotTimePopup;
using game::HotTimeSystem;

// A product that ends in exactly .5 goes to the even integer: 125 x 0.5 = 62.5 gives 62, while 127
// x 0.5 = 63.5 gives 64. Rounding halves upwards would turn the first into 63.
TEST(HotTimeRules, ClaimsRoundHalvesToTheEvenNeighbour) {
    const struct {
        float amount, times;
        int gold;
    } cases[] = {{150, 1.5f, 225}, {62.5f, 1, 62}, {63.5f, 1, 64}, {125, 0.5f, 62}, {127, 0.5f, 64},
                 {100, 2, 200},    {60, 1, 60},    {250, 1.5f, 375}};
    for (const auto& c : cases) EXPECT_EQ(HotTimeSystem::RewardOf(c.amount, c.times), c.gold) << c.amount << " x " << c.times;
}

class HotTimeTest : public DailyRewardsTest {
protected:
    void SetUp() override {
        DailyRewardsTest::SetUp();
        // The system keeps static state such as `currentHotTimeIndex`, so it is reset on both
        // sides of each test, and it is installed on the manager that the base fixture has just
        // made.
        HotTimeSystem::Reset();
        HotTimeSystem::Install(*manager);
    }
    void TearDown() override {
        HotTimeSystem::Reset();
        DailyRewardsTest::TearDown();
    }
    void StartService() {
        engine::AdMediation::Initialize(nullptr);
        rt().RunFrames(2);
    }
    // Asks for the popup the way the game does and lets one frame pass; the result is null when
    // the offer was refused.
    HotTimePopup* Queue() {
        manager->CallHotTimePopup();
        rt().Step();
        return Find<HotTimePopup>();
    }
};

// Each window covers one whole hour, so 12:59:59 is inside and 13:00:00 is outside. The 24 hours
// are measured to the second and include the limit: a claim at 12:30:00 frees the window at
// 12:30:00 the next day, not at 12:29:59. The two windows keep separate claim times.
TEST_F(HotTimeTest, WindowsAreTheHoursTwelveAndEighteenEachOncePer24Hours) {
    StartService();
    struct Case {
        const char* what;
        DateTime now;
        DateTime claim1, claim2;  // default: never claimed
        bool due;
        int window;
    };
    const DateTime never{};
    const Case cases[] = {
        {"before noon", {2026, 3, 10, 11, 59, 59}, never, never, false, 0},
        {"noon", {2026, 3, 10, 12, 0, 0}, never, never, true, 1},
        {"12:59", {2026, 3, 10, 12, 59, 59}, never, never, true, 1},
        {"13:00 is outside", {2026, 3, 10, 13, 0, 0}, never, never, false, 0},
        {"18:00", {2026, 3, 10, 18, 0, 0}, never, never, true, 2},
        {"18:59", {2026, 3, 10, 18, 59, 0}, never, never, true, 2},
        {"19:00", {2026, 3, 10, 19, 0, 0}, never, never, false, 0},
        {"claimed 12:50 yesterday, now 12:10", {2026, 3, 10, 12, 10, 0}, {2026, 3, 9, 12, 50, 0}, never, false, 0},
        {"exactly 24 h since the claim", {2026, 3, 10, 12, 30, 0}, {2026, 3, 9, 12, 30, 0}, never, true, 1},
        {"one second short of 24 h", {2026, 3, 10, 12, 29, 59}, {2026, 3, 9, 12, 30, 0}, never, false, 0},
        {"claimed in the future (clock set back)", {2026, 3, 10, 12, 30, 0}, {2026, 3, 11, 12, 0, 0}, never, false, 0},
        {"noon claimed, evening free", {2026, 3, 10, 18, 30, 0}, {2026, 3, 10, 12, 30, 0}, never, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        player->SetHotTime_LastGetDateTime1(c.claim1);
        player->SetHotTime_LastGetDateTime2(c.claim2);
        // The query also sets `currentHotTimeIndex`, so it has to run before the index is read.
        // The index is 0 when nothing is due, which also shows that a window from the previous
        // case does not linger.
        EXPECT_EQ(HotTimeSystem::IsCanCallHotTimePopup(c.now), c.due);
        EXPECT_EQ(HotTimeSystem::currentHotTimeIndex, c.window);
    }
}

TEST_F(HotTimeTest, NotOfferedBeforeTheAdvertisementServiceHasStarted) {
    engine::WallClock::SetFixed({2026, 3, 10, 12, 30, 0});
    EXPECT_EQ(Queue(), nullptr);
    StartService();
    EXPECT_NE(Queue(), nullptr);
    EXPECT_FALSE(HotTimeSystem::IsCanCallHotTimePopup()) << "not while one exists";
}

TEST_F(HotTimeTest, UnreadableClaimTimeReadsAsNeverClaimed) {
    StartService();
    // Writes the raw text past the typed setter, then reads it through new player data, since the
    // current object holds its own value.
    game::PlayerData::SaveGameString("HotTime_LastGetDateTime1", "12/03/2026 noon");
    game::PlayerData* next = Fresh();
    EXPECT_EQ(next->HotTime_LastGetDateTime1(), DateTime{});
}

TEST_F(HotTimeTest, PlainClaimPaysOnceStoresTheWindowAndCloses) {
    StartService();
    engine::WallClock::SetFixed({2026, 3, 10, 12, 59, 0});
    HotTimePopup* pop = Queue();
    ASSERT_NE(pop, nullptr);
    const int drawn = static_cast<int>(pop->RewardGold());
    EXPECT_EQ(UiInspect::TextOf("Pop_HotTime/Panel/RewardGold"), std::to_string(drawn));
    manager->OnBackKey();
    rt().Step();
    EXPECT_FALSE(pop->IsClosing()) << "the back key does nothing";
    // The stored time below is 13:02, the moment of the claim and not of the opening, and it goes
    // to the first window although that hour is over.
    engine::WallClock::SetFixed({2026, 3, 10, 13, 2, 0});  // claimed after the window: still paid
    ASSERT_TRUE(Press("Pop_HotTime/Panel/NormalButton"));
    EXPECT_EQ(player->Gold(), drawn);
    EXPECT_EQ(player->HotTime_LastGetDateTime1(), (DateTime{2026, 3, 10, 13, 2, 0}));
    EXPECT_EQ(player->HotTime_LastGetDateTime2(), DateTime{});
    // The results of these presses are left unchecked because the buttons may no longer accept
    // one; what counts is that the gold stays the same.
    Press("Pop_HotTime/Panel/NormalButton");
    Press("Pop_HotTime/Panel/AdButton");
    EXPECT_EQ(player->Gold(), drawn) << "further presses pay nothing";
    Seconds(4);
    EXPECT_EQ(Find<HotTimePopup>(), nullptr);
    EXPECT_TRUE(queue->event_lst.empty());
    // Reads the gold back through new player data, which shows that the payment reached the store
    // and not just the object in memory.
    EXPECT_EQ(Fresh()->Gold(), drawn);
}

TEST_F(HotTimeTest, AdvertisementClaimPaysTheMultipliedAmountOnlyWhenWatched) {
    StartService();
    StartAds();
    engine::WallClock::SetFixed({2026, 3, 10, 18, 10, 0});
    HotTimePopup* pop = Queue();
    ASSERT_NE(pop, nullptr);
    const int drawn = static_cast<int>(pop->RewardGold());
    // Makes the next rewarded advertisement end early: no gold is paid and the popup stays open,
    // so the same offer can be tried again. The second, watched one pays double the drawn amount.
    engine::AdMediation::CloseNextEarly(engine::AdFormat::Rewarded);
    ASSERT_TRUE(Press("Pop_HotTime/Panel/AdButton"));
    Seconds(0.5f);
    EXPECT_EQ(player->Gold(), 0);
    EXPECT_FALSE(pop->IsClosing()) << "stays open with both buttons";
    Seconds(1);
    ASSERT_TRUE(Press("Pop_HotTime/Panel/AdButton"));
    Seconds(0.2f);
    EXPECT_EQ(player->Gold(), drawn * 2);
    EXPECT_EQ(player->HotTime_LastGetDateTime2(), (DateTime{2026, 3, 10, 18, 10, 0}));
}

TEST_F(HotTimeTest, ASecondPopupForAClaimedWindowPaysNothing) {
    StartService();
    engine::WallClock::SetFixed({2026, 3, 10, 12, 20, 0});
    HotTimePopup* first = Queue();
    ASSERT_NE(first, nullptr);
    // Opened directly from the template, because the queue refuses a second popup while one
    // exists.
    auto* second = manager->Open(HotTimePopup::kTemplate)->GetComponent<HotTimePopup>();
    rt().Step();
    // `Pay` reports whether it paid. The first call claims the window, so the second popup is
    // refused although it has not paid anything itself.
    EXPECT_TRUE(first->Pay(100));
    EXPECT_FALSE(second->Pay(100));
    EXPECT_EQ(player->Gold(), 100);
}
