#pragma once
// The stage-end popups of the in-stage display: the clear banner, the clear result, the
// continue offer and the fail result, opened through the scene's popup manager; a scene change
// goes through its loading screen. Every other request of the display goes on to `rest` (when
// set).
//
// The component also keeps what the stage's end came to (`clearResults`, `failResults`,
// `lastClearStars`), for whoever runs a stage without a player (the headless run, the
// automatic test), and declines an open continue offer for them.

#include <string>

#include "_GamePlay/IStagePopups.h"
#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
}

namespace game {

class BuyToRemainMovePopup;

class StageEndPopups : public engine::Component, public IStagePopups {
public:
    static constexpr int kMaxContinues = 3;

    engine::Handle<engine::Component> rest;  // an IStagePopups for the other requests

    int clearResults = 0;
    int failResults = 0;
    int continueOffers = 0;
    int lastClearStars = 0;

    // Every stage-end template, under its PopupList name (the victory template is the clear
    // banner).
    static void Register();

    // --- openers, also used by the popups themselves
    static engine::GameObject* OpenMissionFail();
    static void OpenStageShop();
    // The continue offer open in this scene, or null.
    static BuyToRemainMovePopup* OpenContinueOffer();
    // The end of a bonus stage: its result, paying `coinValue`.
    static engine::GameObject* OnBonusMissionEnd(int coinValue);
    // Declines an open continue offer (the fail result opens); false when none is open.
    static bool DeclineContinue();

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
};

}  // namespace game
