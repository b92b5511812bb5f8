/*
 * Builds the settings popup and connects its switches and buttons to the player's stored flags,
 * the sound sources, vibration, login and cloud saves. OnPopupSetting copies the stored state into
 * the controls; afterwards each switch reports to ChangeToggle, which applies and stores its
 * value. The login buttons are not set by their own presses but follow the stored login flag in
 * every frame. Cloud actions check their conditions first and report failures through the popup
 * manager.
 */
#include "_UI/Popup/SetupPopup.h"

#include "_Module/FirebaseManager.h"
#include "_Module/GpgsManager.h"
#include "_Module/GpgsSaveManager.h"
#include "_Module/SoundManager.h"
#include "_Module/TextLogSink.h"
#include "_Small Function/PlayerData.h"
#include "_UI/Popup/PopupFrame.h"
#include "_UI/Popup/PopupManager.h"
#include "engine/Application.h"
#include "engine/DeviceInfo.h"
#include "engine/GameServices.h"
#include "engine/Haptics.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Templates.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFactory.h"

namespace game {

using engine::ui::UiFactory;

// One builder serves both template names that Register gives out, so a change here shows in both.
void SetupPopup::Build(engine::GameObject& g) {
    PopupFrame f = PopupFrame::Build(g, {960, 1500}, "Settings");
    auto* p = g.AddComponent<SetupPopup>();
    engine::GameObject* panel = f.panel->gameObject();
    engine::Handle<SetupPopup> self(p);
    // Adds the listener that passes a changed switch to ChangeToggle. Both objects are held by
    // handle, and changes that arrive while the popup is closing are dropped, so they are not
    // stored.
    auto onToggle = [self](engine::ui::Toggle* t) {
        engine::Handle<engine::ui::Toggle> h(t);
        t->onValueChanged.AddListener([self, h](bool) {
            if (SetupPopup* s = self.get(); s && !s->IsClosing()) s->ChangeToggle(h.get());
        });
    };
    auto* music = UiFactory::MakeToggle(panel, "Music", "Music", {380, 90}, {-200, 540});
    auto* musicIcon = UiFactory::Panel(music->gameObject(), "Icon", {60, 60}, {150, 0}, SetupPopup::kIconOn, 30);
    musicIcon->raycastTarget = false;
    auto* sound = UiFactory::MakeToggle(panel, "Sound", "Sound", {380, 90}, {240, 540});
    auto* soundIcon = UiFactory::Panel(sound->gameObject(), "Icon", {60, 60}, {150, 0}, SetupPopup::kIconOn, 30);
    soundIcon->raycastTarget = false;
    auto* push = UiFactory::MakeToggle(panel, "Push", "Push", {380, 90}, {-200, 420});
    // The label's term is the name of the switch's object. Renaming "Music", "Sound" or "Push"
    // therefore changes the text looked up as well.
    for (auto* t : {music, sound, push})
        if (auto* label = t->gameObject()->FindChild("Label"))
            if (auto* text = label->GetComponent<engine::ui::Text>()) text->SetTerm(t->gameObject()->name());
    onToggle(music);
    onToggle(sound);
    onToggle(push);
    p->_soundBGM = music;
    p->_soundSFX = sound;
    p->_push = push;
    p->_soundBGMImageobj = musicIcon;
    p->_soundSFXImageobj = soundIcon;

    // The two vibration buttons share one place and one handler. The handler flips the current
    // state, so it does not matter which of them was pressed; ShowVibration decides which is seen.
    auto* mute = UiFactory::MakeButton(panel, "VibrationOff", "Vibration_Off", {380, 100}, {240, 420}, true,
                                       {0.6f, 0.6f, 0.6f, 1});
    auto* unmute = UiFactory::MakeButton(panel, "VibrationOn", "Vibration_On", {380, 100}, {240, 420}, true);
    p->muteVib_btn = mute->gameObject();
    p->unmuteVib_btn = unmute->gameObject();
    p->Bind(mute, [p] { p->OnClickMuteVib(); });
    p->Bind(unmute, [p] { p->OnClickMuteVib(); });

    // These share a place too, and FollowLogin shows the one that fits the login flag.
    auto* login = UiFactory::MakeButton(panel, "Login", "Login", {500, 100}, {0, 290}, true, {0.3f, 0.55f, 0.85f, 1});
    auto* logout = UiFactory::MakeButton(panel, "Logout", "Logout", {500, 100}, {0, 290}, true, {0.6f, 0.6f, 0.6f, 1});
    p->LoginButton = login->gameObject();
    p->LogoutButton = logout->gameObject();
    p->Bind(login, [p] { p->OnClickLogin(); });
    p->Bind(logout, [p] { p->OnClickLogout(); });

    auto* save = UiFactory::MakeButton(panel, "Save", "CloudSave", {380, 100}, {-200, 160}, true);
    auto* load = UiFactory::MakeButton(panel, "Load", "CloudLoad", {380, 100}, {200, 160}, true);
    p->SaveButton = save->gameObject();
    p->LoadButton = load->gameObject();
    p->Bind(save, [p] { p->OnClickSave(); });
    p->Bind(load, [p] { p->OnClickLoad(); });

    // A row for each button that only calls a method of the popup manager. Another such button
    // needs just a row in the table below.
    struct Link {
        const char* name;
        const char* term;
        engine::Vec2 at;
        void (PopupManager::*open)();
    };
    auto* language = UiFactory::MakeButton(panel, "Language", "Language", {380, 100}, {-200, 30}, true,
                                           {0.95f, 0.7f, 0.2f, 1});
    p->Bind(language, [p] {
        if (PopupManager* m = PopupManager::GetInstance()) m->OnClickLanguage();
    });
    auto* tutorial = UiFactory::MakeButton(panel, "Tutorial", "Tutorial", {380, 100}, {200, 30}, true,
                                           {0.95f, 0.7f, 0.2f, 1});
    p->Bind(tutorial, [p] {
        if (PopupManager* m = PopupManager::GetInstance()) m->OnClickTutorial();
    });
    const Link links[] = {{"Privacy", "PrivacyPolicy", {-200, -100}, &PopupManager::OnClickPrivacyPolicyURL},
                          {"Terms", "TermsOfService", {200, -100}, &PopupManager::OnClickTermsOfServiceURL},
                          {"Support", "ServiceCenter", {0, -230}, &PopupManager::OnClickServiceCenter}};
    for (const Link& l : links) {
        auto* b = UiFactory::MakeButton(panel, l.name, l.term, {380, 100}, l.at, true, {0.3f, 0.55f, 0.85f, 1});
        // The table is gone once Build returns, so the handler keeps a copy of the method pointer
        // and not a reference to the row.
        auto open = l.open;
        p->Bind(b, [open] {
            if (PopupManager* m = PopupManager::GetInstance()) (m->*open)();
        });
    }
    p->versionText = UiFactory::Label(panel, "Version", "", {600, 60}, {0, -680}, 30);
    p->Bind(f.closeButton, [p] { p->OffPopupSetting(); }, true);
}

void SetupPopup::Register() {
    engine::Templates::Register("Popup_Setup_AOS", &Build);
    engine::Templates::Register("Popup_Setup_IOS", &Build);
}

// Prefers the manager on the parent object, so messages appear where this popup was opened, and
// falls back to the shared one. The result can still be null, which the callers check.
PopupManager* SetupPopup::Manager() const {
    if (engine::GameObject* parent = gameObject()->parent())
        if (auto* m = parent->GetComponent<PopupManager>()) return m;
    return PopupManager::GetInstance();
}

void SetupPopup::OnPopupSetting() {
    // Writes out pending preferences before the controls are filled.
    engine::PlayerPrefs::Save();
    if (auto* t = versionText.get()) t->SetText(engine::Application::version());
    if (const PlayerData* player = PlayerData::GetInstance()) {
        // Setting the switches runs their handlers, which store the same values again.
        if (auto* t = _soundBGM.get()) t->SetIsOn(player->IsPlayBGM());
        if (auto* t = _soundSFX.get()) t->SetIsOn(player->IsPlaySFX());
        if (auto* t = _push.get()) t->SetIsOn(player->IsPush());
        // Called directly as well, so that icon colour and volume match the stored flags whether
        // or not SetIsOn reported a change. The push switch has nothing to apply and is left out.
        // Without player data the switches keep the state they were built with.
        ChangeToggle(_soundBGM.get());
        ChangeToggle(_soundSFX.get());
        FollowLogin();
    }
    PlayPopupSound();
    ShowVibration(engine::Haptics::Enabled());
}

// Shows exactly one of the two buttons. Without player data it leaves both as they are.
void SetupPopup::FollowLogin() {
    const PlayerData* player = PlayerData::GetInstance();
    if (!player) return;
    const bool in = player->IsGpgsLogin();
    if (engine::GameObject* g = LoginButton.get()) g->SetActive(!in);
    if (engine::GameObject* g = LogoutButton.get()) g->SetActive(in);
}

// LoginGPGS and LogoutGPGS hand no result back to this popup, so the flag is read in each frame
// and the buttons change when it does.
void SetupPopup::Update() { FollowLogin(); }

// The button named for "off" is shown while vibration is off: the visible button tells the present
// state, and pressing it switches to the other.
void SetupPopup::ShowVibration(bool on) {
    if (engine::GameObject* g = muteVib_btn.get()) g->SetActive(!on);
    if (engine::GameObject* g = unmuteVib_btn.get()) g->SetActive(on);
}

// Finds out which switch changed by comparing pointers. Icon, volume and stored flag are each
// handled only if their object exists, so a missing sound manager does not keep the choice from
// being stored.
void SetupPopup::ChangeToggle(engine::ui::Toggle* toggle) {
    if (!toggle) return;
    PlayerData* player = PlayerData::GetInstance();
    SoundManager* sound = SoundManager::GetInstance();
    const bool on = toggle->isOn();
    if (toggle == _soundBGM.get()) {
        if (auto* i = _soundBGMImageobj.get()) i->color = _bgmImage[on ? 0 : 1];
        if (sound)
            if (auto* bgm = sound->BGMSource.get()) bgm->SetVolume(on ? kMusicVolume : 0.0f);
        if (player) player->SetIsPlayBGM(on);
    } else if (toggle == _soundSFX.get()) {
        if (auto* i = _soundSFXImageobj.get()) i->color = _sfxImage[on ? 0 : 1];
        if (sound)
            for (auto& h : sound->SFXSource)
                if (auto* sfx = h.get()) sfx->SetVolume(on ? kEffectVolume : 0.0f);
        if (player) player->SetIsPlaySFX(on);
    }
    // The push switch only shows the stored flag.
}

void SetupPopup::OnClickMuteVib() {
    // Read before anything changes, since the event, the new state and the buttons all derive from
    // it. If vibration was on, the event is "Setting_Vib_Off" and the new state is off.
    const bool wasOn = engine::Haptics::Enabled();
    FirebaseManager::FirebaseLogEvent(wasOn ? "Setting_Vib_Off" : "Setting_Vib_On");
    engine::Haptics::SetEnabled(!wasOn);
    ShowVibration(!wasOn);
    engine::Log::Info("진동 여부 = {}", !wasOn ? "True" : "False");
    if (PlayerData* player = PlayerData::GetInstance()) player->SaveHapticsEnable();
}

void SetupPopup::OnClickLogin() {
    if (GpgsManager* g = GpgsManager::GetInstance()) g->LoginGPGS();
}

void SetupPopup::OnClickLogout() {
    if (GpgsManager* g = GpgsManager::GetInstance()) g->LogoutGPGS();
}

void SetupPopup::OnClickSave() {
    PopupManager* m = Manager();
    if (!m) return;
    if (!engine::DeviceInfo::internetReachable()) {
        m->CallTextLog(TextLogSink::NotConnectNetwork);
        return;
    }
    // The loading popup goes up before the save starts. This method takes it down only when there
    // is no save manager; once a save has been started, it is left open here.
    m->CallLoadingPop();
    if (GpgsSaveManager* s = GpgsSaveManager::GetInstance())
        s->SaveToCloud(GpgsSaveManager::kSaveName);
    else {
        m->CloseLoadingPop();
        m->CallTextLog(TextLogSink::FailedSave);
    }
}

void SetupPopup::OnClickLoad() {
    PopupManager* m = Manager();
    if (!m) return;
    if (!engine::DeviceInfo::internetReachable()) {
        m->CallTextLog(TextLogSink::NotConnectNetwork);
        return;
    }
    const PlayerData* player = PlayerData::GetInstance();
    // The player is tested first because the login check reads from it. Each of the three
    // conditions ends in the same message, and no loading popup has been opened by then.
    if (!player || !player->IsGpgsLogin() || !engine::GameServices::HasSavedGameClient()) {
        m->CallTextLog(TextLogSink::FailedLoad);
        return;
    }
    // Nothing is loaded here; the manager takes over with its question.
    m->OnClickLoadQuestion();
}

void SetupPopup::OffPopupSetting() {
    // A second press during the closing animation would otherwise play the sound and start the
    // closing again.
    if (IsClosing()) return;
    PlayPopupSound();
    CloseWith("Off");
}

}  // namespace game
