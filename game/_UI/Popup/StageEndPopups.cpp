/*
 * Turns the end of a stage into popups and counts the outcomes. The stage's requests arrive
 * through the IStagePopups overrides; the static openers serve callers without an instance and
 * look the component up in the scene when they must count. A continue request ends either in an
 * offer or in the fail result, and both failure paths meet in OpenMissionFail, so a fail is
 * counted in one place. Requests unrelated to the stage's end are passed to `rest`.
 */
#include "_UI/Popup/StageEndPopups.h"

#include "_GamePlay/StageManager.h"
#include "_Module/SoundManager.h"
#include "_Small Function/PlayerData.h"
#include "_UI/Popup/BIAnimController.h"
#include "_UI/Popup/BonusStageClearPopup.h"
#include "_UI/Popup/BuyToRemainMovePopup.h"
#include "_UI/Popup/CongratulationClearPopup.h"
#include "_UI/Popup/MissionClearPopup.h"
#include "_UI/Popup/MissionFailPopup.h"
#include "_UI/Popup/PopupManager.h"
#include "_UI/Popup/StarChestPopup.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

namespace game {

void StageEndPopups::Register() {
    BIAnimController::Register();  // the victory template carries the clear banner
    MissionClearPopup::Register();
    StarChestPopup::Register();  // the result's star-chest button opens it over the result
    BuyToRemainMovePopup::Register();
    MissionFailPopup::Register();
    BonusStageClearPopup::Register();
}

// The handle holds a plain Component, so the interface is found by a cast. The result is null when
// nothing is set or the component is not an IStagePopups, and the forwarding methods then drop the
// request.
IStagePopups* StageEndPopups::Rest() const { return dynamic_cast<IStagePopups*>(rest.get()); }

// ---------------------------------------------------------------- openers

namespace {

StageEndPopups* Door() { return engine::Runtime::Get().FindObjectOfType<StageEndPopups>(); }

}  // namespace

// The count goes up before the popup is opened, so a run without a popup manager still records the
// fail. Without this component in the scene nothing is counted, but the popup can still open.
engine::GameObject* StageEndPopups::OpenMissionFail() {
    if (StageEndPopups* door = Door()) ++door->failResults;
    PopupManager* m = PopupManager::GetInstance();
    return m ? m->OpenListed("Popup_MissionFail") : nullptr;
}

void StageEndPopups::OpenStageShop() {
    if (PopupManager* m = PopupManager::GetInstance()) m->OpenListed("Popup_Shop_Play");
}

// The live count gives a quick exit before the popup list is searched. An offer that is already
// closing is passed over, so DeclineContinue cannot decline the same one twice.
BuyToRemainMovePopup* StageEndPopups::OpenContinueOffer() {
    if (BuyToRemainMovePopup::LiveCount() == 0) return nullptr;
    PopupManager* m = PopupManager::GetInstance();
    if (!m) return nullptr;
    for (PopupSetting* p : m->Popups())
        if (auto* offer = dynamic_cast<BuyToRemainMovePopup*>(p); offer && !offer->IsClosing()) return offer;
    return nullptr;
}

// Without a popup manager this returns null and leaves both stage flags untouched. Otherwise the
// opened object is returned even if it has no BonusStageClearPopup to take the coin value.
engine::GameObject* StageEndPopups::OnBonusMissionEnd(int coinValue) {
    PopupManager* m = PopupManager::GetInstance();
    if (!m) return nullptr;
    m->IsStageClear = false;
    engine::GameObject* g = m->OpenListed("Popup_BonusResult");
    StageManager::IsFeverOn = false;
    if (auto* p = g ? g->GetComponent<BonusStageClearPopup>() : nullptr) p->SetGoldText(coinValue);
    return g;
}

bool StageEndPopups::DeclineContinue() {
    BuyToRemainMovePopup* offer = OpenContinueOffer();
    if (!offer) return false;
    // Declining uses the popup's own close path, the same method that other callers use to close
    // it.
    offer->OffPopupSetting();
    return true;
}

// ---------------------------------------------------------------- the stage's requests

void StageEndPopups::OnCongratulationClear() {
    PopupManager* m = PopupManager::GetInstance();
    if (!m) return;
    // Old popups are closed before the banner opens; in the other order the banner would be closed
    // with them.
    m->CloseAllPopups();
    engine::GameObject* g = m->OpenListed("Popup_CongratulationClear");
    // A victory template may carry the animator ceremony instead of the banner: it times its
    // announcing itself.
    if (auto* ceremony = g ? g->GetComponent<CongratulationClearPopup>() : nullptr) ceremony->Announce();
    if (StageManager* stage = StageManager::GetInstance()) stage->SetStageClearPopupSetting(g);
    if (SoundManager* s = SoundManager::GetInstance()) s->PauseBGM();
}

// The result is recorded before anything is opened, so a run without popups can still read the
// outcome and the stars.
void StageEndPopups::OnMissionClear(int stars) {
    ++clearResults;
    lastClearStars = stars;
    PopupManager* m = PopupManager::GetInstance();
    if (!m) return;
    m->CloseAllPopups();
    engine::GameObject* g = m->OpenListed("Popup_MissionClear");
    auto* result = g ? g->GetComponent<MissionClearPopup>() : nullptr;
    if (!result) return;
    // The stars the stage had before this play: stored stars change only here.
    const PlayerData* player = PlayerData::GetInstance();
    // Missing player data counts as no earlier stars. A stage replayed from one star to three
    // calls GetStars(3, 1).
    const int before = player ? player->GetLevelStartCount(StageManager::StageNumber) : 0;
    result->GetStars(stars, before);
}

// With a limit of 3, the values 0, 1 and 2 lead to an offer, and 3 or more goes straight to the
// fail result.
void StageEndPopups::OnBuyToRemainMove(int continues) {
    if (continues >= kMaxContinues) {
        OnMissionFail();
        return;
    }
    PopupManager* m = PopupManager::GetInstance();
    engine::GameObject* g = m ? m->OpenListed("Popup_BuyToRemainMove") : nullptr;
    auto* offer = g ? g->GetComponent<BuyToRemainMovePopup>() : nullptr;
    // This covers a missing manager, a popup that did not open and one without the expected
    // component. Failing here gives the stage an end instead of leaving it waiting for an answer;
    // continueOffers counts only offers that opened.
    if (!offer) {
        engine::Log::Warn("No continue offer in this scene: the fail result instead");
        OnMissionFail();
        return;
    }
    ++continueOffers;
    offer->WhatCountToContinue(continues);
}

void StageEndPopups::OnMissionFail() { OpenMissionFail(); }

// This and the following forwarders hand the request on unchanged. `rest` must not refer to this
// same component, or the call would repeat without end.
void StageEndPopups::OnClickMovePlus(int type) {
    if (IStagePopups* r = Rest()) r->OnClickMovePlus(type);
}
void StageEndPopups::OnClickUseItem(int slot) {
    if (IStagePopups* r = Rest()) r->OnClickUseItem(slot);
}
void StageEndPopups::OnClickBuyItem(int slot) {
    if (IStagePopups* r = Rest()) r->OnClickBuyItem(slot);
}
void StageEndPopups::OnBackKey() {
    if (IStagePopups* r = Rest()) r->OnBackKey();
}
void StageEndPopups::OnShufflePop() {
    if (IStagePopups* r = Rest()) r->OnShufflePop();
}
void StageEndPopups::OnComboPop(int count) {
    if (IStagePopups* r = Rest()) r->OnComboPop(count);
}
void StageEndPopups::OnMoveWarring() {
    if (IStagePopups* r = Rest()) r->OnMoveWarring();
}
void StageEndPopups::OnClickMissionGuid() {
    if (IStagePopups* r = Rest()) r->OnClickMissionGuid();
}
// Unlike the forwarders above, this goes to the popup manager even when `rest` is set.
void StageEndPopups::CallLoadingTutorialPop(const std::string& scene, int picture) {
    if (PopupManager* m = PopupManager::GetInstance()) m->CallLoadingTutorialPop(scene, picture);
}

}  // namespace game
