/*
 * Decides when an advertisement may be shown and passes the request on to the back-end in adBase.
 * Awake makes the back-end and the scene states; Start initialises the back-end, then follows
 * scene changes, which switch the state machine. Two coroutines count the cool-downs down frame by
 * frame and raise the availability flags that the ShowCycle methods read. The ads-free check is
 * made at the moment of showing, so the timers and the stage count run for ads-free players too.
 */
#include "_Module/ADManager.h"

#include "_Module/Empty_SceneState.h"
#include "_Module/FirebaseManager.h"
#include "_Module/MaxContainer.h"
#include "_Module/ServiceSeams.h"
#include "_Small Function/PlayerData.h"
#include "engine/Handle.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"

namespace game {

void ADManager::Awake() {
    adBase = std::make_unique<MaxContainer>();
    main_state = std::make_shared<Main_SceneState>(this);
    game_state = std::make_shared<Game_SceneState>(this);
}

void ADManager::Start() {
    adBase->Init();
    sceneState.Init(std::make_shared<Empty_SceneState>());
    // The listener holds a handle instead of the bare pointer, so a scene change that arrives
    // after the manager is gone does nothing.
    engine::Handle<ADManager> self(this);
    sceneListener_ = engine::SceneManager::AddActiveSceneChanged([self](const std::string& name) {
        if (ADManager* m = self.get()) m->OnSceneChanged(name);
    });
    // A scene that became active before this first frame (the program loads its first scene
    // right after making the services) counts as a change seen.
    if (const engine::Scene* scene = engine::SceneManager::GetActiveScene())
        OnSceneChanged(scene->name());
}

void ADManager::OnDestroy() {
    if (sceneListener_) engine::SceneManager::RemoveActiveSceneChanged(sceneListener_);
    sceneListener_ = 0;
}

void ADManager::OnSceneChanged(const std::string& name) {
    if (name == kMainScene) sceneState.ChangeState(main_state);
    else if (name == kGameScene) sceneState.ChangeState(game_state);
}

bool ADManager::InGameScene() {
    const engine::Scene* scene = engine::SceneManager::GetActiveScene();
    return scene && scene->name() == kGameScene;
}

// ---------------------------------------------------------------- cool-downs

void ADManager::StartAppOpenTimer() {
    isAppOpenTimer = true;
    // A second coroutine would take the frame time off the same counter again and halve the
    // cool-down, so a running one is kept.
    if (!c_AppOpen || !IsRoutineRunning(c_AppOpen)) c_AppOpen = StartCoroutine(AppOpenCycle());
}

void ADManager::StopAppOpenTimer() {
    // Stopping leaves appOpenCycle as it is: with 20 s left, the next start goes on from 20, not
    // from 60.
    if (c_AppOpen) StopCoroutine(c_AppOpen);
    c_AppOpen = 0;
    isAppOpenTimer = false;
}

void ADManager::StartInterstitialTimer() {
    isInterstitialTimer = true;
    if (!c_Interstitial || !IsRoutineRunning(c_Interstitial))
        c_Interstitial = StartCoroutine(InterstitialCycle());
}

void ADManager::StopInterstitialTimer() {
    if (c_Interstitial) StopCoroutine(c_Interstitial);
    c_Interstitial = 0;
    isInterstitialTimer = false;
}

void ADManager::CountStagePlayed() { ++isAvailableForAD_Count; }

engine::Routine ADManager::AppOpenCycle() {
    for (;;) {
        if (!isAvailableForAD_AppOpen && isAppOpenTimer) {
            // The counter starts at 0, so the first counted frame already makes the advertisement
            // available and loads the counter with 60. After that it stands still until the flag
            // is lowered.
            appOpenCycle -= engine::Time::unscaledDeltaTime();
            if (appOpenCycle <= 0) {
                isAvailableForAD_AppOpen = true;
                appOpenCycle = appOpenTimer;
            }
        }
        co_await engine::NextFrame();
    }
}

engine::Routine ADManager::InterstitialCycle() {
    for (;;) {
        // Unlike the app-open loop, this one ends once an advertisement is available. After the
        // flag is lowered, StartInterstitialTimer has to be called again for the next 120 s to
        // count.
        if (isAvailableForAD) break;
        if (isInterstitialTimer) {
            interstitialCycle -= engine::Time::deltaTime();
            if (interstitialCycle < 0) {
                isAvailableForAD = true;
                interstitialCycle = interstitialTimer;
                break;
            }
        }
        co_await engine::NextFrame();
    }
    c_Interstitial = 0;
}

// ---------------------------------------------------------------- showing

void ADManager::ShowCycleAppOpen() {
    if (isAvailableForAD_AppOpen) {
        ShowAppOpenAd();
    } else if (InGameScene()) {
        ServiceSeams::OpenPausePopup();
    }
}

void ADManager::ShowAppOpenAd() {
    if (!isShowingAd && !IsAdsFree()) adBase->ShowAppOpen();
}

// Below stage 15 nothing is shown. Stage 30 needs a count of 3 and stage 80 a count of 5, whatever
// the cool-down says; from stage 101 the cool-down alone decides and the count is ignored.
void ADManager::ShowCycleInterstitial() {
    const int s = ServiceSeams::StageNumber;
    bool show = false;
    if (s < 15) show = false;
    else if (s <= 50) show = isAvailableForAD_Count >= 3;
    else if (s <= 100) show = isAvailableForAD_Count >= 5;
    else show = isAvailableForAD;
    if (show) ShowInterstitial(EInterstitialKind::INTERSTITIAL);
}

void ADManager::ShowInterstitial(EInterstitialKind kind) {
    // The stage limit is repeated here because this method can also be called directly, without
    // the rule in ShowCycleInterstitial.
    if (adBase->IsInterstitialAdLoaded(kind) && !IsAdsFree() && ServiceSeams::StageNumber >= 15)
        adBase->ShowInterstitialAd(kind);
}

void ADManager::ShowReward(ERewardedKind kind, AdBase::Reward reward, AdBase::Reward refused) {
    if (isShowingAd) {  // the one on its way to the screen keeps its reward
        engine::Log::Warn("ADManager: a rewarded advertisement is asked for while one is showing; ignored");
        return;
    }
    // Stored before the show call, since a back-end with nothing ready may refuse during that
    // call.
    adBase->rewardRefused = std::move(refused);
    adBase->ShowRewardAd(kind, std::move(reward));
}

void ADManager::ShowBanner(EBannerKind kind) {
    if (IsAdsFree()) return;
    if (FirebaseManager::GetInstance()) FirebaseManager::FirebaseLogEvent("Banner_bottom");
    adBase->ShowBannerAd(kind);
}

// There is no ads-free check, so a banner already on screen can still be taken down once the
// player is ads-free.
void ADManager::HideBanner(EBannerKind kind) { adBase->HideBannerAd(kind); }

bool ADManager::IsinterstitialAdLoad(EInterstitialKind kind) {
    return adBase->IsInterstitialAdLoaded(kind);
}

bool ADManager::IsAdsFree() const {
    const PlayerData* data = PlayerData::GetInstance();
    // Without player data the player counts as not ads-free.
    return data && data->IsAdsFree();
}

void ADManager::SetIsShowingAd(bool showing) {
    isShowingAd = showing;
    engine::Log::Info("ADManager isShowingAd = {}", showing ? "True" : "False");
}

}  // namespace game
