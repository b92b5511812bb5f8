#pragma once
// The pause popup of the bonus stage: it holds the bonus clock while open, locks the board's
// swaps, cannot be closed in its first 0.3 s, and leaves the bonus stage for "ThemeScene".

#include "_UI/Popup/CloseGuard.h"
#include "_UI/Popup/PopupSetting.h"

namespace game {

class BonusPausePopup : public PopupSetting {
public:
    static constexpr float kCloseGuardSeconds = 0.3f;

    bool isOffValue = false;

    static void Register();

    void PressedBackKey() override { OffPopupSetting(); }
    void OnPopupSetting() override;
    void OffPopupSetting() override;
    void OnButtonClick() override { PlayButtonSound(); }
    void OnClickGoMain();

    bool guardPassed() const { return guard_.passed(); }

private:
    CloseGuard guard_{kCloseGuardSeconds};
};

}  // namespace game
