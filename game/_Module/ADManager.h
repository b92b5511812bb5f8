#pragma once
// The game-facing advertisement interface: a banner in the stage, interstitials by the stage
// rule and a cool-down, rewarded advertisements the player chooses, and app-open
// advertisements on return to a stage, after a cool-down. Ads-free players get no banner,
// interstitial or app-open advertisement; rewarded ones are never held back.
//
// Two cool-downs: app-open 60 s of real time (map and stage scenes), interstitial 120 s of
// game time (stage scene only). Both are available at once after launch. The scene states
// switch on "MainScene" and "GameScene"; any other scene keeps the state before it.
//
// The count the stage rule compares for stages 15 to 100 grows by one each time the stage
// scene is entered (each stage played, replays included) and goes to 0 with every
// interstitial shown; it starts at 99 so the first rule check of a run may show one.

#include <memory>
#include <string>

#include "_Module/AdBase.h"
#include "_Module/Game_SceneState.h"
#include "_Module/Main_SceneState.h"
#include "_Module/Singleton.h"
#include "_Module/StateMachine.h"
#include "engine/Routine.h"

namespace game {

class ADManager : public Singleton<ADManager> {
public:
    static constexpr const char* kMainScene = "MainScene";
    static constexpr const char* kGameScene = "GameScene";

    std::unique_ptr<AdBase> adBase;
    bool isShowingAd = false;
    bool isInterstitialTimer = false;
    static constexpr float interstitialTimer = 120;
    bool isAppOpenTimer = false;
    static constexpr float appOpenTimer = 60;
    float appOpenCycle = 0;
    bool isAvailableForAD_AppOpen = false;
    float interstitialCycle = 0;
    bool isAvailableForAD = false;
    int isAvailableForAD_Count = 99;
    engine::RoutineId c_AppOpen = 0;  // 0: none running
    engine::RoutineId c_Interstitial = 0;
    static inline std::string firebaseEventParamValue;
    StateMachine sceneState;
    std::shared_ptr<Main_SceneState> main_state;
    std::shared_ptr<Game_SceneState> game_state;

    // The back-end is made here; a test may replace it before the manager starts.
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ShowCycleAppOpen();
    void ShowAppOpenAd();
    void ShowCycleInterstitial();
    void ShowInterstitial(EInterstitialKind kind);
    // `reward` runs once, later, when the advertisement has been watched to the end.
    // `refused` runs when the advertisement cannot be shown (none ready, or its display failed).
    void ShowReward(ERewardedKind kind, AdBase::Reward reward, AdBase::Reward refused = nullptr);
    void ShowBanner(EBannerKind kind);
    void HideBanner(EBannerKind kind);
    bool IsinterstitialAdLoad(EInterstitialKind kind);
    bool IsAdsFree() const;
    void SetIsShowingAd(bool showing);

    // Used by the scene states.
    void StartAppOpenTimer();
    void StopAppOpenTimer();
    void StartInterstitialTimer();
    void StopInterstitialTimer();
    void CountStagePlayed();

    static bool InGameScene();

private:
    void OnSceneChanged(const std::string& name);
    engine::Routine AppOpenCycle();
    engine::Routine InterstitialCycle();

    int sceneListener_ = 0;
};

}  // namespace game
