#pragma once
// The theme popup: theme 0 is always open, theme i opens at 100 x i cleared stages. The back key
// does nothing; its close button removes it.

#include <vector>

#include "_UI/Popup/PopupSetting.h"
#include "engine/Handle.h"

namespace game {

class ThemeController;

class ThemePopup : public PopupSetting {
public:
    static constexpr const char* kTemplate = "Popup_Theme";
    static constexpr int kThemes = 6;
    static constexpr int kStagesPerTheme = 100;

    std::vector<engine::Handle<ThemeController>> themeControllers;

    static void Register();

    void PressedBackKey() override {}
    void OnPopupSetting() override;
    void OffPopupSetting() override;
    void OnButtonClick() override {}
};

}  // namespace game
