#pragma once
// The extra-moves banner, after a continue ("Continue", five moves) or the mission guide's
// rewarded start ("Reward", three moves). Its timeline adds the moves one by one: each
// "StageMovePlus" event adds exactly one. The back key stops here and does nothing.

#include "_UI/Popup/PopupSetting.h"
#include "engine/AudioClip.h"

namespace game {

class MovePlusPopup : public PopupSetting {
public:
    static constexpr const char* kTimeline = "MovePlus";

    engine::AudioClipPtr getMoveSound;

    static void Register();

    void PressedBackKey() override {}
    void OnPopupSetting() override;
    void OffPopupSetting() override {}
    void OnButtonClick() override {}
    void OnEvent(const std::string& event, const std::string& arg) override;

    void StageMovePlus();
};

}  // namespace game
