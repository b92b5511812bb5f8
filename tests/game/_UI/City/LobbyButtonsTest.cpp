/*
 * Presses the lobby's buttons on a booted game and checks which screen or popup each one opens.
 * The achievements button leads to the game service's own screen, whose state is read back through
 * static calls and reset around each test. The package offers are reached in two ways, from the
 * bottom bar and from the theme popup, and both must open the same popup. Each test reloads the
 * main scene with the intro off before pressing.
 */
#include "_UI/City/LobbyButtons.h"

#include <gtest/gtest.h>

#include "game/_UI/City/CityFixture.h"
#include "_Small Function/PlayerData.h"
#include "engine/GameServices.h"

using engine::GameServices;
using engine::ui::UiInspect;

namespace {

class LobbyButtonsTest : public CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        GameServices::Reset();
    }
    void TearDown() override {
        GameServices::Reset();
        CityTest::TearDown();
    }
};

}  // namespace

TEST_F(LobbyButtonsTest, TheAchievementsButtonOpensTheServicesScreenWithEveryAchievementOfTheAccount) {
    ASSERT_TRUE(BootToMap());
    game::LoadingImageManager::_isGameStart = false;
    engine::SceneManager::LoadScene("MainScene");
    rt().RunFrames(3);
    ASSERT_TRUE(UiInspect::IsShown("TopBar/AchievementsButton"));
    // No screen may be up before the press, otherwise the check after it would prove nothing.
    EXPECT_EQ(GameServices::ShownScreen(), GameServices::Screen::None);

    ASSERT_TRUE(UiInspect::Press("TopBar/AchievementsButton"));
    rt().RunFrames(3);
    EXPECT_EQ(GameServices::ShownScreen(), GameServices::Screen::Achievements);
    const auto& listed = GameServices::DescribedAchievements();
    ASSERT_EQ(listed.size(), 22u);  // eleven stage thresholds and eleven star thresholds
    // The order counts too: stage achievements come first and star achievements last, so the two
    // ends of the list show that both groups are there.
    EXPECT_EQ(listed.front().title, "Clear stage 10");
    EXPECT_EQ(listed.back().title, "Collect 5000 stars");
}

TEST_F(LobbyButtonsTest, ThePackageButtonShowsFromFiftyClearedStagesAndOpensTheOffers) {
    const struct {
        int cleared;
        bool shown;
    } rows[] = {{0, false}, {49, false}, {50, true}, {3600, true}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.cleared);
        // Only the first round boots the game; later rounds reload the main scene and keep the
        // same player.
        if (SceneName() != "MainScene") {
            ASSERT_TRUE(BootToMap());
        }
        // The level is set before the scene loads, so the button is built from the new value. The
        // rows 49 and 50 sit on either side of the threshold.
        game::PlayerData::GetInstance()->SetPresentLevel(r.cleared);
        game::LoadingImageManager::_isGameStart = false;
        engine::SceneManager::LoadScene("MainScene");
        rt().RunFrames(3);
        EXPECT_EQ(UiInspect::IsShown("BottomBar/PackageButton"), r.shown);
    }
    // Relies on the last row above, 3600 cleared stages, having left the button shown.
    ASSERT_TRUE(UiInspect::Press("BottomBar/PackageButton"));
    rt().RunFrames(3);
    EXPECT_TRUE(UiInspect::IsShown("Popup_Packages"));
}

TEST_F(LobbyButtonsTest, TheThemeScreensPackageButtonOpensTheOffers) {
    ASSERT_TRUE(BootToMap());
    game::LoadingImageManager::_isGameStart = false;
    engine::SceneManager::LoadScene("MainScene");
    rt().RunFrames(3);
    ASSERT_TRUE(UiInspect::Press("ThemeButton"));
    rt().RunFrames(3);
    // The theme popup has to be open first, since this button sits on its panel. No level is set
    // here, so this way to the offers does not need the fifty cleared stages.
    ASSERT_TRUE(UiInspect::Press("Popup_Theme/Panel/PackageButton"));
    rt().RunFrames(3);
    EXPECT_TRUE(UiInspect::IsShown("Popup_Packages"));
}
