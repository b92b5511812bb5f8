#pragma once
// The pause popup of a normal stage: music and sound switches (stored for the next launch),
// back to the world map, or the same stage again. It locks the board's swaps while open and
// cannot be closed in its first 0.3 s, so the touch that opened it never closes it.

#include <string>

#include "_UI/Popup/CloseGuard.h"
#include "_UI/Popup/PopupSetting.h"
#include "engine/Handle.h"

namespace engine::ui {
class Toggle;
}

namespace game {

class GamePausePopup : public PopupSetting {
public:
    static constexpr float kCloseGuardSeconds = 0.3f;
    static constexpr float kMusicVolume = 0.8f;
    static constexpr int kMapPicture = 100;  // the loading screen's black picture

    engine::Handle<engine::ui::Toggle> _soundBGM;
    engine::Handle<engine::ui::Toggle> _soundSFX;
    bool isOffValue = false;

    static void Register();

    void PressedBackKey() override { OffPopupSetting(); }
    void OnPopupSetting() override;
    void OffPopupSetting() override;
    void OnButtonClick() override { PlayButtonSound(); }

    void ToggleCheck();
    void ChangeToggle(engine::ui::Toggle* toggle);
    void OnClickGoMain();
    void OnClickRePlay();

    // The music and effect volumes and the stored choice follow a switch.
    static void ApplyMusic(bool on);
    static void ApplySound(bool on);

private:
    CloseGuard guard_{kCloseGuardSeconds};
};

}  // namespace game
