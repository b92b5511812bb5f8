#pragma once
// The spinner shown while a cloud call runs: its picture turns 45 degrees every 0.2 s and the
// popup removes itself after about 5 s, so a call that never answers cannot hold the lobby.
// It ignores the back key. Whoever opened it closes it through its own handle
// (PopupManager::CloseLoadingPop), never as "the top popup".

#include "_UI/Popup/PopupSetting.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

namespace game {

class LoadingPopup : public PopupSetting {
public:
    static constexpr const char* kTemplate = "Popup_Loading";
    static constexpr float kStep = 0.2f;
    static constexpr float kTurn = 45.0f;
    static constexpr float kLifetime = 5.0f;

    engine::Handle<engine::GameObject> LoadingImage;
    float waited = 0;

    static void Register();

    void Start() override;
    void PressedBackKey() override {}
    void OnPopupSetting() override {}
    void OffPopupSetting() override;
    void OnButtonClick() override {}

private:
    engine::Routine Spin();
};

}  // namespace game
