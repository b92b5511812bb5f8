/*
 * Covers the prize wheel in three layers: the rules for drawing a slot and stopping the wheel, the
 * popup that spins and pays, and the lobby button. Popup and button meet in the player's data: a
 * spin stores its time and a daily or advertisement flag, from which the button chooses its usable
 * or waiting look and clears flags that have run out. Slots count from 1, while the lists are
 * indexed from 0. A prize is paid as the spin starts, so collecting it later only clears the
 * display.
 */
#include "_UI/Popup/RoulettePopup.h"

#include <gtest/gtest.h>

#include <cmath>

#include "_UI/Popup/RouletteItemStatus.h"
#include "_UI/Popup/RouletteWheelView.h"
#include "_UI/RouletteStatus.h"
#include "engine/AdMediation.h"
#include "engine/ui/UiFactory.h"
#include "game/_UI/Popup/DailyRewardsFixture.h"

using engine::DateTime;
using engine::ui::UiInspect;
using game::RoulettePopup;
using game::RouletteStatus;

TEST(RouletteRules, DrawTakesTheFirstSlotBelowZeroAndTheLastForTheWholeTotal) {
    const std::vector<float> w{10, 20, 4, 15, 8, 25, 10, 8};  // total 100
    // The weights come off the draw in turn until it falls below zero. For 10, the first weight
    // leaves 0, which is not below zero, and the second leaves -20, so slot 2 wins. A draw of 100
    // only reaches zero after all eight and goes to slot 8.
    const struct {
        float r;
        int slot;
    } cases[] = {{0, 1}, {9.99f, 1}, {10, 2}, {29.99f, 2}, {30, 3}, {99.99f, 8}, {100, 8}};
    for (const auto& c : cases) EXPECT_EQ(RoulettePopup::DrawSlot(w, c.r), c.slot) << c.r;
    EXPECT_EQ(RoulettePopup::DrawSlot({5, 0, 0}, 5), 3) << "a draw equal to the total lands on the last slot";
    // No weights give slot 0, whose prize is nothing, so an empty wheel cannot pay.
    EXPECT_EQ(RoulettePopup::DrawSlot({}, 0), 0);
    EXPECT_EQ(RoulettePopup::PrizeOf(0).intValue, 0);
    EXPECT_EQ(RoulettePopup::PrizeOf(9).intValue, 0) << "a slot beyond the eighth pays nothing";
}

TEST(RouletteRules, SlotAngleIsWholeDegreesAndTheTurnStopsWithTheSlotUnderThePointer) {
    EXPECT_EQ(RoulettePopup::SlotAngle(8), 45);
    // 360 / 7 is about 51.4, cut to 51.
    EXPECT_EQ(RoulettePopup::SlotAngle(7), 51);
    EXPECT_EQ(RoulettePopup::SlotAngle(0), 0);
    // The offset of 5, three slots of 45 degrees and two full turns of 360 add up to 860.
    EXPECT_FLOAT_EQ(RoulettePopup::TargetAngle(45, 3, 2, 5), 5 + 135 + 720);
    for (int n : {7, 8}) {
        const int deg = RoulettePopup::SlotAngle(n);
        for (int k = 1; k <= n; ++k)
            for (float o : {5.0f, static_cast<float>(deg) - 5.0f})
                for (int t : {2, 3}) {
                    const float turn = RoulettePopup::TargetAngle(deg, k, t, o);
                    // The pointer is at 90 degrees. fmod keeps the sign, so a negative rest is
                    // moved up by 360 before the comparison. The two offsets stop the wheel 5
                    // degrees from either edge of the slot, and the slot's angle must still lie
                    // within half a slot of the pointer, 22.5 degrees for eight slots.
                    float a = std::fmod(game::RouletteWheelView::SlotAngle(k, n, turn), 360.0f);
                    if (a < 0) a += 360;
                    EXPECT_LT(std::abs(a - 90), deg / 2.0f) << n << " slots, slot " << k << ", offset " << o;
                }
    }
}

class RoulettePopupTest : public DailyRewardsTest {
protected:
    RoulettePopup* Open(bool usedToday) {
        engine::GameObject* g = RoulettePopup::OnClickRoulette(manager, usedToday);
        rt().Step();
        return g ? g->GetComponent<RoulettePopup>() : nullptr;
    }
    // Only slot `k` can be drawn.
    static void OnlySlot(RoulettePopup* r, int k) {
        // The weight of 1 goes to index k - 1.
        for (size_t i = 0; i < r->ItemList.size(); ++i) r->ItemList[i] = static_cast<int>(i) + 1 == k ? 1.0f : 0.0f;
    }
    DateTime StoredTime() const {
        return {player->RouletteYear(), player->RouletteMonth(), player->RouletteDay(),
                player->RouletteHour(), player->RouletteMinute(), player->RouletteSecond()};
    }
    // Spin over, prize shown and collected, its display gone.
    void CollectPrize() {
        // Long enough for the turn to end, since the collect button can only be pressed after it.
        // A failed assertion here leaves just this helper, and the calling test goes on.
        Seconds(4.7f);
        ASSERT_TRUE(Press("Popup_Roulette/Panel/GetItemButton"));
        Seconds(0.5f);
    }
    // Has to equal the fixture's clock, because stored spin times are compared with it to the
    // second.
    const DateTime now{2026, 3, 10, 13, 20, 5};
};

