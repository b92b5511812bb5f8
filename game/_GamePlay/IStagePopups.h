#pragma once
// The popups a stage opens, as the stage's display asks for them. In a stage scene the popup
// layer serves them (StagePopupDoor, StageEndPopups); tests may put the recording stand-in
// (RecordingStagePopups) in their place.

#include <string>

namespace game {

class IStagePopups {
public:
    virtual ~IStagePopups() = default;

    // Stage end.
    virtual void OnCongratulationClear() = 0;          // the clear banner
    virtual void OnMissionClear(int stars) = 0;        // the clear result (stars >= 1)
    virtual void OnBuyToRemainMove(int continues) = 0; // the continue offer, or the fail result
    virtual void OnMissionFail() = 0;                  // the fail result
    virtual void OnClickMovePlus(int type) = 0;        // extra moves: 0 "Continue", 1 "Reward"

    // Boosters.
    virtual void OnClickUseItem(int slot) = 0;
    virtual void OnClickBuyItem(int slot) = 0;
    virtual void OnBackKey() = 0;  // closes the top popup

    // Notices.
    virtual void OnShufflePop() = 0;
    virtual void OnComboPop(int count) = 0;
    virtual void OnMoveWarring() = 0;
    virtual void OnClickMissionGuid() = 0;

    // Scene change through the loading screen.
    virtual void CallLoadingTutorialPop(const std::string& scene, int picture) = 0;
};

}  // namespace game
