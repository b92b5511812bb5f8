/*
 * Drives the advertisement layer through loads and shows and compares the order of the callbacks
 * it sends back. The fixture registers one set of recorders per format, and they append short
 * words to a shared list. A test makes a request, steps the runtime so that the answer can arrive,
 * and then compares the whole list, which catches extra or misplaced callbacks as well as absent
 * ones. The layer's state is static, so it is reset around each test.
 */
#include "engine/AdMediation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/DeviceInfo.h"
#include "engine/EngineFixture.h"

using namespace engine;

namespace {

// Every callback of one format, written down in order.
class AdMediationTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AdMediation::Reset();
        DeviceInfo::Reset();
        // Initialisation gets a step of its own before the recorders are attached, so the lists
        // compared later hold nothing from it.
        AdMediation::Initialize(nullptr);
        rt().Step();
        // Both formats write to the same list without naming themselves, so a test that uses both
        // clears the list in between.
        for (AdFormat f : {AdFormat::Interstitial, AdFormat::Rewarded}) {
            AdCallbacks cb;
            cb.loaded = [this](const std::string&, const AdInfo&) { seen.push_back("loaded"); };
            // The message is kept here so that a test can tell an offline failure from a refused
            // one.
            cb.loadFailed = [this](const std::string&, const AdError& e) { seen.push_back("loadFailed " + e.message); };
            cb.displayed = [this](const std::string&, const AdInfo&) { seen.push_back("displayed"); };
            cb.displayFailed = [this](const std::string&, const AdError&, const AdInfo&) { seen.push_back("displayFailed"); };
            cb.hidden = [this](const std::string&, const AdInfo&) { seen.push_back("hidden"); };
            cb.revenuePaid = [this](const std::string&, const AdInfo&) { seen.push_back("revenue"); };
            cb.rewardReceived = [this](const std::string&, const AdInfo&) { seen.push_back("reward"); };
            AdMediation::SetCallbacks(f, cb);
        }
    }
    void TearDown() override {
        // The recorders capture this fixture, so the layer is reset while the fixture still
        // exists.
        AdMediation::Reset();
        DeviceInfo::Reset();
        EngineTest::TearDown();
    }
    using Seen = std::vector<std::string>;
    Seen seen;
};

}  // namespace

TEST_F(AdMediationTest, LoadsFailWhenOfflineOrRefusedAndStayQuietWhenUnanswered) {
    DeviceInfo::SetInternetReachable(false);
    AdMediation::LoadRewarded("r");
    rt().Step();
    DeviceInfo::SetInternetReachable(true);
    AdMediation::SetLoadAnswer(AdFormat::Rewarded, AdMediation::LoadAnswer::Fails);
    AdMediation::LoadRewarded("r");
    rt().Step();
    // The third request leaves no entry even after five frames, yet it counts as a request, as
    // does the offline one.
    AdMediation::SetLoadAnswer(AdFormat::Rewarded, AdMediation::LoadAnswer::StaysUnloaded);
    AdMediation::LoadRewarded("r");
    rt().RunFrames(5);
    EXPECT_EQ(seen, (Seen{"loadFailed no network connection", "loadFailed no fill (test advertisement refused)"}));
    EXPECT_EQ(AdMediation::LoadRequests(AdFormat::Rewarded), 3);
}

TEST_F(AdMediationTest, AShowUsesTheAdvertisementUpAndEarnsOnlyWhenWatchedToTheEnd) {
    AdMediation::LoadRewarded("r");
    rt().Step();
    // With no show length set, one step carries the show from displayed to hidden.
    AdMediation::ShowRewarded("r");
    rt().Step();
    EXPECT_EQ(seen, (Seen{"loaded", "displayed", "revenue", "reward", "hidden"}));

    seen.clear();
    AdMediation::ShowRewarded("r");  // used up by the show before
    rt().Step();
    EXPECT_EQ(seen, Seen{"displayFailed"});

    seen.clear();
    AdMediation::LoadRewarded("r");
    rt().Step();
    // Closing early loses the reward but not the revenue, which is reported before it.
    AdMediation::CloseNextEarly(AdFormat::Rewarded);
    AdMediation::ShowRewarded("r");
    rt().Step();
    EXPECT_EQ(seen, (Seen{"loaded", "displayed", "revenue", "hidden"}));
}

TEST_F(AdMediationTest, TimedShowLastsItsRealSecondsUnlessClosed) {
    AdMediation::SetShowSeconds(2);
    rt().SetTimeScale(0);  // a paused game does not hold the advertisement up
    AdMediation::LoadRewarded("r");
    rt().Step();
    AdMediation::ShowRewarded("r");
    rt().Step();
    // Fatal, because the show is dereferenced a few lines down.
    ASSERT_TRUE(AdMediation::CurrentShow());
    rt().RunFrames(64);  // one second
    EXPECT_NEAR(AdMediation::CurrentShow()->secondsLeft, 1.0, 0.05);
    // At 64 frames a second the two runs make 134 frames, about 2.1 seconds, which is past the 2
    // second length.
    rt().RunFrames(70);
    EXPECT_FALSE(AdMediation::CurrentShow());
    EXPECT_EQ(seen, (Seen{"loaded", "displayed", "revenue", "reward", "hidden"}));

    seen.clear();
    AdMediation::LoadInterstitial("i");
    rt().Step();
    AdMediation::ShowInterstitial("i");
    // Ten frames are about 0.16 seconds, so the show is still running when CloseShown ends it.
    rt().RunFrames(10);
    AdMediation::CloseShown();
    rt().Step();
    EXPECT_FALSE(AdMediation::CurrentShow());
    EXPECT_EQ(seen, (Seen{"loaded", "displayed", "revenue", "hidden"}));
}

TEST_F(AdMediationTest, AFailedShowAlsoUsesTheAdvertisementUp) {
    AdMediation::LoadInterstitial("i");
    rt().Step();
    AdMediation::FailNextShow(AdFormat::Interstitial, "test failure");
    AdMediation::ShowInterstitial("i");
    rt().Step();
    // No failure is ordered for this second show; it fails because the first attempt already spent
    // the loaded advertisement.
    AdMediation::ShowInterstitial("i");
    rt().Step();
    EXPECT_EQ(seen, (Seen{"loaded", "displayFailed", "displayFailed"}));
}