TEST_F(RoulettePopupTest, FreeSpinStoresItsPrizeAndTimeBeforeTheWheelTurnsThenOffersTheAdvertisement) {
    RoulettePopup* r = Open(false);
    ASSERT_NE(r, nullptr);
    OnlySlot(r, 2);
    r->RouletteItems_Info[1]->ChangeItem("reward:gold", "999");  // the text is only shown
    ASSERT_TRUE(Press("Popup_Roulette/Panel/SpinButton"));
    // Checked straight after the press, well before the 4.7 seconds that CollectPrize waits, so
    // the payment cannot depend on the wheel stopping.
    EXPECT_EQ(player->Gold(), 100);
    EXPECT_TRUE(player->IsDailyRoulette());
    EXPECT_EQ(StoredTime(), now) << "the free spin records its time";
    EXPECT_EQ(Events("Roulette_Daily"), 1);
    EXPECT_EQ(Fresh()->Gold(), 100) << "stored before the wheel stops";
    // Calls the handler directly, so the refusal has to come from the handler and not from a
    // hidden button. A second payment would show in the gold below.
    r->OnClickButtonSpin();  // a press while it turns
    manager->OnBackKey();
    rt().Step();
    EXPECT_FALSE(r->IsClosing()) << "no close while spinning";
    EXPECT_EQ(player->Gold(), 100);

    CollectPrize();
    EXPECT_EQ(UiInspect::TextOf("Popup_Roulette/Panel/GetItem/Text"), "999");
    EXPECT_FALSE(r->isSpining);
    EXPECT_TRUE(UiInspect::IsShown("Popup_Roulette/Panel/MoreAdsButton"));
    EXPECT_EQ(player->Gold(), 100);

    // A second wheel on the same day offers only the advertisement, and its free spin pays nothing.
    RoulettePopup* again = Open(true);
    EXPECT_FALSE(UiInspect::IsShown("Popup_Roulette/Panel/SpinButton"));
    // The button is hidden, but the handler can still be called, and it must refuse by itself.
    again->OnClickButtonSpin();
    EXPECT_EQ(player->Gold(), 100);
}

TEST_F(RoulettePopupTest, AdvertisementSpinPaysOnceWhenWatchedAndStartsTheCoolDown) {
    StartAds();
    // Marks the free spin as used in the player's data, to agree with the argument given to Open.
    player->SetIsDailyRoulette(true);
    RoulettePopup* r = Open(true);
    ASSERT_NE(r, nullptr);
    OnlySlot(r, 5);  // one bomb
    // Affects only the next advertisement: the first press earns nothing and leaves the flag
    // unset, and the second press pays.
    engine::AdMediation::CloseNextEarly(engine::AdFormat::Rewarded);
    ASSERT_TRUE(Press("Popup_Roulette/Panel/MoreAdsButton"));
    Seconds(0.3f);
    EXPECT_EQ(player->ItemBomb(), 0) << "closed early: nothing";
    EXPECT_FALSE(player->IsAdsRoulette());

    Seconds(1.0f);  // a new advertisement has loaded
    ASSERT_TRUE(Press("Popup_Roulette/Panel/MoreAdsButton"));
    Seconds(0.1f);
    EXPECT_EQ(player->ItemBomb(), 1);
    EXPECT_TRUE(player->IsAdsRoulette());
    EXPECT_EQ(StoredTime(), now);
    EXPECT_EQ(Events("Roulette_reward"), 1);
    // Stands for a reward callback that arrives twice; the bomb count has to stay at 1.
    r->AdSpinRewarded();  // the same reward reported again
    EXPECT_EQ(player->ItemBomb(), 1);
    CollectPrize();
    Seconds(0.5f);
    EXPECT_EQ(Find<RoulettePopup>(), nullptr) << "after the advertisement spin the wheel closes";
}

TEST_F(RoulettePopupTest, OfflineOffersNoAdvertisementAndClosesAfterTheFreeSpin) {
    // Set before the wheel opens, so that it already offers the button for having no
    // advertisement.
    engine::DeviceInfo::SetInternetReachable(false);
    RoulettePopup* used = Open(true);
    EXPECT_TRUE(UiInspect::IsShown("Popup_Roulette/Panel/MoreNoAdsButton"));
    EXPECT_FALSE(UiInspect::IsShown("Popup_Roulette/Panel/MoreAdsButton"));
    // This wheel has to be gone before the next one opens, as the last check expects to find no
    // wheel at all.
    used->OffPopupSetting();
    Seconds(0.5f);
    RoulettePopup* r = Open(false);
    ASSERT_TRUE(Press("Popup_Roulette/Panel/SpinButton"));
    CollectPrize();
    Seconds(0.5f);
    EXPECT_EQ(Find<RoulettePopup>(), nullptr);
    (void)r;
}

