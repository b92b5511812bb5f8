#pragma once
// The host of one scene's popups. Each opener copies a template named in the scene's
// PopupList as the last child of this object (the banners: of this object's parent, outside
// the back key's reach) and returns the new popup's object; the open popups are exactly the
// children, the last one on top. The manager also answers the back key, keeps the count of
// open popups for the screen-notch overlays and the registry of on-screen gold counters.
//
// Sections: making the popup layer; openers; lobby openers and messages; stage end; scene change;
// closing; back key; back from the background; notch; gold counters.

#include <functional>
#include <string>
#include <vector>

#include "_Module/Singleton.h"
#include "engine/Handle.h"


namespace engine {
class GameObject;
}

namespace game {

class PopupSetting;
class UserGold;
class NotchHighlight;
class LoadingPopup;
class NotRewardedAdsPopup;
class RewardAdsButton;
class RoulettePopup;

class PopupManager : public Singleton<PopupManager> {
public:
    static constexpr const char* kObjectName = "PopupManager";
    static constexpr float kBackKeyRepeat = 0.5f;
    static constexpr int kCanvasOrder = 100;
    static constexpr const char* kGameScene = "GameScene";

    // --- fields
    std::string BackKeyPop;  // template the back key opens when no popup takes it; empty: none
    std::vector<engine::Handle<NotchHighlight>> notchHighlights;
    int notchCount = 0;
    bool IsStageClear = false;     // the victory ceremony runs: the back key is off
    bool IsItemAnimation = false;  // a booster animation runs: back key and pause are off
    float BackKeyDelay = kBackKeyRepeat;
    bool _isFirst = false;  // the stage played is the first one not yet cleared
    std::vector<engine::Handle<UserGold>> golds;
    bool isStart = false;

    void SetisItemAnimation(bool on) { IsItemAnimation = on; }

    // --- making the popup layer
    // A canvas (drawn over the scene's other canvases) with the manager's object filling it.
    static PopupManager* MakeInScene();

    // --- openers
    // A copy of `templateName` as the last child; null (logged) for an empty or unknown name.
    engine::GameObject* Open(const std::string& templateName);
    // The same under this object's parent (banners and toasts outside the back key).
    engine::GameObject* OpenBanner(const std::string& templateName);
    // The PopupList field of that name (Popup_GamePause, ...), opened.
    engine::GameObject* OpenListed(const std::string& field);
    engine::GameObject* OpenPausePopup();
    // The mission guide (Popup_MissionGuid); returns it.
    engine::GameObject* OnClickMissionGuid();
    // The saving box popup (Popup_SavingBox), with its analytics event; returns it.
    engine::GameObject* OnClickSavingBox();
    // The season pass popup (Pop_PrimiumTicket), with its analytics event; returns it.
    engine::GameObject* OnClickPrimiumTicket();
    // The star chest (Popup_StarChestOpen), with its analytics event; returns it.
    engine::GameObject* OnClickStarChest();
    // The world map's star fly-in after a clear (Popup_GetStarAnimation).
    engine::GameObject* ShowGetStarAnimation();
    // Below 6 nothing; 6 "Nice", 7 "Perfect", 8 or more "Fantastic": a banner with its sound.
    engine::GameObject* OnComboPop(int comboCount);
    engine::GameObject* OnShufflePop();
    // The gold-reward animation of `value` (GetCoinPopup), started; returns it. The animation
    // only shows the reward: callers add the gold themselves first, then set its trigger
    // "Normal".
    engine::GameObject* GetCoin(int value);
    // The bonus stage's end: the stage-end lock released, the bonus flag cleared and the result
    // opened; it is handed the gold as its "SetGoldText" event and pays it. Without a result
    // template the gold is paid here, so a time-up never loses it.
    engine::GameObject* OnBonusMissionEnd(int coinValue);

    // --- lobby openers and messages
    // The one-line message of a code (TextLogPopup::SetString); returns it.
    engine::GameObject* CallTextLog(int num);
    // The cloud spinner; the manager keeps its handle so that CloseLoadingPop closes that one.
    engine::GameObject* CallLoadingPop();
    // Closes the spinner opened last (if still open), else the first spinner among the
    // children; never any other popup.
    void CloseLoadingPop();
    engine::GameObject* OnClickLoadQuestion();
    engine::GameObject* OnClickLanguage();
    // The settings popup of the platform (the iOS template on iOS, else the other).
    engine::GameObject* OnClickSetup();
    engine::GameObject* OnClickTutorial();
    engine::GameObject* OnClickRateUs();
    // The lobby's main shop; `fromOffer` when the limited offer hands over to it.
    engine::GameObject* OnClickShopMainButton(bool fromOffer = false);
    engine::GameObject* OnClickShopCoinButton();
    engine::GameObject* OnPackagePopup();
    // The short buy result toast (outside the back key).
    engine::GameObject* ShowGetItemPopup(bool isOk);
    // The wait for a rewarded advertisement that may not come, for the button or the roulette
    // that asked for it: giving up cancels the requester's wait, and a button is told when the
    // popup closes. A null requester is ignored (the popup still opens).
    engine::GameObject* CallRewardLoadingPop(RewardAdsButton* button);
    engine::GameObject* CallRewardLoadingPop(RoulettePopup* roulette);
    // The notice that a rewarded advertisement could not be shown (Pop_RewardExcption, a
    // template without a popup class: its own button or the back key removes it). Opened
    // only when the manager has no live child (those being destroyed do not count); returns it,
    // or null.
    engine::GameObject* ExceptionPopup();
    // Rebuilds the world-map stage list around the current stage (set by a scene that has one).
    std::function<void()> resettingButton;

