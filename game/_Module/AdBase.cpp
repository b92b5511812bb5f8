/*
 * Writes the developer log lines for the steps of an advertisement and drives no advertisement
 * itself. Steps with a kind go through Say; the app-open ones have no kind and write their line
 * directly. Beyond logging, the close steps ask for the next advertisement and RefuseReward runs
 * the stored refusal callback. An override that still wants the log line has to call the base
 * method.
 */
#include "_Module/AdBase.h"

#include "engine/Log.h"

namespace game {

void AdBase::Say(const char* kindName, const std::string& text) {
    // Nothing is put between the kind's name and the text, so callers begin the text with a space.
    engine::Log::Info("{}{}{}", kTag, kindName, text);
}

void AdBase::RequestAppOpenAd() { engine::Log::Info("{} 앱 오픈 광고 요청", kTag); }
void AdBase::RequestBannerAd(EBannerKind kind) { Say(ToName(kind), " 배너 광고 요청"); }
void AdBase::RequestInterstitialAd(EInterstitialKind kind) { Say(ToName(kind), " 전면 광고 요청"); }
void AdBase::RequestRewardAd(ERewardedKind kind) { Say(ToName(kind), " 보상형 광고 요청"); }
void AdBase::ShowAppHiddenAd() { engine::Log::Info("{}앱 오픈 광고 표시 후 종료", kTag); }
void AdBase::ShowBannerAd(EBannerKind kind) { Say(ToName(kind), " 배너 광고 표시"); }
void AdBase::HideBannerAd(EBannerKind kind) { Say(ToName(kind), " 배너 광고 숨김"); }
void AdBase::ShowInterstitialAd(EInterstitialKind kind) { Say(ToName(kind), " 전면 광고 재생"); }
// The base drops the reward without running it; a back-end that shows the advertisement must keep
// it and run it.
void AdBase::ShowRewardAd(ERewardedKind kind, Reward) { Say(ToName(kind), " 보상형 광고 재생"); }
void AdBase::RefuseReward() {
    if (!rewardRefused) return;
    Reward refused = std::move(rewardRefused);
    // Cleared before the call, so the callback runs once at most and may itself ask for another
    // advertisement without its new refusal being wiped. A moved-from std::function has no
    // guaranteed state, hence the explicit null.
    rewardRefused = nullptr;
    refused();
}
void AdBase::AppOpenOnAdLoaded() { engine::Log::Info("{}앱 오픈 광고 로드 완료", kTag); }
void AdBase::BannerOnAdLoaded(EBannerKind kind) { Say(ToName(kind), " 배너 광고 로드 완료"); }
void AdBase::InterstitialOnAdLoaded(EInterstitialKind kind) {
    Say(ToName(kind), " 전면 광고 로드 완료");
}
void AdBase::RewardOnAdLoaded(ERewardedKind kind) { Say(ToName(kind), " 보상형 광고 로드 완료"); }
void AdBase::AppOpenOnAdLoadFail(const std::string& msg) {
    engine::Log::Info("{}앱 오픈 광고 로드 실패 : {}", kTag, msg);
}
void AdBase::BannerOnAdLoadFail(EBannerKind kind, const std::string& msg) {
    Say(ToName(kind), " 배너 광고 로드 실패 : " + msg);
}
void AdBase::InterstitialOnAdLoadFail(EInterstitialKind kind, const std::string& msg) {
    Say(ToName(kind), " 전면 광고 로드 실패 : " + msg);
}
void AdBase::RewardOnAdLoadFail(ERewardedKind kind, const std::string& msg) {
    Say(ToName(kind), " 보상형 광고 로드 실패 : " + msg);
}
void AdBase::InterstitialOnAdClose(EInterstitialKind kind) {
    Say(ToName(kind), " 전면 광고 종료");
    // An override that leaves out the base call must request the next advertisement itself.
    RequestInterstitialAd(kind);
}
void AdBase::RewardOnAdClose(ERewardedKind kind) {
    Say(ToName(kind), " 보상형 광고 종료");
    RequestRewardAd(kind);
}
void AdBase::SuccessShowBannerAd(EBannerKind kind) { Say(ToName(kind), " 배너 광고 표시 성공"); }
void AdBase::SuccessHideBannerAd(EBannerKind kind) { Say(ToName(kind), " 배너 광고 숨김 성공"); }
void AdBase::SuccessShowInterstitialAd(EInterstitialKind kind) {
    Say(ToName(kind), " 전면 광고 표시 성공");
}
void AdBase::SuccessShowRewardAd(ERewardedKind kind) { Say(ToName(kind), " 보상형 광고 표시 성공"); }
void AdBase::FailShowAppOpenAd(const std::string& reason) {
    engine::Log::Info("{}앱 오픈 광고 표시 실패 : {}", kTag, reason);
}
void AdBase::FailShowBannerAd(EBannerKind kind, const std::string& reason) {
    Say(ToName(kind), " 배너 광고 표시 실패 : " + reason);
}
void AdBase::FailHideBannerAd(EBannerKind kind, const std::string& reason) {
    Say(ToName(kind), " 배너 광고 숨김 실패 : " + reason);
}
void AdBase::FailShowInterstitialAd(EInterstitialKind kind, const std::string& reason) {
    Say(ToName(kind), " 전면 광고 표시 실패 : " + reason);
}
void AdBase::FailShowRewardAd(ERewardedKind kind, const std::string& reason) {
    Say(ToName(kind), " 보상형 광고 표시 실패 : " + reason);
}

}  // namespace game