// ---------------------------------------------------------------- the lobby button

class RouletteStatusTest : public DailyRewardsTest {
protected:
    // Builds the least that the button needs: a usable node and a waiting node holding the time
    // label. The fields and the cool-down of 600 seconds are set before the first frame, in which
    // the component begins to use them.
    RouletteStatus* Button() {
        engine::Canvas* canvas = engine::ui::UiFactory::MakeCanvas("Lobby");
        auto* g = engine::ui::UiFactory::Node(canvas->gameObject(), "Roulette")->gameObject();
        auto* s = g->AddComponent<RouletteStatus>();
        s->enableRewardButton = engine::ui::UiFactory::Node(g, "Usable")->gameObject();
        auto* waiting = engine::ui::UiFactory::Node(g, "Waiting")->gameObject();
        s->disableRewardButton = waiting;
        s->timeText = engine::ui::UiFactory::Label(waiting, "Time", "", {100, 50});
        s->CoolTime = 600;
        rt().Step();
        return s;
    }
    bool Usable(RouletteStatus* s) const { return s->enableRewardButton->activeSelf(); }
    bool Waiting(RouletteStatus* s) const { return s->disableRewardButton->activeSelf(); }
    void StoreSpin(const DateTime& t, bool daily, bool ads) {
        RouletteStatus::StoreTime(*player, t);
        player->SetIsDailyRoulette(daily);
        player->SetIsAdsRoulette(ads);
    }
    const DateTime now{2026, 3, 10, 13, 20, 5};
};

TEST_F(RouletteStatusTest, FirstLaunchIsUsableOnceRewardButtonsAreAllowed) {
    RouletteStatus* s = Button();
    // With no spin stored yet, the time becomes 13:20:05 less 600 seconds, which is 13:10:05, so
    // no cool-down is left to wait for.
    EXPECT_EQ(DateTime(player->RouletteYear(), player->RouletteMonth(), player->RouletteDay(), player->RouletteHour(),
                       player->RouletteMinute(), player->RouletteSecond()),
              now.AddSeconds(-600))
        << "back-dated by the cool-down";
    EXPECT_FALSE(Usable(s));
    EXPECT_FALSE(Waiting(s));
    // Until this static flag is set, neither of the two looks is shown.
    game::LoadManager::checkIsCanRewardBtn = true;
    rt().RunFrames(2);
    EXPECT_TRUE(Usable(s));
    EXPECT_FALSE(Waiting(s));
}

TEST_F(RouletteStatusTest, CoolDownCountsDownAndItsEndOrANewDayFreesBothSpins) {
    struct Case {
        const char* what;
        DateTime spin;
        bool daily, ads;
        bool waiting;       // the countdown shows
        std::string text;   // its first text
        bool dailyAfter;    // the free spin still used
    };
    // In the first case 600 - 125 leaves 475 seconds, or 7:55; the text is read a few frames later
    // and shows 7:54. In the second, an hour has passed on the same day, so the free spin stays
    // used, yet nothing has to be waited for. A stored month 13 is no valid date and frees the
    // spin instead of blocking it.
    const Case cases[] = {
        {"cool-down running", now.AddSeconds(-125), true, true, true, "7:54", true},
        {"free spin today, no advertisement spin", now.AddSeconds(-3600), true, false, false, "", true},
        {"free spin yesterday", {2026, 3, 9, 23, 59, 0}, true, false, false, "", false},
        {"cool-down over", now.AddSeconds(-601), true, true, false, "", false},
        {"new day during a cool-down", {2026, 3, 9, 23, 58, 0}, true, true, false, "", false},
        {"stored time is no time", {2026, 13, 40, 0, 0, 0}, true, true, false, "", false},
    };
    game::LoadManager::checkIsCanRewardBtn = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StoreSpin(c.spin, c.daily, c.ads);
        RouletteStatus* s = Button();
        rt().RunFrames(2);
        EXPECT_EQ(Waiting(s), c.waiting);
        EXPECT_EQ(Usable(s), !c.waiting);
        if (c.waiting) {
            EXPECT_EQ(s->timeText->text(), c.text);
        }
        EXPECT_EQ(player->IsDailyRoulette(), c.dailyAfter);
        // The parent is the canvas that Button made, so each case starts without the previous
        // button.
        engine::GameObject::Destroy(s->gameObject()->parent());
        rt().Step();
    }
    // The running cool-down ends: both spins again, the same day.
    StoreSpin(now.AddSeconds(-590), true, true);
    RouletteStatus* s = Button();
    rt().RunFrames(2);
    EXPECT_TRUE(Waiting(s));
    // A spin stored 590 seconds ago leaves 10 seconds of the 600, and 10.5 seconds carries the
    // clock past the end without a change of day.
    Seconds(10.5f);
    EXPECT_TRUE(Usable(s));
    EXPECT_FALSE(player->IsDailyRoulette());
    EXPECT_FALSE(player->IsAdsRoulette());
}
