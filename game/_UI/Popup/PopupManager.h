#pragma once
// The host of one scene's popups. Each opener copies a template named in the scene's
// PopupList as the last child of this object (the banners: of this object's parent, outside
// the back key's reach) and returns the new popup's object; the open popups are exactly the
// children, the last one on top. The manager also answers the back key, keeps the count of
// open popups for the screen-notch overlays and the registry of on-screen gold counters.
//
// Sections: making the popup layer; openers; closing; back key; notch; gold counters.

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

class PopupManager : public Singleton<PopupManager> {
public:
    static constexpr const char* kObjectName = "PopupManager";
    static constexpr float kBackKeyRepeat = 0.5f;
    static constexpr int kCanvasOrder = 100;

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

    // --- closing
    // OffPopupSetting() on every child popup, from the last to the first; also on one that
    // has not opened yet.
    void CloseAllPopups();
    // The topmost active child popup, or null.
    PopupSetting* TopPopup() const;
    // Every child popup, the first child first (inactive, queued ones included).
    std::vector<PopupSetting*> Popups() const;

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

    void Start() override;
    void Update() override;
};

}  // namespace game
