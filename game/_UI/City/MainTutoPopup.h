#pragma once
// The stage-2 tutorial's popup, a scene object of the main scene: its close button ends the
// tutorial and removes it. Opening, the back key and the button sound do nothing.

#include "_UI/Popup/PopupSetting.h"
#include "engine/Handle.h"

namespace game {

class MainSceneController;

class MainTutoPopup : public PopupSetting {
public:
    engine::Handle<MainSceneController> mainSceneController;

    void PressedBackKey() override {}
    void OnPopupSetting() override {}
    void OffPopupSetting() override;
    void OnButtonClick() override {}
    void BindClose(engine::ui::Button* close);
};

}  // namespace game
