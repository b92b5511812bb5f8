/*
 * Drives the advertisement manager through scene loads and simulated frames and judges it by its
 * public counters and flags, by the load requests the mediation received and by the analytics
 * events. A test calls Boot first, because the manager and the player data do not exist before it,
 * then enters a scene, asks for an advertisement and runs frames so that it can be shown, closed
 * and replaced. The stage number is process-wide, so a test that depends on it sets it before it
 * asks.
 */
#include "_Module/ADManager.h"

#include <gtest/gtest.h>

#include "game/_Module/AdFixture.h"

using engine::AdFormat;
using engine::AdMediation;
using game::EInterstitialKind;
using game::ERewardedKind;

namespace {

// The helpers use the ads pointer, which is null until Boot has run.
class ADManagerTest : public AdTest {
protected:
    // Whether the stage rule showed an interstitial, from the given count and cool-down flag.
    bool RuleShows(int stage, int count, bool cooledDown) {
        game::StageManager::StageNumber = stage;
        ads->isAvailableForAD_Count = count;
        ads->isAvailableForAD = cooledDown;
        // A closed interstitial is replaced by a new load, so a rising number of load requests
        // proves that one was shown.
        const int before = AdMediation::LoadRequests(AdFormat::Interstitial);
        ads->ShowCycleInterstitial();
        rt().RunFrames(2);  // shown and closed; the next one loads
        // Both signs are needed: the row with stage 101 and count 0 has a zero count from the
        // start, so there only the extra load tells a show from a refusal.
        return AdMediation::LoadRequests(AdFormat::Interstitial) > before &&
               ads->isAvailableForAD_Count == 0;
    }
    // At 64 frames a second, 21 seconds are 1344 frames; a fraction of a frame is dropped.
    void RunSeconds(double seconds) { rt().RunFrames(static_cast<long>(seconds * 64)); }
};

}  // namespace

TEST_F(ADManagerTest, StageRuleComparesTheCountUpToStage100AndTheCoolDownAbove) {
    Boot();
    Enter("GameScene");
    struct Row {
        int stage, count;
        bool cooledDown, shows;
    };
    // The rows sit on both sides of each limit: nothing at stage 14 even with a count of 99, 3 is
    // enough from stage 15 to 50, 5 is needed from 51 to 100, and from 101 the flag alone decides.
    const Row rows[] = {
        {1, 99, true, false},   {14, 99, true, false},  {15, 3, false, true},   {15, 2, true, false},
        {50, 3, false, true},   {51, 4, true, false},   {51, 5, false, true},   {100, 5, false, true},
        {100, 4, true, false},  {101, 99, false, false}, {101, 0, true, true},  {150, 0, true, true},
    };
    // One manager serves all the rows, so RuleShows overwrites stage, count and flag each time and
    // lets the replacement load before the next row.
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "stage " << r.stage << " count " << r.count);
        EXPECT_EQ(RuleShows(r.stage, r.count, r.cooledDown), r.shows);
    }
}

TEST_F(ADManagerTest, StartCountShowsOneInterstitialAndTheNextNeedsThreeStagePlays) {
    Boot();
    // Stage 30 lies in the range where a count of 3 is enough.
    game::StageManager::StageNumber = 30;
    Enter("GameScene");
    EXPECT_GE(ads->isAvailableForAD_Count, 99);
    ads->ShowCycleInterstitial();
    // The count falls to 0 within the call, before a frame has run.
    EXPECT_EQ(ads->isAvailableForAD_Count, 0);
    rt().RunFrames(2);
    const int loads = AdMediation::LoadRequests(AdFormat::Interstitial);
    ads->ShowCycleInterstitial();  // the count is 0 now
    rt().RunFrames(2);
    EXPECT_EQ(AdMediation::LoadRequests(AdFormat::Interstitial), loads);

    for (int play = 1; play <= 3; ++play) Enter("GameScene");  // replays
    EXPECT_EQ(ads->isAvailableForAD_Count, 3);
    ads->ShowCycleInterstitial();
    EXPECT_EQ(ads->isAvailableForAD_Count, 0);
}

// Stage 150 follows the flag instead of the count, which makes the cool-down visible.
TEST_F(ADManagerTest, InterstitialCoolDownCountsUnpausedStageTimeOnly) {
    Boot();
    game::StageManager::StageNumber = 150;
    Enter("GameScene");
    EXPECT_TRUE(ads->isAvailableForAD);  // the first one of the run at once
    ads->ShowCycleInterstitial();
    EXPECT_FALSE(ads->isAvailableForAD);
    Enter("GameScene");  // the next stage starts the cool-down
    RunSeconds(100);
    rt().SetTimeScale(0);  // paused: stands still
    RunSeconds(60);
    rt().SetTimeScale(1);
    EXPECT_FALSE(ads->isAvailableForAD);
    Enter("MainScene");  // the map does not count it
    RunSeconds(60);
    Enter("GameScene");
    // About 100 seconds have counted so far. Had the pause or the map counted too, it would be 160
    // or more, beyond the 121 at which the flag is expected back.
    EXPECT_FALSE(ads->isAvailableForAD);
    RunSeconds(21);
    EXPECT_TRUE(ads->isAvailableForAD);
}

