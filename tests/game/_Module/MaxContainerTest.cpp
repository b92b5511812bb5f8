/*
 * Drives rewarded, interstitial, banner and app-open advertisements against a scripted mediation
 * service and checks what is paid, counted and reported. A test calls Boot, enters a scene and
 * asks for shows through ads; the outcome arrives only as frames run, so checks before RunFrames
 * or Step see a show in progress. Back() is used to send a reward report or request a load
 * directly. Analytics events and attribution reports are shared records, read afterwards for
 * content and order.
 */
#include "_Module/MaxContainer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "game/_Module/AdFixture.h"

using engine::AdFormat;
using engine::AdMediation;
using engine::Analytics;
using engine::Attribution;
using game::EBannerKind;
using game::EInterstitialKind;
using game::ERewardedKind;
using Names = std::vector<std::string>;

namespace {

class MaxContainerTest : public AdTest {
protected:
    // Reduces the recorded events to their names, so one comparison checks both how many there
    // were and their order.
    Names EventNames() const {
        Names out;
        for (const auto& e : Analytics::Events()) out.push_back(e.name);
        return out;
    }
};

}  // namespace

TEST_F(MaxContainerTest, WatchedRewardIsPaidOnceThenReportedByPlacementAndLevel) {
    Boot();
    // The level that the opt-in and completion events must carry further down.
    game::StageManager::StageNumber = 42;
    Enter("GameScene");
    // Drops whatever Boot and Enter recorded, so indices 0 to 4 below belong to this show alone.
    Analytics::Reset();
    int paid = 0;
    ads->ShowReward(ERewardedKind::REWARD, [&] {
        ++paid;
        // Runs inside the reward action: the completion event must not be out yet, which fixes the
        // order as pay first, report second.
        EXPECT_TRUE(Analytics::Events().empty() || Analytics::Events().back().name != "rewarded_completed");
    });
    EXPECT_TRUE(ads->isShowingAd);
    rt().RunFrames(3);
    EXPECT_EQ(paid, 1);
    EXPECT_FALSE(ads->isShowingAd);
    EXPECT_EQ(EventNames(), (Names{"rewarded_opt_in", "rewarded_opt_in", "ad_impression",
                                   "rewarded_completed", "rewarded_completed"}));
    // Opt-in and completion are each sent twice. Of the completion pair, index 3 has the placement
    // and index 4 the level; index 1 is the opt-in with the level.
    const auto& events = Analytics::Events();
    EXPECT_TRUE(events[3].Has("placement"));
    EXPECT_EQ(events[3].Text("placement"), "");
    EXPECT_EQ(events[4].Text("level"), "42");
    EXPECT_EQ(events[1].Text("level"), "42");

    Back().OnRewardReceived();  // a second report of the same view pays nothing more
    EXPECT_EQ(paid, 1);
}

TEST_F(MaxContainerTest, EarlyCloseOrFailedDisplayPaysNothingAndTheNextShowReplacesTheReward) {
    Boot();
    Enter("GameScene");
    Names paid;
    // The scripted early close covers one show only, as does the failure set further down.
    AdMediation::CloseNextEarly(AdFormat::Rewarded);
    ads->ShowReward(ERewardedKind::REWARD, [&] { paid.push_back("first"); });
    rt().RunFrames(3);  // closed early; the next one loads
    AdMediation::FailNextShow(AdFormat::Rewarded, "display failed");
    ads->ShowReward(ERewardedKind::REWARD, [&] { paid.push_back("second"); });
    rt().RunFrames(3);
    EXPECT_FALSE(ads->isShowingAd);
    EXPECT_TRUE(paid.empty());
    EXPECT_EQ(Count("rewarded_completed"), 0);

    // The failed display used the advertisement up; the rewarded unit still counts as loaded,
    // so this show reaches the service, fails, and the load after it lets the next one play.
    ads->ShowReward(ERewardedKind::REWARD, [&] { paid.push_back("third"); });
    rt().RunFrames(3);
    Back().RequestRewardAd(ERewardedKind::REWARD);
    rt().RunFrames(2);
    ads->ShowReward(ERewardedKind::REWARD, [&] { paid.push_back("fourth"); });
    rt().RunFrames(3);
    // Had unpaid actions been queued instead of replaced, the earlier names would appear here
    // before "fourth".
    EXPECT_EQ(paid, Names{"fourth"});
}

