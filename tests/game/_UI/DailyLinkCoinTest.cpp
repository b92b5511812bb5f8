/*
 * Checks the two link buttons that pay coins once a day and open a page on every press. Each coin
 * is built on its own canvas, reads the stored date of its last payment when it starts, and shows
 * a badge while today's coins are unpaid. The clock is fixed, so a day passes only when a test
 * sets it.
 */
#include "_UI/DailyLinkCoin.h"

#include <gtest/gtest.h>

#include "07. Settings/StaticGameSettings.h"
#include "_UI/FaceBookCoin.h"
#include "_UI/MoreGameCoin.h"
#include "engine/UrlOpener.h"
#include "engine/ui/UiFactory.h"
#include "game/_UI/Popup/DailyRewardsFixture.h"

using engine::DateTime;

class DailyLinkCoinTest : public DailyRewardsTest {
protected:
    void SetUp() override {
        DailyRewardsTest::SetUp();
        // The list of opened pages is shared by all tests, so it is emptied before and after each
        // one.
        engine::UrlOpener::Reset();
    }
    void TearDown() override {
        engine::UrlOpener::Reset();
        DailyRewardsTest::TearDown();
    }
    template <class T>
    T* Make() {
        engine::Canvas* canvas = engine::ui::UiFactory::MakeCanvas("Lobby");
        auto* g = engine::ui::UiFactory::Node(canvas->gameObject(), "Coin")->gameObject();
        auto* c = g->AddComponent<T>();
        c->CoinImage = engine::ui::UiFactory::Node(g, "Badge")->gameObject();
        // The badge must be linked before this frame, in which the component starts and does its
        // first check of the date.
        rt().Step();
        return c;
    }
    bool Badge(game::DailyLinkCoin* c) const { return c->CoinImage->activeSelf(); }
    size_t Opened(const std::string& url) const {
        size_t n = 0;
        for (const std::string& u : engine::UrlOpener::Opened()) n += u == url;
        return n;
    }
};

TEST_F(DailyLinkCoinTest, EachPagePaysOncePerDayAndOpensOnEveryPress) {
    struct Case {
        const char* what;
        int gold;
        std::string url;
        // Run inside the loop, not when the table is built. It also fills the pointer that press
        // uses, so make has to come first.
        std::function<game::DailyLinkCoin*()> make;
        std::function<void()> press;
    };
    game::FaceBookCoin* fb = nullptr;
    game::MoreGameCoin* more = nullptr;
    const Case cases[] = {
        {"social page", 200, game::StaticGameSettings::FaceBookURL(), [&] { return fb = Make<game::FaceBookCoin>(); },
         [&] { fb->OnClickFaceBookButton(); }},
        {"other games", 150, game::StaticGameSettings::MoreGameURL(), [&] { return more = Make<game::MoreGameCoin>(); },
         [&] { more->OnClickMoreGameButton(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both coins pay the same player, so the gold starts from zero for each.
        player->SetGold(0);
        game::DailyLinkCoin* coin = c.make();
        EXPECT_TRUE(Badge(coin)) << "never paid: the badge shows";
        c.press();
        c.press();  // a quick second press, inside the coin animation's 0.1 s
        EXPECT_EQ(player->Gold(), c.gold);
        EXPECT_FALSE(Badge(coin));
        EXPECT_EQ(Opened(c.url), 2u) << "the page opens on every press";
        EXPECT_EQ(Fresh()->Gold(), c.gold);
        // Waits out the animation, so that this third press is refused by the stored date and not
        // by an animation still running.
        Seconds(0.2f);
        c.press();
        EXPECT_EQ(player->Gold(), c.gold);
    }
}

TEST_F(DailyLinkCoinTest, BadgeShowsFromTheMidnightAfterThePaidDay) {
    struct Case {
        const char* what;
        int y, m, d;
        bool badge;
    };
    // Today is 2026-03-10.
    const Case cases[] = {
        {"never", 0, 0, 0, true},
        {"yesterday", 2026, 3, 9, true},
        {"today", 2026, 3, 10, false},
        {"tomorrow (clock set back)", 2026, 3, 11, false},
        {"no calendar day", 2026, 2, 31, true},
    };
    // The date is stored before the coin is made, because the coin reads it as it starts. A date
    // that does not exist, such as 31 February, counts as never paid.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        player->SetFaceBookYear(c.y);
        player->SetFaceBookMonth(c.m);
        player->SetFaceBookDay(c.d);
        EXPECT_EQ(Badge(Make<game::FaceBookCoin>()), c.badge);
    }
    // Paid at 23:59: the check of the next day shows it again.
    engine::WallClock::SetFixed({2026, 3, 10, 23, 59, 0});
    auto* coin = Make<game::FaceBookCoin>();
    // The last table row left year 2026 and month 2, so this makes the stored date 9 February, a
    // past day, and the coin can be paid again.
    player->SetFaceBookDay(9);
    coin->DailyCoinCheck();
    coin->OnClickFaceBookButton();
    EXPECT_FALSE(Badge(coin));
    // Only a minute has passed since the payment, so it is the change of calendar day that counts
    // and not 24 hours.
    engine::WallClock::SetFixed({2026, 3, 11, 0, 0, 0});
    coin->DailyCoinCheck();
    EXPECT_TRUE(Badge(coin));
}
