/*
 * Builds the pause menu and keeps its two sound switches in step with the player data. Opening
 * turns the stage's hand off, sets the switches and starts the close guard; closing works only
 * once the guard has passed, and turns the hand status on again. A switch change sets the volume
 * of the audio sources and stores the choice. The map and replay buttons ask the stage's UI for a
 * loading screen and do not close the popup themselves.
 */
#include "_UI/Popup/GamePausePopup.h"

#include "_GamePlay/GameUI.h"
#include "_GamePlay/StageManager.h"
#include "_Module/ADManager.h"
#include "_Module/SoundManager.h"
#include "_Small Function/PlayerData.h"
#include "_UI/Popup/PopupFrame.h"
#include "_UI/Popup/PopupManager.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/UiFactory.h"

namespace game {

using engine::ui::UiFactory;

void GamePausePopup::Register() {
    engine::Templates::Register("Popup_GamePause", [](engine::GameObject& g) {
        PopupFrame f = PopupFrame::Build(g, {860, 980}, "Pause");
        auto* p = g.AddComponent<GamePausePopup>();
        engine::GameObject* panel = f.panel->gameObject();
        p->_soundBGM = UiFactory::MakeToggle(panel, "Music", "Music", {520, 110}, {0, 220});
        p->_soundSFX = UiFactory::MakeToggle(panel, "Sound", "Sound", {520, 110}, {0, 80});
        // Both must start on, because ToggleCheck only switches them off.
        p->_soundBGM->SetIsOnWithoutNotify(true);
        p->_soundSFX->SetIsOnWithoutNotify(true);
        engine::Handle<GamePausePopup> self(p);
        // One listener body serves both switches; ChangeToggle tells them apart by pointer.
        for (engine::ui::Toggle* t : {p->_soundBGM.get(), p->_soundSFX.get()})
            t->onValueChanged.AddListener([self, t](bool) {
                if (GamePausePopup* pp = self.get()) pp->ChangeToggle(t);
            });
        auto* resume = UiFactory::MakeButton(panel, "Resume", "Resume", {520, 120}, {0, -90}, true);
        auto* map = UiFactory::MakeButton(panel, "Map", "Map", {250, 120}, {-135, -250}, true,
                                          {0.3f, 0.55f, 0.85f, 1});
        auto* replay = UiFactory::MakeButton(panel, "Replay", "Replay", {250, 120}, {135, -250}, true,
                                             {0.95f, 0.6f, 0.2f, 1});
        p->Bind(resume, [p] { p->OffPopupSetting(); });
        p->Bind(f.closeButton, [p] { p->OffPopupSetting(); });
        p->Bind(map, [p] { p->OnClickGoMain(); }, true);
        p->Bind(replay, [p] { p->OnClickRePlay(); }, true);
    });
}

void GamePausePopup::OnPopupSetting() {
    // The tutorial's hand waits under the pause.
    if (StageManager* stage = StageManager::GetInstance()) stage->SetHandStatusExternal(false);
    if (engine::Animator* a = gameObject()->GetComponent<engine::Animator>()) a->SetTrigger("Pause");
    OpenCommon();
    ToggleCheck();
    // Restarted on each opening. Until it passes, OffPopupSetting returns at once, so the resume
    // and close buttons close nothing.
    guard_.Start(*this);
}

void GamePausePopup::OffPopupSetting() {
    // Tested before any side effect, so a close that comes too early leaves the hand off and plays
    // no popup sound.
    if (!guard_.passed() || IsClosing()) return;
    if (StageManager* stage = StageManager::GetInstance()) stage->SetHandStatusExternal(true);
    CloseCommon();
    PlayPopupSound();
    CloseWith("Off");
}

void GamePausePopup::ToggleCheck() {
    const PlayerData* player = PlayerData::GetInstance();
    if (!player) return;
    // Set without notifying, since the listener would run ApplyMusic and write the stored setting
    // back again.
    if (auto* t = _soundBGM.get(); t && !player->IsPlayBGM()) t->SetIsOnWithoutNotify(false);
    if (auto* t = _soundSFX.get(); t && !player->IsPlaySFX()) t->SetIsOnWithoutNotify(false);
}

void GamePausePopup::ApplyMusic(bool on) {
    // Muting sets only the volume and does not stop the source; switching on returns it to
    // kMusicVolume, whereas the effects in ApplySound return to 1.
    if (SoundManager* s = SoundManager::GetInstance())
        if (engine::AudioSource* src = s->BGMSource.get()) src->SetVolume(on ? kMusicVolume : 0);
    if (PlayerData* player = PlayerData::GetInstance()) player->SetIsPlayBGM(on);
}

void GamePausePopup::ApplySound(bool on) {
    if (SoundManager* s = SoundManager::GetInstance())
        for (const auto& h : s->SFXSource)
            if (engine::AudioSource* src = h.get()) src->SetVolume(on ? 1.0f : 0.0f);
    if (PlayerData* player = PlayerData::GetInstance()) player->SetIsPlaySFX(on);
}

void GamePausePopup::ChangeToggle(engine::ui::Toggle* toggle) {
    if (!toggle) return;
    if (toggle == _soundBGM.get()) ApplyMusic(toggle->isOn());
    else if (toggle == _soundSFX.get()) ApplySound(toggle->isOn());
}

void GamePausePopup::OnClickGoMain() {
    // The ad call and the player flag do not depend on the stage: both happen even if there is no
    // stage or UI to start the loading.
    if (ADManager* ads = ADManager::GetInstance()) ads->ShowCycleInterstitial();
    if (PlayerData* player = PlayerData::GetInstance()) player->SetIsTutoBonusStageBox(true);
    if (StageManager* stage = StageManager::GetInstance())
        if (GameUI* ui = stage->gameUI.get()) ui->CallLoadingTutorialPop("MainScene", kMapPicture);
}

void GamePausePopup::OnClickRePlay() {
    StageManager* stage = StageManager::GetInstance();
    // Unlike OnClickGoMain, this gives up before the ad when there is no stage to replay.
    if (!stage) return;
    if (ADManager* ads = ADManager::GetInstance()) ads->ShowInterstitial(EInterstitialKind::INTERSTITIAL);
    if (GameUI* ui = stage->gameUI.get()) ui->CallLoadingTutorialPop("GameScene", 0);
}

}  // namespace game
