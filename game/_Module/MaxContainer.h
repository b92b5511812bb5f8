#pragma once
// The advertisement back-end over the ad-mediation service: one unit per kind, loaded at
// start and again after each close or failed show; shows what the manager asks; runs a
// rewarded advertisement's reward once, only when the service reports it watched to the end;
// reports every paid impression ("ad_impression" and the attribution report) and the
// rewarded progress events.

#include <map>
#include <memory>
#include <string>

#include "_Module/AdBase.h"
#include "_Module/MaxBannerAdClass.h"
#include "_Module/MaxInterstitialAdClass.h"
#include "_Module/MaxRewardAdClass.h"

namespace engine {
struct AdInfo;
}

namespace game {

class MaxContainer : public AdBase {
public:
    std::map<EBannerKind, MaxBannerAdClass> bannerAdList;
    std::map<EInterstitialKind, MaxInterstitialAdClass> interstitialAdList;
    std::map<ERewardedKind, MaxRewardAdClass> rewardAdList;
    Reward reward;
    std::string AppOpenUnitId;

    MaxContainer();

    void Init() override;
    void ShowAppOpen() override;
    void RequestBannerAd(EBannerKind kind) override;
    void RequestInterstitialAd(EInterstitialKind kind) override;
    void RequestRewardAd(ERewardedKind kind) override;
    void ShowBannerAd(EBannerKind kind) override;
    void HideBannerAd(EBannerKind kind) override;
    void ShowInterstitialAd(EInterstitialKind kind) override;
    void ShowRewardAd(ERewardedKind kind, Reward reward) override;
    bool IsAppOpenAdLoaded() override;
    bool IsBannerAdLoaded(EBannerKind kind) override;
    bool IsInterstitialAdLoaded(EInterstitialKind kind) override;
    bool IsRewardAdLoaded(ERewardedKind kind) override;

    // The service's callbacks (public for the service stand-in's wiring and for tests).
    void OnServiceReady();
    void OnRewardReceived();
    void OnRewardedRevenuePaid(const engine::AdInfo& info);
    static void ReportRevenue(const engine::AdInfo& info);

private:
    // The record of a unit key, or null.
    MaxBannerAdClass* BannerOf(const std::string& unit, EBannerKind* kind);
    MaxInterstitialAdClass* InterstitialOf(const std::string& unit, EInterstitialKind* kind);
    MaxRewardAdClass* RewardOf(const std::string& unit, ERewardedKind* kind);

    // Expires with this back-end, so the service's callbacks never reach it afterwards.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace game
