// The daily rewards on a booted run: the login calendar at the first arrival of a day, paid
// into the gold display in the top bar.

#include "_UI/City/DailyRewards.h"

#include <gtest/gtest.h>

#include "_Small Function/PlayerData.h"
#include "_UI/CoinMoveController.h"
#include "_UI/Popup/WeeklyBonusPop.h"
#include "_UI/Popup/WeeklyGetItem.h"
#include "engine/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "CityFixture.h"
#include "engine/WallClock.h"

using namespace game;
using engine::ui::UiInspect;

namespace {
class DailyRewardsCityTest : public CityTest {
protected:
    void ReturnToMap() {
        LoadingImageManager::_isGameStart = false;
        engine::SceneManager::LoadScene("MainScene");
        rt().RunFrames(3);
    }
    // Frames run at 64 a second, so 5.0 seconds is 320 frames; the added half rounds to the
    // nearest frame.
    void Seconds(float s) { rt().RunFrames(static_cast<long>(s * 64 + 0.5f)); }
};
}  // namespace

TEST_F(DailyRewardsCityTest, CalendarShowsAtTheFirstArrivalOfADayAndPaysIntoTheGoldDisplay) {
    ASSERT_TRUE(BootToMap());
    rt().RunFrames(2);
    EXPECT_EQ(UiInspect::TextOf("TopBar/GoldDisplay/Gold"), "0");
    ASSERT_TRUE(UiInspect::Press("IntroPlay"));
    Seconds(1.0f);
    EXPECT_TRUE(UiInspect::IsShown("Popup_WeeklyBonus"));
    Seconds(5.0f);  // stamp, flight, collect, close
    EXPECT_FALSE(UiInspect::IsShown("Popup_WeeklyBonus"));
    // The first day pays 100. The stored balance and the text in the top bar are checked
    // separately, since the display could lag behind the balance.
    EXPECT_EQ(PlayerData::GetInstance()->Gold(), 100);
    EXPECT_EQ(UiInspect::TextOf("TopBar/GoldDisplay/Gold"), "100");

    ReturnToMap();  // back from a stage the same day
    Seconds(1.0f);
    EXPECT_FALSE(UiInspect::IsShown("Popup_WeeklyBonus"));

    // The date has to change before the scene loads, so that this arrival counts as the first of a
    // new day.
    engine::WallClock::SetFixed({2026, 5, 5, 8, 0, 0});
    LoadingImageManager::_isGameStart = true;  // the next day's launch passes the intro again
    engine::SceneManager::LoadScene("MainScene");
    rt().RunFrames(3);
    // Read before the intro is passed, so the hammer paid afterwards shows up as a difference of
    // one.
    const int hammers = PlayerData::GetInstance()->ItemHammer();
    ASSERT_TRUE(UiInspect::Press("IntroPlay"));
    Seconds(1.0f);
    EXPECT_TRUE(UiInspect::IsShown("Popup_WeeklyBonus/Panel/Day2"));
    Seconds(5.0f);
    EXPECT_EQ(PlayerData::GetInstance()->ItemHammer(), hammers + 1) << "day 2 pays a hammer";
}

TEST_F(DailyRewardsCityTest, CollectedGoldThrowsFiveCoinsThatFlyToTheGoldDisplay) {
    ASSERT_TRUE(BootToMap());
    ASSERT_TRUE(UiInspect::Press("IntroPlay"));
    // Searches afresh on each call, because coins are removed during the flight and a kept list
    // would go stale.
    auto coins = [] { return engine::Runtime::Get().FindObjectsOfType<CoinMoveController>(); };
    ASSERT_TRUE(rt().RunUntil([&] { return !coins().empty(); }, 64 * 6)) << "no coins at collecting";
    EXPECT_EQ(coins().size(), static_cast<size_t>(WeeklyGetItem::kCoinCount));
    // The balance is already full while the coins are still in the air, so the flight is only for
    // show and cutting it short costs the player nothing.
    EXPECT_EQ(PlayerData::GetInstance()->Gold(), 100) << "paid when the coins start";
    const engine::GameObject* counter = UiInspect::Find("TopBar/GoldDisplay/Gold");
    ASSERT_NE(counter, nullptr);
    const engine::Rect target = *counter->GetComponent<engine::ui::RectTransform>()->ScreenRect();
    // Starts far off the screen, so the closeness checks fail if no coin position was ever read.
    engine::Vec2 last{-1000, -1000};
    // Follows the front coin for at most 128 frames. Its centre is noted before each step, so the
    // last value is where a coin stood just before the list became empty.
    for (int frame = 0; frame < 64 * 2 && !coins().empty(); ++frame) {
        const auto r = coins().front()->gameObject()->GetComponent<engine::ui::RectTransform>()->ScreenRect();
        if (r) last = {r->x + r->width / 2, r->y + r->height / 2};
        rt().Step();
    }
    EXPECT_TRUE(coins().empty()) << "each coin is removed at the counter";
    // The last noted place comes from before the removing step and may fall short of the counter's
    // centre, hence a tolerance of one counter width across and two heights down.
    EXPECT_NEAR(last.x, target.x + target.width / 2, target.width);
    EXPECT_NEAR(last.y, target.y + target.height / 2, target.height * 2);
}
