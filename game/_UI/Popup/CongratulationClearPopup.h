#pragma once
// The victory ceremony over the board when every mission is done. It announces the clear, then
// (its "StartCeremony" moment) hands the turn loop back so the moves left become bonus bombs,
// and from then on one touch anywhere skips the bombing. The back key does nothing while it is
// up; the result's opener closes it. It holds the popup manager's stage-end lock from its start.
//
// Without an animation of its own the announcing part lasts `announceSeconds`, after which the
// ceremony calls StartCeremony itself.

#include <string>

#include "_UI/Popup/PopupSetting.h"

namespace game {

class CongratulationClearPopup : public PopupSetting {
public:
    static constexpr float kAnnounceSeconds = 1.2f;

    bool isSkipAble = false;
    bool isSkipButtonTouch = false;
    float announceSeconds = kAnnounceSeconds;

    // The ceremony as the victory template (the stage registers the clear banner there
    // instead; a scene that wants the ceremony registers this after it).
    static void Register(const std::string& templateName = "Popup_CongratulationClear");

    void PressedBackKey() override {}
    void OnPopupSetting() override;
    void OffPopupSetting() override;
    void OnButtonClick() override { PlayButtonSound(); }

    // The announcing part starts; the opener calls it when it creates the ceremony, so the
    // bombing starts `announceSeconds` after the stage asked for the ceremony.
    void Announce();
    void OnSfxFirePlay();
    void OnBraboPlay();
    // The bonus bombing starts; a touch may skip from now on.
    void StartCeremony();
    // A touch: the first one after StartCeremony skips the bombing, every other does nothing.
    void TouchSkipScreen();

private:
    bool announcing_ = false;
    bool ceremonyStarted_ = false;
};

}  // namespace game
