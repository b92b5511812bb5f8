/*
 * Drives the test advertisement panel through the ad mediation layer and checks what the player
 * sees and which callbacks arrive. SetUp installs a 2-second advertisement and loads one rewarded
 * unit, so each test can show it at once. Closing early gives only "hidden"; watching to the end
 * gives "reward" first.
 */
#include "engine/TestAdPresenter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/AdMediation.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/UiInspect.h"

using engine::AdFormat;
using engine::AdMediation;
using engine::ui::UiInspect;

namespace {

class TestAdPresenterTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        AdMediation::Reset();
        // The presenter goes in after Reset and before Initialize; frames are stepped before and
        // after the load, so the unit is ready when a test begins.
        engine::TestAdPresenter::Install(2);
        AdMediation::Initialize(nullptr);
        engine::AdCallbacks cb;
        cb.rewardReceived = [this](const std::string&, const engine::AdInfo&) { seen.push_back("reward"); };
        cb.hidden = [this](const std::string&, const engine::AdInfo&) { seen.push_back("hidden"); };
        AdMediation::SetCallbacks(AdFormat::Rewarded, cb);
        rt().Step();
        AdMediation::LoadRewarded("r");
        rt().Step();
    }
    void TearDown() override {
        AdMediation::Reset();
        UiTest::TearDown();
    }
    std::vector<std::string> seen;
};

}  // namespace

TEST_F(TestAdPresenterTest, PanelShowsWhileTheAdvertisementPlaysAndItsCloseButtonEndsItEarly) {
    EXPECT_FALSE(UiInspect::IsShown("TestAd"));
    AdMediation::ShowRewarded("r");
    rt().RunFrames(2);
    ASSERT_TRUE(UiInspect::IsShown("TestAd"));
    EXPECT_EQ(UiInspect::TextOf("TestAd/Title"), "Test advertisement");
    EXPECT_EQ(UiInspect::TextOf("TestAd/Countdown"), "Watch 2 s more for the reward");
    ASSERT_TRUE(UiInspect::Press("TestAd/Close"));
    rt().RunFrames(3);
    EXPECT_FALSE(UiInspect::IsShown("TestAd"));
    EXPECT_EQ(seen, std::vector<std::string>{"hidden"});
}

TEST_F(TestAdPresenterTest, WatchedToTheEndThePanelGoesByItselfWithTheReward) {
    AdMediation::ShowRewarded("r");
    // 2 s at 64 frames per second, plus 4 frames for the panel to open and close.
    rt().RunFrames(2 * 64 + 4);
    EXPECT_FALSE(UiInspect::IsShown("TestAd"));
    EXPECT_EQ(seen, (std::vector<std::string>{"reward", "hidden"}));
}
