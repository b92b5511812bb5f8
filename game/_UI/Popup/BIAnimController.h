#pragma once
// The stage-clear banner over the board when every mission is done. Its timeline (a
// TimelinePlayer, our stand-in for a skeleton graphic) announces the clear and then closes;
// the stage display's StageClearDelegate turns the timeline's named events into the calls
// below: the announcing animation (a touch does nothing), the closing animation (from now one
// touch skips the bonus bombing), then the bombing starts under a backdrop gone transparent.
// The banner stays until it is skipped or the result's opener closes every popup. The back key
// does nothing while it is up; it holds the popup manager's stage-end lock from its start.
//
// Touches reach it through SkipConnecter components (on its backdrop, or any other graphic or
// collider of the scene).

#include <string>

#include "_UI/Popup/PopupSetting.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/TimelinePlayer.h"

namespace game {

class SoundStorage;

class BIAnimController : public PopupSetting {
public:
    static constexpr const char* kTimeline = "StageClearBanner";

    std::string startAnimationName = "Announce";
    std::string endAnimationName = "Close";
    engine::Handle<SoundStorage> activeSound;  // number 1 plays when the banner opens
    engine::Handle<engine::GameObject> parentObj;  // the banner's root, child of the popup manager
    engine::Handle<engine::TimelinePlayer> biAnimation;
    // The animation state of the graphic: in our timeline player the graphic and its state are
    // the same component.
    engine::Handle<engine::TimelinePlayer> skeletonAnimationState;
    bool isSkipAble = false;
    bool isSkipButtonTouch = false;

    // The banner as the victory template ("Popup_CongratulationClear").
    static void Register();

    void PressedBackKey() override {}
    void OnPopupSetting() override;
    void OffPopupSetting() override;
    void OnButtonClick() override {}

    // The announcing animation; touches do nothing.
    void ShowFirstAnimation();
    // The closing animation; one touch may skip from now on.
    void ShowEndAnimation();
    // The backdrop turns transparent and the board shows through.
    void OnAlpha();
    // The first touch while skippable skips the bombing and closes the banner; others do nothing.
    void TouchSkipScreen();

private:
    engine::Routine ShowGraphicAtEndOfFrame();
    bool closed_ = false;
};

}  // namespace game
