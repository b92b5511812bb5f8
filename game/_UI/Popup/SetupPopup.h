#pragma once
// The lobby's settings: music and sound switches, the push switch (display only), vibration,
// sign-in and sign-out of the game services (the buttons follow the stored sign-in state every
// frame), cloud save and load with their messages, and the ways to the language popup, the
// tutorial, the privacy policy, the terms of service and the support mail.

#include "_UI/Popup/PopupSetting.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Vector.h"

namespace engine::ui {
class Image;
class Text;
class Toggle;
}  // namespace engine::ui

namespace game {

class PopupManager;

class SetupPopup : public PopupSetting {
public:
    static constexpr float kMusicVolume = 0.8f;
    static constexpr float kEffectVolume = 1.0f;
    // The switch icons: [0] on, [1] off.
    static constexpr engine::Color kIconOn{0.36f, 0.72f, 0.32f, 1};
    static constexpr engine::Color kIconOff{0.6f, 0.6f, 0.6f, 1};

    engine::Handle<engine::ui::Toggle> _soundBGM, _soundSFX, _push;
    engine::Color _bgmImage[2] = {kIconOn, kIconOff};
    engine::Color _sfxImage[2] = {kIconOn, kIconOff};
    engine::Handle<engine::ui::Image> _soundBGMImageobj, _soundSFXImageobj;
    engine::Handle<engine::GameObject> muteVib_btn, unmuteVib_btn;
    engine::Handle<engine::GameObject> SaveButton, LoadButton;
    engine::Handle<engine::GameObject> LoginButton, LogoutButton;
    engine::Handle<engine::ui::Text> versionText;

    // Registers "Popup_Setup_AOS" and "Popup_Setup_IOS" (the same layout).
    static void Register();

    void ChangeToggle(engine::ui::Toggle* toggle);
    void OnClickMuteVib();
    void OnClickLogin();
    void OnClickLogout();
    void OnClickSave();
    void OnClickLoad();

    void PressedBackKey() override { OffPopupSetting(); }
    void OnPopupSetting() override;
    void OffPopupSetting() override;
    void OnButtonClick() override { PlayButtonSound(); }
    void Update() override;

private:
    static void Build(engine::GameObject& g);
    PopupManager* Manager() const;
    void FollowLogin();
    void ShowVibration(bool on);
};

}  // namespace game
