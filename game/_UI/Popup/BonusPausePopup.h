#pragma once
// The pause popup of the bonus stage: it holds the bonus clock while open, locks the board's
// swaps, cannot be closed in its first 0.3 s, and leaves the bonus stage for the world map
// (as the bonus result does). A leave that the loading screen cannot carry out puts the bonus
// stage back as it was: still the bonus stage, still paused.

#include "_UI/Popup/CloseGuard.h"
#include "_UI/Popup/PopupSetting.h"
#include "engine/Routine.h"

namespace game {

class BonusPausePopup : public PopupSetting {
public:
    static constexpr float kCloseGuardSeconds = 0.3f;
    static constexpr const char* kLeaveScene = "MainScene";
    static constexpr int kMapPicture = 100;  // the loading screen's black picture

    bool isOffValue = false;

    static void Register();

    void PressedBackKey() override { OffPopupSetting(); }
    void OnPopupSetting() override;
    void OffPopupSetting() override;
    void OnButtonClick() override { PlayButtonSound(); }
    // Ignored while a leave is under way.
    void OnClickGoMain();

    bool guardPassed() const { return guard_.passed(); }

private:
    // Waits while the loading screen covers the stage; if the stage is still here when it has
    // gone, the scene change was refused and the leave is undone.
    engine::Routine UndoIfRefused();

    CloseGuard guard_{kCloseGuardSeconds};
    bool leaving_ = false;
};

}  // namespace game