TEST_F(MaxContainerTest, AFailedDisplayDropsItsRewardAndAShowDuringAShowIsIgnored) {
    Boot();
    Enter("GameScene");
    Names paid;
    AdMediation::FailNextShow(AdFormat::Rewarded, "display failed");
    ads->ShowReward(ERewardedKind::REWARD, [&] { paid.push_back("failed"); });
    rt().RunFrames(3);
    Back().OnRewardReceived();  // a stray report after the failure
    EXPECT_TRUE(paid.empty());

    // The failure used up the advertisement, so a new one is requested and given two frames to
    // load before the next show.
    Back().RequestRewardAd(ERewardedKind::REWARD);
    rt().RunFrames(2);
    ads->ShowReward(ERewardedKind::REWARD, [&] { paid.push_back("shown"); });
    ASSERT_TRUE(ads->isShowingAd);
    // The first show is still running. If this call replaced the waiting action, "second press"
    // would be paid instead of "shown".
    ads->ShowReward(ERewardedKind::REWARD, [&] { paid.push_back("second press"); });
    rt().RunFrames(3);
    EXPECT_EQ(paid, Names{"shown"});
}

TEST_F(MaxContainerTest, UnloadedRewardTellsTheOfflinePlayerAndNeverPays) {
    // Set before Boot so that no rewarded advertisement can become ready while things start up.
    AdMediation::SetLoadAnswer(AdFormat::Rewarded, AdMediation::LoadAnswer::StaysUnloaded);
    Boot();
    Enter("GameScene");
    int paid = 0;
    // Earlier steps may already have asked for loads, so the count is compared with this base: the
    // refused show must add exactly one request.
    const int loads = AdMediation::LoadRequests(AdFormat::Rewarded);
    ads->ShowReward(ERewardedKind::REWARD, [&] { ++paid; });
    EXPECT_TRUE(game::TextLogSink::ShownTerms().empty());  // online: nothing to tell
    EXPECT_EQ(AdMediation::LoadRequests(AdFormat::Rewarded), loads + 1);

    engine::DeviceInfo::SetInternetReachable(false);
    ads->ShowReward(ERewardedKind::REWARD, [&] { ++paid; });
    EXPECT_EQ(game::TextLogSink::ShownTerms(), Names{"NoReward_0"});
    EXPECT_FALSE(ads->isShowingAd);

    engine::DeviceInfo::SetInternetReachable(true);
    AdMediation::SetLoadAnswer(AdFormat::Rewarded, AdMediation::LoadAnswer::Loads);
    // An advertisement now loads, but the two refused calls above left no action behind for it to
    // pay.
    Back().RequestRewardAd(ERewardedKind::REWARD);
    rt().RunFrames(3);
    EXPECT_EQ(paid, 0);  // a refused request is not paid later

    ads->ShowReward(static_cast<ERewardedKind>(3), [&] { ++paid; });  // not a registered kind
    rt().RunFrames(3);
    EXPECT_EQ(paid, 0);
}

TEST_F(MaxContainerTest, InterstitialShowResetsTheCountEvenWhenTheDisplayFails) {
    Boot();
    game::StageManager::StageNumber = 20;
    Enter("GameScene");
    AdMediation::FailNextShow(AdFormat::Interstitial, "display failed");
    // Set to true so that the false after the show proves a reset and not just a starting value.
    ads->isAvailableForAD = true;
    ads->ShowInterstitial(EInterstitialKind::INTERSTITIAL);
    EXPECT_EQ(ads->isAvailableForAD_Count, 0);
    EXPECT_FALSE(ads->isAvailableForAD);
    // The failure is not known until the next step. Count and flag were already reset when the
    // show was asked for, so a failed display does not give them back.
    EXPECT_TRUE(ads->isShowingAd);
    rt().Step();
    EXPECT_FALSE(ads->isShowingAd);
    EXPECT_EQ(Count("ad_impression"), 0);
}

