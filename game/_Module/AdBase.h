#pragma once
// The advertisement back-end as the manager sees it. The base class only writes the developer
// log line of each step (every line begins with kTag); a back-end overrides what it drives.
// The two close steps request the next advertisement through the virtual request.

#include <functional>
#include <string>

#include "_Module/EBannerKind.h"
#include "_Module/EInterstitialKind.h"
#include "_Module/ERewardedKind.h"

namespace game {

class AdBase {
public:
    static constexpr const char* kTag = "[광고 알림] ";
    using Reward = std::function<void()>;

    virtual ~AdBase() = default;

    virtual void Init() {}
    virtual void ShowAppOpen() {}
    virtual void RequestAppOpenAd();
    virtual void RequestBannerAd(EBannerKind kind);
    virtual void RequestInterstitialAd(EInterstitialKind kind);
    virtual void RequestRewardAd(ERewardedKind kind);
    virtual void ShowAppHiddenAd();
    virtual void ShowBannerAd(EBannerKind kind);
    virtual void HideBannerAd(EBannerKind kind);
    virtual void ShowInterstitialAd(EInterstitialKind kind);
    virtual void ShowRewardAd(ERewardedKind kind, Reward reward);
    // Told once when the rewarded advertisement asked for last cannot be shown (none ready, or
    // its display failed); dropped once one is on screen.
    Reward rewardRefused;
    void RefuseReward();
    virtual void AppOpenOnAdLoaded();
    virtual void BannerOnAdLoaded(EBannerKind kind);
    virtual void InterstitialOnAdLoaded(EInterstitialKind kind);
    virtual void RewardOnAdLoaded(ERewardedKind kind);
    virtual void AppOpenOnAdLoadFail(const std::string& msg);
    virtual void BannerOnAdLoadFail(EBannerKind kind, const std::string& msg);
    virtual void InterstitialOnAdLoadFail(EInterstitialKind kind, const std::string& msg);
    virtual void RewardOnAdLoadFail(ERewardedKind kind, const std::string& msg);
    virtual void InterstitialOnAdClose(EInterstitialKind kind);
    virtual void RewardOnAdClose(ERewardedKind kind);
    virtual bool IsAppOpenAdLoaded() { return false; }
    virtual bool IsBannerAdLoaded(EBannerKind kind) { return false; }
    virtual bool IsInterstitialAdLoaded(EInterstitialKind kind) { return false; }
    virtual bool IsRewardAdLoaded(ERewardedKind kind) { return false; }
    virtual void SuccessShowBannerAd(EBannerKind kind);
    virtual void SuccessHideBannerAd(EBannerKind kind);
    virtual void SuccessShowInterstitialAd(EInterstitialKind kind);
    virtual void SuccessShowRewardAd(ERewardedKind kind);
    virtual void FailShowAppOpenAd(const std::string& reason);
    virtual void FailShowBannerAd(EBannerKind kind, const std::string& reason);
    virtual void FailHideBannerAd(EBannerKind kind, const std::string& reason);
    virtual void FailShowInterstitialAd(EInterstitialKind kind, const std::string& reason);
    virtual void FailShowRewardAd(ERewardedKind kind, const std::string& reason);

protected:
    // kTag + the kind's member name + text.
    static void Say(const char* kindName, const std::string& text);
};

}  // namespace game