    // --- scene change (every change after the boot passes the loading screen)
    // Leaves for `sceneName` behind the cover: `sceneImage` 0 draws a picture 0..9, any other
    // value is the picture (100 black). Refused (logged) while a change is already under way.
    void CallLoadingTutorialPop(const std::string& sceneName, int sceneImage);
    // Uncovers the newly loaded scene (the manager's own start does it when handed over).
    void CallLoadingTutorialPop();
    // The bonus stage again, behind a random picture.
    void CallBonusStage();
    // The stage to play next.
    static void InputStageNumber(int num);
    // A cover is running or a scene load waits.
    bool IsChangingScene() const;

    // --- the lobby's start-up queue (EventQueueManager) and its date rules (DailyClock: whole
    // calendar days of the local wall clock; a stored date that is no calendar day reads as
    // never set)
    bool CheckWeeklyBonusCondition();
    // The login calendar, queued at most once per calendar day; returns it or null.
    engine::GameObject* CallWeeklyBonus();
    bool CheckLimitedShopCondition(bool _isCanAfterOpen);
    // The limited offer, queued when due; `_complated` runs once it has closed.
    void CallLimitedShop(bool _isCanAfterOpen, std::function<void()> _complated);
    // The hot-time offer, queued when hotTimeDue() answers true.
    void CallHotTimePopup();
    // Whether the hot-time window is open: answered by the hot-time rules; until they are
    // installed the offer is never due.
    std::function<bool()> hotTimeDue;

    // --- outside links (addresses are settings; opened through the platform, never a shell)
    static constexpr const char* kSupportSubject = "Quorvane Match 3 Puzzle Cs Report";
    void OnClickMoreGame();
    void FaceBookLike();
    void OnClickPrivacyPolicyURL();
    void OnClickTermsOfServiceURL();
    // The support mail with the device model and system in its body.
    void OnClickServiceCenter();
    static std::string ServiceCenterLink();
    // The game services' achievements screen (signing in first when needed), when the
    // game-services manager exists.
    void OpenAchievement();
    // Every byte but letters, digits and "-_.~" as %XX (a space as %20).
    static std::string EscapeURL(const std::string& text);

    // --- stage end
    // The watched advertisement's continue: every open continue offer closes as a rewarded
    // continue (its closing animation hands the moves to the stage). An offer already closing
    // (declined or paid) is left as it is, so the continue is paid at most once.
    void RewardContinueStage();

    // --- closing
    // OffPopupSetting() on every child popup, from the last to the first; also on one that
    // has not opened yet.
    void CloseAllPopups();
    // The topmost active child popup, or null.
    PopupSetting* TopPopup() const;
    // Every child popup, the first child first (inactive, queued ones included).
    std::vector<PopupSetting*> Popups() const;

    // --- tutorial support
    // The tutorial page of a stage, or -1 for a stage without one.
    static int MiniTutorialPageOf(int stage);
    // Opens the page of the current stage (StageManager::StageNumber), when it has one.
    engine::GameObject* SerchActiveMiniTutorials();
    // Page `num` of PopupList::TutorialsPopupList; nothing for a number outside the list.
    engine::GameObject* OnClickMiniTutorial(int num);
    // False for the stages that teach with a practice tutorial (1-7, 16, 51, 111, 151, 201,
    // 301, 401, 501, 701); the mission guide offers its advertisement only on those.
    static bool SearchTutorialStage(int num);

    // --- back key
    void OnBackKey();
    // Every child that is neither a popup nor a coin animation is destroyed.
    void DeleteExceptionPopup();

    // --- notch overlays
    void SetNotchHighlight(bool value);

    // --- gold counters
    void GoldAdd(UserGold* g);
    void GoldRemove(UserGold* g);
    void GoldRefresh();
    void GoldFix();
    // Among the active registered counters other than `g`, the one highest on screen; else `g`.
    UserGold* GetGold(UserGold* g);

    // --- back from the background
    // On a return with no popup open, in a stage scene without an active practice tutorial:
    // the pause popup for an ads-free player, else an app-open advertisement when its
    // cool-down has passed (the pause popup when not). Nothing before the manager's start,
    // while a game-services sign-in runs, on the way to the background, or in other scenes.
    void OnApplicationPause(bool paused) override;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Handle<LoadingPopup> loadingPop_;
    static inline const PopupManager* messagesInstalled_ = nullptr;  // the manager the services speak to
};

}  // namespace game
