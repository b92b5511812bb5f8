// The lobby's daily rewards as the window draws them, offscreen.
// TP_DAILY_SHOT=<dir> also writes the pictures (calendar.png, ...) for a look.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "_UI/CoinMoveController.h"
#include "app/DesktopUi.h"
#include "engine/Runtime.h"
#include "app/MapPainter.h"
#include "app/PiecePainter.h"
#include "app/RewardPainter.h"
#include "engine/OffscreenCanvas.h"
#include "engine/Screen.h"
#include "engine/WallClock.h"
#include "game/_UI/City/CityFixture.h"

namespace {
constexpr int kW = 540, kH = 960;

class DailyRewardsPictureTest : public CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        app::PiecePainter::RegisterAll();
        app::MapPainter::Register();
        app::RewardPainter::Register();
        engine::WallClock::SetFixed({2026, 5, 4, 12, 30, 0});
    }
    void TearDown() override {
        CityTest::TearDown();
        engine::WallClock::Set(nullptr);
    }
    // The screen drawn now; written as `name` when TP_DAILY_SHOT names a folder.
    std::vector<std::uint8_t> Draw(const char* name) {
        engine::OffscreenCanvas canvas(kW, kH);
        EXPECT_TRUE(canvas.ok());
        if (!canvas.ok()) return {};
        canvas.draw().Clear({0, 0, 0, 1});
        app::DesktopUi::Draw(canvas.draw(), kW, kH);
        if (const char* dir = std::getenv("TP_DAILY_SHOT")) {
            EXPECT_TRUE(canvas.SavePng((std::filesystem::path(dir) / name).string()));
        }
        return canvas.ReadRgba();
    }
    // Pixels of the coin's gold: strong red and green, little blue.
    static int GoldPixels(const std::vector<std::uint8_t>& px) {
        int n = 0;
        for (size_t i = 0; i + 3 < px.size(); i += 4)
            if (px[i] > 220 && px[i + 1] > 170 && px[i + 1] < 225 && px[i + 2] < 90) ++n;
        return n;
    }
    void Seconds(float s) { rt().RunFrames(static_cast<long>(s * 64 + 0.5f)); }
};
}  // namespace

TEST_F(DailyRewardsPictureTest, CalendarIsDrawnOverTheMapWithItsRewards) {
    engine::Screen::SetSize(kW, kH);
    ASSERT_TRUE(BootToMap());
    ASSERT_TRUE(engine::ui::UiInspect::Press("IntroPlay"));
    Seconds(1.2f);
    ASSERT_TRUE(engine::ui::UiInspect::IsShown("Popup_WeeklyBonus"));
    const auto px = Draw("calendar.png");
    EXPECT_GT(GoldPixels(px), 300) << "the coins of the gold days are drawn";
    // Collected: the coins fly off to the gold display.
    auto coins = [] { return engine::Runtime::Get().FindObjectsOfType<game::CoinMoveController>(); };
    ASSERT_TRUE(rt().RunUntil([&] { return !coins().empty(); }, 64 * 6));
    rt().RunFrames(20);
    Draw("calendar-coins.png");
}

TEST_F(DailyRewardsPictureTest, RouletteIsReachableFromTheMapAndItsWheelTurns) {
    engine::Screen::SetSize(kW, kH);
    game::LoadManager::checkIsCanRewardBtn = true;  // as after the first stage
    ASSERT_TRUE(BootToMap());
    ASSERT_TRUE(engine::ui::UiInspect::Press("IntroPlay"));
    Seconds(7);  // the calendar has paid and closed; the limited offer is next
    if (engine::ui::UiInspect::IsShown("Popup_LimitedShop")) {
        ASSERT_TRUE(engine::ui::UiInspect::Press("Popup_LimitedShop/Panel/CloseButton"));
        Seconds(1);
    }
    // 12:30: the noon hot time follows in the queue; its plain claim lands in the gold display.
    ASSERT_TRUE(engine::ui::UiInspect::IsShown("Pop_HotTime"));
    Draw("hottime.png");
    ASSERT_TRUE(engine::ui::UiInspect::Press("Pop_HotTime/Panel/NormalButton"));
    Seconds(4);
    EXPECT_FALSE(engine::ui::UiInspect::IsShown("Pop_HotTime"));
    EXPECT_GT(game::PlayerData::GetInstance()->Gold(), 100);
    EXPECT_EQ(engine::ui::UiInspect::TextOf("TopBar/GoldDisplay/Gold"),
              std::to_string(game::PlayerData::GetInstance()->Gold()));
    Draw("map.png");
    ASSERT_TRUE(engine::ui::UiInspect::Press("Roulette/RouletteButton"));
    Seconds(0.5f);
    ASSERT_TRUE(engine::ui::UiInspect::Press("Popup_Roulette/Panel/SpinButton"));
    Seconds(1.0f);
    const auto turning = Draw("roulette.png");
    Seconds(0.2f);
    EXPECT_NE(Draw("roulette2.png"), turning) << "the wheel turns";
    Seconds(4);
    EXPECT_TRUE(engine::ui::UiInspect::IsShown("Popup_Roulette/Panel/GetItem"));
    Draw("roulette_prize.png");
}
