/*
 * Plays the lobby's daily gift from button press to payment on a booted game with a fixed clock,
 * and checks the date rule behind it directly. A press opens the gift popup, one of the popup's
 * buttons pays the gold, and the button's label then changes until a later calendar day. The tests
 * move the clock and reload the main scene to stand for a new day, a return from a stage or a
 * quit. Gold is compared with the amount held before the press.
 */
#include "_UI/City/DailyGiftButton.h"

#include <gtest/gtest.h>

#include "_Small Function/PlayerData.h"
#include "CityFixture.h"
#include "engine/WallClock.h"

using namespace game;
using engine::DateTime;
using engine::ui::UiInspect;

namespace {
class DailyGiftButtonTest : public CityTest {
protected:
    // Reloads the main scene with the intro off. A test that moves the clock does so before
    // calling this, so the button is built under the new date.
    void ReturnToMap() {
        LoadingImageManager::_isGameStart = false;
        engine::SceneManager::LoadScene("MainScene");
        rt().RunFrames(3);
    }
    // Turns seconds into frames at 64 a second; the added half rounds to the nearest frame, so 2.0
    // gives 128.
    void Seconds(float s) { rt().RunFrames(static_cast<long>(s * 64 + 0.5f)); }
    static constexpr const char* kButton = "BottomBar/DailyGiftButton";
};
}  // namespace

TEST_F(DailyGiftButtonTest, TheGiftOpensOnceADayAndTheButtonSaysWhenItIsTaken) {
    ASSERT_TRUE(BootToMap());
    ReturnToMap();
    ASSERT_TRUE(UiInspect::IsShown(kButton));
    EXPECT_EQ(UiInspect::TextOf(std::string(kButton) + "/Label"), "Daily gift");
    const int gold = PlayerData::GetInstance()->Gold();

    ASSERT_TRUE(UiInspect::Press(kButton));
    rt().RunFrames(3);
    ASSERT_TRUE(UiInspect::IsShown("Popup_DailyBonus"));
    ASSERT_TRUE(UiInspect::Press("Popup_DailyBonus/Panel/GetButton"));
    Seconds(2.0f);
    EXPECT_EQ(PlayerData::GetInstance()->Gold(), gold + 200);
    EXPECT_EQ(UiInspect::TextOf(std::string(kButton) + "/Label"), "Back tomorrow");

    // The same day, even back from a stage: the press opens nothing.
    ReturnToMap();
    EXPECT_EQ(UiInspect::TextOf(std::string(kButton) + "/Label"), "Back tomorrow");
    // The press result is left unchecked on purpose: what counts is that no popup appears and the
    // gold stays put.
    UiInspect::Press(kButton);
    rt().RunFrames(3);
    EXPECT_FALSE(UiInspect::IsShown("Popup_DailyBonus"));
    EXPECT_EQ(PlayerData::GetInstance()->Gold(), gold + 200);

    // One second past midnight is under fifteen hours after the opening at 9:30, so this holds
    // only if calendar days are compared and not elapsed time.
    engine::WallClock::SetFixed({2026, 5, 5, 0, 0, 1});
    ReturnToMap();
    EXPECT_EQ(UiInspect::TextOf(std::string(kButton) + "/Label"), "Daily gift");
    ASSERT_TRUE(UiInspect::Press(kButton));
    rt().RunFrames(3);
    EXPECT_TRUE(UiInspect::IsShown("Popup_DailyBonus"));
}

TEST_F(DailyGiftButtonTest, AvailableOnlyOnADayAfterTheLastOpening) {
    ASSERT_TRUE(BootToMap());  // the stored values' keys, as the game has them
    EXPECT_TRUE(DailyGiftButton::IsAvailable({2026, 5, 4, 9, 30, 0})) << "never opened";
    // Stores the opening day directly, so the rows below test the date rule without a popup.
    PlayerData::SaveGameDateTime(DailyGiftButton::kLastOpenedKey, {2026, 5, 4, 0, 0, 0});
    const struct {
        DateTime today;
        bool available;
    } rows[] = {
        {{2026, 5, 4, 23, 59, 59}, false},  // the same day
        {{2026, 5, 5, 0, 0, 0}, true},      // the next day
        {{2027, 1, 1, 12, 0, 0}, true},
        {{2026, 5, 3, 12, 0, 0}, false},    // the clock set back: wait for the stored day to pass
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.today.ToText());
        EXPECT_EQ(DailyGiftButton::IsAvailable(r.today), r.available);
    }
}

TEST_F(DailyGiftButtonTest, AGiftLeftOpenWhenTheGameQuitsIsStillThereAndPaysOnce) {
    ASSERT_TRUE(BootToMap());
    ReturnToMap();
    const int gold = PlayerData::GetInstance()->Gold();
    ASSERT_TRUE(UiInspect::Press(kButton));
    rt().RunFrames(3);
    ASSERT_TRUE(UiInspect::IsShown("Popup_DailyBonus"));
    UiInspect::Press(kButton);  // under the open gift: no second one
    rt().RunFrames(3);
    EXPECT_EQ(UiInspect::FindAll("Popup_DailyBonus").size(), 1u);

    // The scene goes (as when the game quits) while the gift waits to be taken.
    ReturnToMap();
    // Leaving without taking the gift pays nothing and does not use up the day, so the label still
    // offers it.
    EXPECT_EQ(PlayerData::GetInstance()->Gold(), gold);
    EXPECT_EQ(UiInspect::TextOf(std::string(kButton) + "/Label"), "Daily gift");
    ASSERT_TRUE(UiInspect::Press(kButton));
    rt().RunFrames(3);
    ASSERT_TRUE(UiInspect::Press("Popup_DailyBonus/Panel/TwiceButton"));
    Seconds(2.0f);
    // This button pays 400, twice the 200 of the plain one, and the total also shows that the
    // abandoned gift added nothing.
    EXPECT_EQ(PlayerData::GetInstance()->Gold(), gold + 400);
    EXPECT_EQ(UiInspect::TextOf(std::string(kButton) + "/Label"), "Back tomorrow");
}