TEST_F(MaxContainerTest, ImpressionCarriesSixParametersAndGoesToAttribution) {
    Boot();
    Enter("GameScene");
    ads->ShowBanner(EBannerKind::BANNER);
    rt().Step();
    ASSERT_EQ(Count("ad_impression"), 1);
    const engine::AnalyticsEvent& e = Analytics::Events().back();
    // Collected in order, because the sequence of the parameters is checked as well as their
    // names.
    Names names;
    for (const auto& p : e.parameters) names.push_back(p.name);
    EXPECT_EQ(names, (Names{"ad_platform", "ad_source", "ad_unit_name", "ad_format", "value", "currency"}));
    EXPECT_EQ(e.Text("ad_platform"), AdMediation::kPlatformName);
    EXPECT_EQ(e.Text("ad_unit_name"), "3c1e7d90b4a26f58");
    EXPECT_EQ(e.Text("ad_format"), "BANNER");
    // The revenue must travel as a number, not as text.
    EXPECT_TRUE(std::holds_alternative<double>(e.parameters[4].value));
    EXPECT_EQ(e.Text("currency"), "USD");
    // The same impression goes to attribution once, with the same unit and currency as the
    // analytics event.
    ASSERT_EQ(Attribution::Reports().size(), 1u);
    EXPECT_EQ(Attribution::Reports()[0].adUnit, "3c1e7d90b4a26f58");
    EXPECT_EQ(Attribution::Reports()[0].currency, "USD");
}

TEST_F(MaxContainerTest, WithoutTheAnalyticsManagerOnlyRewardedImpressionsGoUnreported) {
    // False leaves the analytics manager out, so anything recorded below was sent without it.
    Boot(false);
    game::StageManager::StageNumber = 20;
    Enter("GameScene");
    ads->ShowBanner(EBannerKind::BANNER);
    ads->ShowInterstitial(EInterstitialKind::INTERSTITIAL);
    rt().RunFrames(3);
    // The interstitial has had its frames to finish, so this show does not run into one still in
    // progress.
    ads->ShowCycleAppOpen();
    rt().RunFrames(3);
    EXPECT_EQ(EventNames(), (Names{"ad_impression", "ad_impression", "ad_impression"}));
    EXPECT_EQ(Attribution::Reports().size(), 3u);

    int paid = 0;
    ads->ShowReward(ERewardedKind::REWARD, [&] { ++paid; });
    rt().RunFrames(3);
    EXPECT_EQ(paid, 1);
    // Both counts stay at 3, from the banner, interstitial and app-open shows. The rewarded show
    // still pays, but it adds no event and no attribution report.
    EXPECT_EQ(Analytics::Events().size(), 3u);
    EXPECT_EQ(Attribution::Reports().size(), 3u);
}

TEST_F(MaxContainerTest, EveryLineOfTheAdvertisementCodeCarriesItsTag) {
    // Created before Boot so that lines written while units load at startup are captured too.
    engine::LogCapture log;
    Boot();
    Enter("MainScene");
    ads->ShowBanner(EBannerKind::BANNER);  // outside the stage
    ads->ShowAppOpenAd();
    EXPECT_TRUE(log.Contains("[광고 알림] BANNER 배너 광고 표시 실패 : 광고가 로드되지 않음."));
    EXPECT_TRUE(log.Contains("[광고 알림] REWARD 보상형 광고 로드 완료"));
    // The expected text has two spaces after the tag, with no kind name between them as in the
    // lines above.
    EXPECT_TRUE(log.Contains("[광고 알림]  앱 오픈 광고 요청"));
}
