#include "_UI/City/IntroController.h"

#include "_Module/LanguageManager.h"
#include "_Module/SoundManager.h"
#include "_Small Function/PlayerData.h"
#include "_UI/City/GetStarManager.h"
#include "_UI/City/MainSceneController.h"
#include "_UI/Popup/LoadingImageManager.h"
#include "_UI/Popup/PopupManager.h"
#include "engine/Animator.h"
#include "engine/DeviceInfo.h"
#include "engine/GameObject.h"

namespace game {

namespace {
constexpr int kKorean = 9;

void PlayMapMusic() {
    if (SoundManager* sound = SoundManager::GetInstance()) sound->PlayBGM(0);
}
}  // namespace

void IntroController::Start() {
    if (!LoadingImageManager::_isGameStart) {
        // Back from a stage: no intro.
        PlayMapMusic();
        StageClearCheck();
        gameObject()->SetActive(false);
        return;
    }
    PlayerData* player = PlayerData::GetInstance();
    if (!player) return;
    if (player->NumLanguage() == kKorean) _isFirst = true;
    if (player->NumLanguage() == 0) {
        // Normally the boot has chosen already; a device language among ours is taken.
        const engine::SystemLanguage device = engine::DeviceInfo::systemLanguage();
        const int chosen = LanguageManager::FromDeviceLanguage(device);
        if (chosen != 1 || device == engine::SystemLanguage::English) {
            player->SetNumLanguage(chosen);
            if (chosen == kKorean) _isFirst = true;
        }
    }
}

void IntroController::Update() {
    if (_openStart) return;
    const PlayerData* player = PlayerData::GetInstance();
    if (!player) return;
    Trigger(_isFirst && player->NumLanguage() == kKorean ? "First" : "Open");
    _openStart = true;
}

void IntroController::OnEvent(const std::string& event, const std::string&) {
    if (event == kOffActiveEvent) OffActive();
}

void IntroController::OnClickPlay() {
    if (_onClickButton) return;
    _onClickButton = true;
    StartCoroutine(PlayPressed());
}

engine::Routine IntroController::PlayPressed() {
    co_await engine::WaitForSeconds(kPlayDelay);
    co_await engine::NextFrame();  // the internet is always reachable here
    LoadingImageManager::_isGameStart = false;
    Trigger("Close");
    // The login calendar, queued and shown at once when due.
    if (PopupManager* popups = _popupManager.get()) popups->CallWeeklyBonus();
    PlayMapMusic();
}

void IntroController::OffActive() {
    PlayMapMusic();
    LoadingImageManager::_isGameStart = false;
    if (engine::GameObject* hide = _activeParnetObject.get()) hide->SetActive(false);
    PopupManager* popups = PopupManager::GetInstance();
    if (popups) popups->CallWeeklyBonus();  // today is stored already: nothing opens
    StageClearCheck();
    // Queued behind the calendar.
    if (PopupManager* own = _popupManager.get()) {
        own->CallLimitedShop(false, nullptr);
        own->CallHotTimePopup();
    }
}

void IntroController::StageClearCheck() {
    // The star fly-in only clears the clear's hand-over values and closes at once; the stage-2
    // tutorial follows when due.
    if (GetStarManager::isStageClear)
        if (PopupManager* pm = _popupManager.get() ? _popupManager.get() : PopupManager::GetInstance())
            pm->ShowGetStarAnimation();
    if (MainSceneController* main = MainSceneController::GetInstance()) main->ShowTutorialPopup();
}

void IntroController::Trigger(const char* name) {
    if (engine::Animator* a = gameObject()->GetComponent<engine::Animator>()) a->SetTrigger(name);
}

}  // namespace game
