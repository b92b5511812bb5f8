#pragma once
// The terms-and-privacy consent. Confirming (the button, also the back key) does nothing while
// any box is unticked; otherwise the consent is stored (the Korean one when the language is
// Korean, else the other) and the popup goes. A popup without boxes accepts at once.

#include <vector>

#include "_UI/Popup/PopupSetting.h"
#include "engine/Handle.h"

namespace engine::ui {
class Toggle;
}

namespace game {

class PrivacyPolicyPopup : public PopupSetting {
public:
    static constexpr const char* kTemplate = "Popup_PrivacyPolicy";
    static constexpr int kKoreanLanguage = 9;

    std::vector<engine::Handle<engine::ui::Toggle>> _toggleList;

    static void Register();

    // True when the consent was given (and stored).
    bool PrivacyCheck();
    void PrivacyPolicyOpenRUL();

    void PressedBackKey() override { PrivacyCheck(); }
    void OnPopupSetting() override {}
    void OffPopupSetting() override { CloseWith(""); }
    void OnButtonClick() override {}
};

}  // namespace game
