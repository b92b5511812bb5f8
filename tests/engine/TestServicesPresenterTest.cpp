/*
 * Checks the screen that shows achievements and the leaderboard for the test game services. The
 * tests change state through GameServices, let frames pass, then read the resulting texts by their
 * path in the UI. The service state is static, so SetUp and TearDown both reset it to keep tests
 * independent.
 */
#include "engine/TestServicesPresenter.h"

#include <gtest/gtest.h>

#include "engine/GameServices.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/UiInspect.h"

using engine::GameServices;
using engine::ui::UiInspect;

namespace {

class TestServicesPresenterTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        GameServices::Reset();
        engine::TestServicesPresenter::Install();
        // The rows follow this order: a10 is Row0, a50 is Row1 and s100 is Row2.
        GameServices::DescribeAchievements({{"a10", "Clear stage 10"}, {"a50", "Clear stage 50"}, {"s100", "Collect 100 stars"}});
        rt().Step();
    }
    void TearDown() override {
        GameServices::Reset();
        UiTest::TearDown();
    }
    // Signs in before reporting, with a frame after each request for it to take effect. A progress
    // of 100 unlocks the achievement.
    void Unlock(const std::string& id) {
        GameServices::Authenticate([](bool) {});
        rt().Step();
        GameServices::ReportProgress(id, 100, [](bool) {});
        rt().Step();
    }
};

}  // namespace

TEST_F(TestServicesPresenterTest, AchievementsScreenListsEachAchievementUnlockedOrLockedUntilClosed) {
    EXPECT_FALSE(UiInspect::IsShown("ServicesScreen"));
    Unlock("a50");
    GameServices::ShowAchievementsUI();
    rt().RunFrames(2);
    ASSERT_TRUE(UiInspect::IsShown("ServicesScreen"));
    EXPECT_EQ(UiInspect::TextOf("ServicesScreen/Title"), "Achievements");
    EXPECT_EQ(UiInspect::TextOf("ServicesScreen/List/Row0"), "\u2013 Clear stage 10");
    // Only a50 was reported, so its row has the check mark while the other two keep the dash.
    EXPECT_EQ(UiInspect::TextOf("ServicesScreen/List/Row1"), "\u2713 Clear stage 50");
    EXPECT_EQ(UiInspect::TextOf("ServicesScreen/List/Row2"), "\u2013 Collect 100 stars");
    EXPECT_NE(UiInspect::TextOf("ServicesScreen/Note").find("1 of 3 unlocked"), std::string::npos);

    ASSERT_TRUE(UiInspect::Press("ServicesScreen/Close"));
    rt().RunFrames(2);
    EXPECT_FALSE(UiInspect::IsShown("ServicesScreen"));
    // The button must also clear the state in the service, not just hide the panel.
    EXPECT_EQ(GameServices::ShownScreen(), GameServices::Screen::None);
}

TEST_F(TestServicesPresenterTest, OpenedAgainTheListShowsWhatWasUnlockedSinceAndTheLeaderboardKeepsNoScores) {
    GameServices::ShowAchievementsUI();
    rt().RunFrames(2);
    EXPECT_EQ(UiInspect::TextOf("ServicesScreen/List/Row0"), "\u2013 Clear stage 10");
    GameServices::CloseScreen();
    rt().RunFrames(2);
    Unlock("a10");
    // The first opening showed a10 locked, so the check mark now proves that the rows are filled
    // afresh on opening.
    GameServices::ShowAchievementsUI();
    rt().RunFrames(2);
    EXPECT_EQ(UiInspect::TextOf("ServicesScreen/List/Row0"), "\u2713 Clear stage 10");
    EXPECT_NE(UiInspect::TextOf("ServicesScreen/Note").find("1 of 3 unlocked"), std::string::npos);

    // Called while the achievements are still open: the same panel changes its title and its rows
    // disappear.
    GameServices::ShowLeaderboardUI();
    rt().RunFrames(2);
    ASSERT_TRUE(UiInspect::IsShown("ServicesScreen"));
    EXPECT_EQ(UiInspect::TextOf("ServicesScreen/Title"), "Leaderboard");
    EXPECT_FALSE(UiInspect::IsShown("ServicesScreen/List/Row0"));
    EXPECT_NE(UiInspect::TextOf("ServicesScreen/Note").find("No scores are kept"), std::string::npos);
}
