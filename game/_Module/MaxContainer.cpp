/*
 * Drives app-open, banner, interstitial and rewarded advertisements through the mediation SDK.
 * Init registers one unit per list and starts the SDK; its ready callback installs the event
 * handlers and sends the first load requests. From then on, loaded events set IsLoad on the record
 * found by unit id, and the Show methods use that flag to choose between showing and requesting
 * again; app-open asks the SDK directly instead. A reward is stored just before its advertisement
 * is shown and is paid or dropped by later events. Revenue events go to analytics and attribution.
 */
#include "_Module/MaxContainer.h"

#include <memory>

#include "07. Settings/StaticGameSettings.h"
#include "_Module/ADManager.h"
#include "_Module/DebugUtils.h"
#include "_Module/FirebaseManager.h"
#include "_Module/ServiceSeams.h"
#include "_Module/TextLogSink.h"
#include "engine/AdMediation.h"
#include "engine/Analytics.h"
#include "engine/Attribution.h"
#include "engine/DeviceInfo.h"
#include "engine/Log.h"

namespace game {

using engine::AdError;
using engine::AdFormat;
using engine::AdInfo;
using engine::AdMediation;

namespace {

// Reason texts for the failure reports: the first for a kind with no record in its list, the
// second for a record whose advertisement is not loaded.
constexpr const char* kNotRegistered = "해당 광고 종류가 리스트에 추가되지 않음.";
constexpr const char* kNotLoaded = "광고가 로드되지 않음.";

void SetShowing(bool showing) {
    if (ADManager* manager = ADManager::GetInstance()) manager->SetIsShowingAd(showing);
}

void OpenPausePopupInStage() {
    if (!ADManager::InGameScene()) return;
    ServiceSeams::OpenPausePopup();
}

std::string StageText() { return std::to_string(ServiceSeams::StageNumber); }

}  // namespace

MaxContainer::MaxContainer() : AppOpenUnitId(StaticGameSettings::AOSAppOpenKey()) {}

// SDK events name the unit by id, so this search leads back to the record and its kind. The comma
// expression writes kind first and then returns the record's address; on a miss kind keeps its old
// value, so callers test the pointer before using it.
MaxBannerAdClass* MaxContainer::BannerOf(const std::string& unit, EBannerKind* kind) {
    for (auto& [k, record] : bannerAdList)
        if (record.AdKey == unit) return *kind = k, &record;
    return nullptr;
}

MaxInterstitialAdClass* MaxContainer::InterstitialOf(const std::string& unit, EInterstitialKind* kind) {
    for (auto& [k, record] : interstitialAdList)
        if (record.AdKey == unit) return *kind = k, &record;
    return nullptr;
}

MaxRewardAdClass* MaxContainer::RewardOf(const std::string& unit, ERewardedKind* kind) {
    for (auto& [k, record] : rewardAdList)
        if (record.AdKey == unit) return *kind = k, &record;
    return nullptr;
}

// The records must be in place before Initialize, because OnServiceReady loops over the lists to
// install handlers and send requests.
void MaxContainer::Init() {
    bannerAdList.emplace(EBannerKind::BANNER, MaxBannerAdClass(StaticGameSettings::AOSBannerKey()));
    interstitialAdList.emplace(EInterstitialKind::INTERSTITIAL,
                               MaxInterstitialAdClass(StaticGameSettings::AOSInterstitialKey()));
    rewardAdList.emplace(ERewardedKind::REWARD, MaxRewardAdClass(StaticGameSettings::AOSRewardKey()));
    AdMediation::SetSdkKey(StaticGameSettings::MediationServiceKey());
    // alive is tested before this is used: the SDK may answer after the container is destroyed,
    // when the weak pointer has expired and this dangles.
    AdMediation::Initialize([alive = std::weak_ptr<int>(alive_), this] {
        if (!alive.expired()) OnServiceReady();
    });
}

void MaxContainer::OnServiceReady() {
    const std::weak_ptr<int> alive = alive_;
    // Every callback is dropped once this back-end is gone.
    auto guard = [alive](auto fn) {
        // The wrapper takes any argument list, so one guard serves handlers with two or three
        // parameters. It holds just a weak pointer and so does not prolong the life of alive_.
        return [alive, fn](auto&&... args) {
            if (!alive.expired()) fn(args...);
        };
    };

    engine::AdCallbacks appOpen;
    appOpen.loaded = guard([this](const std::string&, const AdInfo&) { AppOpenOnAdLoaded(); });
    appOpen.loadFailed = guard([this](const std::string&, const AdError& e) { AppOpenOnAdLoadFail(e.message); });
    appOpen.hidden = guard([this](const std::string&, const AdInfo&) { ShowAppHiddenAd(); });
    appOpen.revenuePaid = guard([](const std::string&, const AdInfo& info) { ReportRevenue(info); });
    appOpen.displayFailed = guard([this](const std::string&, const AdError& e, const AdInfo&) {
        FailShowAppOpenAd(e.message);
        OpenPausePopupInStage();
    });
    // Handlers go in before the first load, so an answer that comes quickly finds them installed.
    AdMediation::SetCallbacks(AdFormat::AppOpen, std::move(appOpen));
    AdMediation::LoadAppOpen(AppOpenUnitId);

    // Handlers are set per format, not per unit, so each looks up the unit it is told about
    // instead of relying on the kind of this loop pass. A unit id that is not in the list is
    // ignored.
    for (auto& [kind, record] : bannerAdList) {
        AdMediation::SetVerboseLogging(true);
        engine::AdCallbacks banner;
        banner.loaded = guard([this](const std::string& unit, const AdInfo&) {
            EBannerKind k{};
            if (MaxBannerAdClass* r = BannerOf(unit, &k)) {
                BannerOnAdLoaded(k);
                r->IsLoad = true;
            }
        });
        banner.loadFailed = guard([this](const std::string& unit, const AdError& e) {
            EBannerKind k{};
            if (BannerOf(unit, &k)) BannerOnAdLoadFail(k, e.message);
        });
        banner.revenuePaid = guard([](const std::string&, const AdInfo& info) { ReportRevenue(info); });
        AdMediation::SetCallbacks(AdFormat::Banner, std::move(banner));
        RequestBannerAd(kind);
    }

    for (auto& [kind, record] : interstitialAdList) {
        engine::AdCallbacks inter;
        inter.loaded = guard([this](const std::string& unit, const AdInfo&) {
            EInterstitialKind k{};
            if (MaxInterstitialAdClass* r = InterstitialOf(unit, &k)) {
                InterstitialOnAdLoaded(k);
                r->IsLoad = true;
            }
        });
        inter.loadFailed = guard([this](const std::string& unit, const AdError& e) {
            EInterstitialKind k{};
            if (InterstitialOf(unit, &k)) InterstitialOnAdLoadFail(k, e.message);
        });
        inter.hidden = guard([this](const std::string& unit, const AdInfo&) {
            EInterstitialKind k{};
            if (InterstitialOf(unit, &k)) InterstitialOnAdClose(k);
        });
        // A click marks the unit as not loaded, so the next show takes the request branch unless a
        // new loaded event has arrived by then.
        inter.clicked = guard([this](const std::string& unit, const AdInfo&) {
            EInterstitialKind k{};
            if (MaxInterstitialAdClass* r = InterstitialOf(unit, &k)) r->IsLoad = false;
        });
        // ShowInterstitialAd raises the showing flag before the SDK call; either outcome of that
        // call, displayed or failed, lowers it again.
        inter.displayed = guard([](const std::string&, const AdInfo&) { SetShowing(false); });
        inter.displayFailed = guard([](const std::string&, const AdError&, const AdInfo&) { SetShowing(false); });
        inter.revenuePaid = guard([](const std::string&, const AdInfo& info) { ReportRevenue(info); });
        AdMediation::SetCallbacks(AdFormat::Interstitial, std::move(inter));
        RequestInterstitialAd(kind);
    }

    for (auto& [kind, record] : rewardAdList) {
        engine::AdCallbacks rewarded;
        // Once the advertisement is on screen the refusal callback is dropped, so it can no longer
        // run for this show.
        rewarded.displayed = guard([this](const std::string&, const AdInfo&) {
            SetShowing(false);
            rewardRefused = nullptr;
        });
        rewarded.displayFailed = guard([this](const std::string&, const AdError&, const AdInfo&) {
            SetShowing(false);
            reward = nullptr;  // nothing was watched: a late report pays nothing
            RefuseReward();
        });
        rewarded.rewardReceived = guard([this](const std::string&, const AdInfo&) { OnRewardReceived(); });
        rewarded.loaded = guard([this](const std::string& unit, const AdInfo&) {
            ERewardedKind k{};
            if (MaxRewardAdClass* r = RewardOf(unit, &k)) {
                RewardOnAdLoaded(k);
                r->IsLoad = true;
            }
        });
        rewarded.loadFailed = guard([this](const std::string& unit, const AdError& e) {
            ERewardedKind k{};
            if (RewardOf(unit, &k)) RewardOnAdLoadFail(k, e.message);
        });
        rewarded.hidden = guard([this](const std::string& unit, const AdInfo&) {
            ERewardedKind k{};
            if (RewardOf(unit, &k)) RewardOnAdClose(k);
        });
        rewarded.clicked = guard([this](const std::string& unit, const AdInfo&) {
            ERewardedKind k{};
            if (MaxRewardAdClass* r = RewardOf(unit, &k)) r->IsLoad = false;
        });
        rewarded.revenuePaid = guard([this](const std::string&, const AdInfo& info) { OnRewardedRevenuePaid(info); });
        AdMediation::SetCallbacks(AdFormat::Rewarded, std::move(rewarded));
        RequestRewardAd(kind);
    }

    engine::Log::Info("{}consent geography: {}", kTag, AdMediation::ConsentGeography());
    namespace build = Korv_Tools::Utils::DEBUG;
    if (build::DebugUtils::ModType() != build::MODTYPE::AAB) AdMediation::ShowMediationDebugger();
}

// ---------------------------------------------------------------- requests

void MaxContainer::RequestBannerAd(EBannerKind kind) {
    // The base class is told of the request first, even for a kind with no record; the SDK is
    // called only when the record exists.
    AdBase::RequestBannerAd(kind);
    const auto it = bannerAdList.find(kind);
    if (it != bannerAdList.end())
        AdMediation::CreateBanner(it->second.AdKey, AdMediation::BannerPosition::TopCenter);
}

void MaxContainer::RequestInterstitialAd(EInterstitialKind kind) {
    AdBase::RequestInterstitialAd(kind);
    const auto it = interstitialAdList.find(kind);
    if (it != interstitialAdList.end()) AdMediation::LoadInterstitial(it->second.AdKey);
}

void MaxContainer::RequestRewardAd(ERewardedKind kind) {
    AdBase::RequestRewardAd(kind);
    const auto it = rewardAdList.find(kind);
    if (it != rewardAdList.end()) AdMediation::LoadRewarded(it->second.AdKey);
}

// ---------------------------------------------------------------- shows

void MaxContainer::ShowAppOpen() {
    RequestAppOpenAd();
    // Readiness is asked of the SDK, since app-open has no record with IsLoad. If ready, the
    // availability flag is cleared after the show; if not, a new load starts for the next attempt
    // and a stage gets the pause popup in place of the advertisement.
    if (AdMediation::IsAppOpenReady(AppOpenUnitId)) {
        AdMediation::ShowAppOpen(AppOpenUnitId);
        if (ADManager* manager = ADManager::GetInstance()) manager->isAvailableForAD_AppOpen = false;
        engine::Log::Info("MaxConttainer: Show AppOpen ");
    } else {
        AdMediation::LoadAppOpen(AppOpenUnitId);
        OpenPausePopupInStage();
        engine::Log::Info("MaxConttainer: Failed Show AppOpen ");
    }
}

void MaxContainer::ShowBannerAd(EBannerKind kind) {
    AdBase::ShowBannerAd(kind);
    const auto it = bannerAdList.find(kind);
    if (it == bannerAdList.end()) return FailShowBannerAd(kind, kNotRegistered);
    // A loaded banner still needs the game scene. If either condition fails, the show is reported
    // as failed and a new request goes out.
    if (it->second.IsLoad && ADManager::InGameScene()) {
        SuccessShowBannerAd(kind);
        AdMediation::ShowBanner(it->second.AdKey);
    } else {
        FailShowBannerAd(kind, kNotLoaded);
        RequestBannerAd(kind);
    }
}

void MaxContainer::HideBannerAd(EBannerKind kind) {
    const auto it = bannerAdList.find(kind);
    if (it == bannerAdList.end()) return FailHideBannerAd(kind, kNotRegistered);
    if (!it->second.IsLoad) return FailHideBannerAd(kind, kNotLoaded);
    SuccessHideBannerAd(kind);
    AdMediation::HideBanner(it->second.AdKey);
}

void MaxContainer::ShowInterstitialAd(EInterstitialKind kind) {
    AdBase::ShowInterstitialAd(kind);
    const auto it = interstitialAdList.find(kind);
    if (it == interstitialAdList.end()) return FailShowInterstitialAd(kind, kNotRegistered);
    // The request is for a later show: this call ends without an advertisement, and IsLoad turns
    // true when the loaded event comes.
    if (!it->second.IsLoad) {
        FailShowInterstitialAd(kind, kNotLoaded);
        RequestInterstitialAd(kind);
        return;
    }
    // The flag goes up before the SDK call because the displayed and failed events lower it; set
    // afterwards, it could overwrite their answer and stay true.
    SetShowing(true);
    SuccessShowInterstitialAd(kind);
    AdMediation::ShowInterstitial(it->second.AdKey);
    if (ADManager* manager = ADManager::GetInstance()) {
        manager->isAvailableForAD = false;
        manager->isAvailableForAD_Count = 0;
    }
}

// newReward takes one of three ways. With no record it is discarded and refused; with a loaded
// unit it is stored for OnRewardReceived; with an unloaded unit it is discarded and refused, and a
// new load is requested. The base call gets nullptr, so the reward stays with this method.
void MaxContainer::ShowRewardAd(ERewardedKind kind, Reward newReward) {
    AdBase::ShowRewardAd(kind, nullptr);
    const auto it = rewardAdList.find(kind);
    if (it == rewardAdList.end()) {
        FailShowRewardAd(kind, kNotRegistered);
        return RefuseReward();
    }
    if (it->second.IsLoad) {
        SetShowing(true);
        SuccessShowRewardAd(kind);
        // Stored before ShowRewarded, so a reward event finds it even if raised during the call;
        // it replaces any reward left from an earlier show.
        reward = std::move(newReward);
        AdMediation::ShowRewarded(it->second.AdKey);
        return;
    }
    if (!engine::DeviceInfo::internetReachable()) TextLogSink::CallTextLog(TextLogSink::NoReward);
    FailShowRewardAd(kind, kNotLoaded);
    RefuseReward();
    RequestRewardAd(kind);
}

// ---------------------------------------------------------------- loaded tests

bool MaxContainer::IsAppOpenAdLoaded() { return AdMediation::IsAppOpenReady(AppOpenUnitId); }

bool MaxContainer::IsBannerAdLoaded(EBannerKind kind) {
    const auto it = bannerAdList.find(kind);
    return it != bannerAdList.end() && it->second.IsLoad;
}

bool MaxContainer::IsInterstitialAdLoaded(EInterstitialKind kind) {
    const auto it = interstitialAdList.find(kind);
    return it != interstitialAdList.end() && it->second.IsLoad;
}

bool MaxContainer::IsRewardAdLoaded(ERewardedKind kind) {
    const auto it = rewardAdList.find(kind);
    return it != rewardAdList.end() && it->second.IsLoad;
}

// ---------------------------------------------------------------- reports

void MaxContainer::OnRewardReceived() {
    // Pays at most once per stored reward: on two reward events in a row, the first runs the
    // callback and the second finds null and pays nothing.
    if (reward) {
        Reward paid = std::move(reward);
        // Emptied before paid() runs: a moved-from callable need not be null, and a callback that
        // starts another show can then store its own reward without it being wiped here.
        reward = nullptr;
        paid();
    }
    // Payment comes before this test, so the player gets the reward even with no FirebaseManager.
    if (!FirebaseManager::GetInstance()) return;
    FirebaseManager::FirebaseLogEvent("rewarded_completed", "placement", ADManager::firebaseEventParamValue);
    FirebaseManager::FirebaseLogEvent("rewarded_completed", "level", StageText());
    engine::Log::Info("{}rewarded_completed placement = {}, level = {}", kTag,
                      ADManager::firebaseEventParamValue, StageText());
}

void MaxContainer::OnRewardedRevenuePaid(const AdInfo& info) {
    if (!FirebaseManager::GetInstance()) return;
    FirebaseManager::FirebaseLogEvent("rewarded_opt_in", "placement", ADManager::firebaseEventParamValue);
    FirebaseManager::FirebaseLogEvent("rewarded_opt_in", "level", StageText());
    engine::Log::Info("{}rewarded_opt_in placement = {}, level = {}", kTag,
                      ADManager::firebaseEventParamValue, StageText());
    ReportRevenue(info);
}

// Sends the same revenue to two services, as an ad_impression event and as an attribution report.
// The amount is passed on unconverted with the currency fixed as USD, so info.revenue has to be in
// dollars.
void MaxContainer::ReportRevenue(const AdInfo& info) {
    engine::Analytics::LogEvent("ad_impression", {{"ad_platform", std::string(AdMediation::kPlatformName)},
                                                  {"ad_source", info.networkName},
                                                  {"ad_unit_name", info.adUnitId},
                                                  {"ad_format", info.format},
                                                  {"value", info.revenue},
                                                  {"currency", std::string("USD")}});
    engine::AdRevenueReport report;
    report.source = AdMediation::kPlatformName;
    report.currency = "USD";
    report.revenue = info.revenue;
    report.adUnit = info.adUnitId;
    report.network = info.networkName;
    report.placement = info.placement;
    engine::Attribution::ReportAdRevenue(report);
}

}  // namespace game
