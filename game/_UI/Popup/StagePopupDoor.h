#pragma once
// The stage's door to the scene's popups: the in-stage display asks here for the popups of a
// stage, and the door opens them through the scene's popup manager; scene changes go through
// its loading screen. The stage-end requests go on to `rest` (the stage-end popups).

#include <string>

#include "_GamePlay/IStagePopups.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace game {

class PopupManager;

class StagePopupDoor : public engine::Component, public IStagePopups {
public:
    static constexpr int kBoosterSlots = 4;

    engine::Handle<engine::Component> rest;  // an IStagePopups for what is not served here

    // Pause: nothing while a booster animation plays; every open popup closes first.
    engine::GameObject* OnGamePause();
    engine::GameObject* OnBonusGamePause();

    void OnCongratulationClear() override;
    void OnMissionClear(int stars) override;
    void OnBuyToRemainMove(int continues) override;
    void OnMissionFail() override;
    void OnClickMovePlus(int type) override;
    void OnClickUseItem(int slot) override;
    void OnClickBuyItem(int slot) override;
    void OnBackKey() override;
    void OnShufflePop() override;
    void OnComboPop(int count) override;
    void OnMoveWarring() override;
    void OnClickMissionGuid() override;
    void CallLoadingTutorialPop(const std::string& scene, int picture) override;

private:
    IStagePopups* Rest() const;
    engine::GameObject* Pause(const std::string& field);
};

}  // namespace game
