#pragma once
// A tutorial page: one board element explained by an animation chosen by the page number and
// its localised text. It locks the board's swaps while open; "More" opens the tutorial book.
// In the automatic run it closes on its first frame.

#include "_UI/Popup/PopupSetting.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace game {

class MiniTutorialPopup : public PopupSetting {
public:
    static constexpr const char* kTemplate = "Popup_MiniTutorial";
    static constexpr int kPages = 36;  // pages 0-35

    engine::Handle<engine::GameObject> _tutorialAnimator;  // carries the TutoAnimController

    // The page template, and the scene's list of pages (every page the same template).
    static void Register();

    void OnPopupSetting() override;
    void OffPopupSetting() override;
    void PressedBackKey() override { OffPopupSetting(); }
    void OnButtonClick() override { PlayButtonSound(); }

    void OnTutorial(int num);
    void OnClickMoreTutorial();
};

}  // namespace game