TEST_F(ADManagerTest, AppOpenCoolDownCountsRealTimeAndOpensThePausePopupMeanwhile) {
    Boot();
    Enter("GameScene");
    EXPECT_TRUE(ads->isAvailableForAD_AppOpen);
    ads->ShowCycleAppOpen();
    EXPECT_FALSE(ads->isAvailableForAD_AppOpen);
    rt().RunFrames(3);  // shown, closed, the next one loaded
    // An advertisement that could be shown opens no pause popup.
    EXPECT_EQ(PausePopups(), 0);

    rt().SetTimeScale(0);  // real time counts on while the game is paused
    RunSeconds(30);
    ads->ShowCycleAppOpen();
    // After 30 seconds the cool-down still runs, so the pause popup takes the advertisement's
    // place.
    EXPECT_EQ(PausePopups(), 1);
    RunSeconds(31);
    EXPECT_TRUE(ads->isAvailableForAD_AppOpen);
    // A closed app-open advertisement is not replaced by itself: this try finds none, asks
    // for one and pauses; the try after it shows.
    ads->ShowCycleAppOpen();
    EXPECT_EQ(PausePopups(), 2);
    rt().RunFrames(2);
    const int before = Count("ad_impression");
    ads->ShowCycleAppOpen();
    rt().RunFrames(2);
    EXPECT_EQ(Count("ad_impression"), before + 1);
    EXPECT_EQ(PausePopups(), 2);
}

TEST_F(ADManagerTest, OtherScenesKeepTheStateBeforeThem) {
    Boot();
    Enter("MainScene");
    // Cleared by hand, since no interstitial is shown in this test.
    ads->isAvailableForAD = false;
    Enter("BonusScene");
    EXPECT_TRUE(ads->isAppOpenTimer);
    EXPECT_FALSE(ads->isInterstitialTimer);
    const int count = ads->isAvailableForAD_Count;
    Enter("GameScene");
    EXPECT_TRUE(ads->isInterstitialTimer);
    EXPECT_EQ(ads->isAvailableForAD_Count, count + 1);
    Enter("BonusScene");
    EXPECT_TRUE(ads->isInterstitialTimer);
}

TEST_F(ADManagerTest, AdsFreePlayerGetsOnlyRewardedAdvertisements) {
    Boot();
    data->SetIsAdsFree(true);
    // Stage 30 with the start count would show an interstitial to a player who is not ads-free.
    game::StageManager::StageNumber = 30;
    Enter("GameScene");
    ads->ShowBanner(game::EBannerKind::BANNER);
    ads->ShowCycleInterstitial();
    ads->ShowInterstitial(EInterstitialKind::INTERSTITIAL);
    ads->ShowCycleAppOpen();
    rt().RunFrames(3);
    EXPECT_FALSE(AdMediation::VisibleBanner());
    // Boot clears the analytics events, so the counts start at zero here.
    EXPECT_EQ(Count("ad_impression"), 0);
    EXPECT_EQ(Count("Banner_bottom"), 0);

    int paid = 0;
    ads->ShowReward(ERewardedKind::REWARD, [&] { ++paid; });
    rt().RunFrames(2);
    EXPECT_EQ(paid, 1);
}

TEST_F(ADManagerTest, BannerShowsOnlyInTheStageScene) {
    Boot();
    Enter("MainScene");
    const int creations = AdMediation::LoadRequests(AdFormat::Banner);
    ads->ShowBanner(game::EBannerKind::BANNER);
    EXPECT_FALSE(AdMediation::VisibleBanner());
    EXPECT_EQ(AdMediation::LoadRequests(AdFormat::Banner), creations + 1);  // made again
    rt().RunFrames(2);
    Enter("GameScene");
    ads->ShowBanner(game::EBannerKind::BANNER);
    EXPECT_EQ(AdMediation::VisibleBanner(), AdMediation::BannerPosition::TopCenter);
    // The total over both ShowBanner calls, the one from the map scene included.
    EXPECT_EQ(Count("Banner_bottom"), 2);
    ads->HideBanner(game::EBannerKind::BANNER);
    EXPECT_FALSE(AdMediation::VisibleBanner());
}
