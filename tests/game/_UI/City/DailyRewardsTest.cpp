// The daily rewards on a booted run: the login calendar at the first arrival of a day, paid
// into the gold display in the top bar.

#include "_UI/City/DailyRewards.h"

#include <gtest/gtest.h>

#include "_Small Function/PlayerData.h"
#include "_UI/Popup/WeeklyBonusPop.h"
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
    EXPECT_EQ(PlayerData::GetInstance()->Gold(), 100);
    EXPECT_EQ(UiInspect::TextOf("TopBar/GoldDisplay/Gold"), "100");

    ReturnToMap();  // back from a stage the same day
    Seconds(1.0f);
    EXPECT_FALSE(UiInspect::IsShown("Popup_WeeklyBonus"));

    engine::WallClock::SetFixed({2026, 5, 5, 8, 0, 0});
    LoadingImageManager::_isGameStart = true;  // the next day's launch passes the intro again
    engine::SceneManager::LoadScene("MainScene");
    rt().RunFrames(3);
    const int hammers = PlayerData::GetInstance()->ItemHammer();
    ASSERT_TRUE(UiInspect::Press("IntroPlay"));
    Seconds(1.0f);
    EXPECT_TRUE(UiInspect::IsShown("Popup_WeeklyBonus/Panel/Day2"));
    Seconds(5.0f);
    EXPECT_EQ(PlayerData::GetInstance()->ItemHammer(), hammers + 1) << "day 2 pays a hammer";
}
