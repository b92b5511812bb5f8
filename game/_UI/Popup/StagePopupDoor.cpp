/*
 * Turns the stage's popup requests into calls on the scene's popup manager. The manager is looked
 * up at the moment of a request and not stored, and a request that needs it does nothing while
 * there is none. Clear, fail and extra-move requests go to the component in `rest` instead. A
 * booster press branches on the stock of that booster: it leads to the use popup or, through
 * OnClickBuyItem, to the buy popup.
 */
#include "_UI/Popup/StagePopupDoor.h"

#include "_GamePlay/StageManager.h"
#include "_Module/FirebaseManager.h"
#include "_Small Function/PlayerData.h"
#include "_UI/Popup/BuyItemPopup.h"
#include "_UI/Popup/PopupList.h"
#include "_UI/Popup/PopupManager.h"
#include "_UI/Popup/UseItemPopup.h"
#include "engine/Animator.h"

namespace game {

namespace {
// Indexed by booster slot, in the same order as the stocks in OnClickUseItem: hammer, cross, bomb,
// colour. Changing one order alone would log the wrong booster.
const char* kUseEvents[StagePopupDoor::kBoosterSlots] = {"Item1_use", "Item2_use", "Item3_use", "Item4_use"};
}  // namespace

// The handle holds a plain Component, so the interface is found by a run-time cast. An empty
// handle, or a component that is no IStagePopups, gives null and the caller drops the request.
IStagePopups* StagePopupDoor::Rest() const { return dynamic_cast<IStagePopups*>(rest.get()); }

engine::GameObject* StagePopupDoor::Pause(const std::string& field) {
    PopupManager* m = PopupManager::GetInstance();
    // Tested before CloseAllPopups, so a refused pause leaves the open popups as they are.
    if (!m || m->IsItemAnimation) return nullptr;
    m->CloseAllPopups();
    return m->OpenListed(field);
}

engine::GameObject* StagePopupDoor::OnGamePause() { return Pause("Popup_GamePause"); }
engine::GameObject* StagePopupDoor::OnBonusGamePause() { return Pause("Popup_BonusGamePause"); }

void StagePopupDoor::OnCongratulationClear() {
    if (IStagePopups* r = Rest()) r->OnCongratulationClear();
}
void StagePopupDoor::OnMissionClear(int stars) {
    if (IStagePopups* r = Rest()) r->OnMissionClear(stars);
}
void StagePopupDoor::OnBuyToRemainMove(int continues) {
    if (IStagePopups* r = Rest()) r->OnBuyToRemainMove(continues);
}
void StagePopupDoor::OnMissionFail() {
    if (IStagePopups* r = Rest()) r->OnMissionFail();
}
void StagePopupDoor::CallLoadingTutorialPop(const std::string& scene, int picture) {
    if (PopupManager* m = PopupManager::GetInstance()) m->CallLoadingTutorialPop(scene, picture);
}

void StagePopupDoor::OnClickMovePlus(int type) {
    PopupManager* m = PopupManager::GetInstance();
    engine::GameObject* g = m ? m->OpenListed("Popup_RemainMovePlus") : nullptr;
    if (!g) return;
    if (engine::Animator* a = g->GetComponent<engine::Animator>()) {
        // Any type other than 0 or 1 leaves the popup open with no trigger set.
        if (type == 1) a->SetTrigger("Reward");
        else if (type == 0) a->SetTrigger("Continue");
    }
}

void StagePopupDoor::OnClickUseItem(int slot) {
    const PlayerData* player = PlayerData::GetInstance();
    PopupManager* m = PopupManager::GetInstance();
    if (!player || !m) return;
    const int stocks[kBoosterSlots] = {player->ItemHammer(), player->ItemCross(), player->ItemBomb(),
                                       player->ItemColor()};
    const bool inRange = slot >= 0 && slot < kBoosterSlots;
    const bool testMode = StageManager::GetInstance() && StageManager::GetInstance()->IsTestMode;
    // The range test comes first because it guards the index into stocks. With stocks of 2, 0, 0
    // and 1, slot 0 opens the use popup and slot 1 the buy popup; in test mode slot 1 opens the
    // use popup too. A slot outside 0 to 3 opens nothing.
    if (inRange && (stocks[slot] > 0 || testMode)) {
        // Logged before the popup opens, so the event counts a request to use the booster, not a
        // booster spent.
        FirebaseManager::FirebaseLogEvent(kUseEvents[slot]);
        if (engine::GameObject* g = m->OpenListed("Popup_ItemUse"))
            if (auto* p = g->GetComponent<UseItemPopup>()) p->ItemSetting(slot);
        return;
    }
    if (inRange) OnClickBuyItem(slot);
}

void StagePopupDoor::OnClickBuyItem(int slot) {
    PopupManager* m = PopupManager::GetInstance();
    engine::GameObject* g = m ? m->OpenListed("Popup_ItemBuy") : nullptr;
    if (!g) return;
    if (auto* p = g->GetComponent<BuyItemPopup>()) p->ItemSetting(slot);
}

void StagePopupDoor::OnBackKey() {
    if (PopupManager* m = PopupManager::GetInstance()) m->OnBackKey();
}

void StagePopupDoor::OnShufflePop() {
    if (PopupManager* m = PopupManager::GetInstance()) m->OnShufflePop();
}

void StagePopupDoor::OnComboPop(int count) {
    if (PopupManager* m = PopupManager::GetInstance()) m->OnComboPop(count);
}

void StagePopupDoor::OnMoveWarring() {
    const PopupList* list = PopupList::GetInstance();
    // Both are needed: the list names the banner and the manager opens it.
    if (PopupManager* m = PopupManager::GetInstance(); m && list) m->OpenBanner(list->Popup_MoveWarring);
}

void StagePopupDoor::OnClickMissionGuid() {
    if (PopupManager* m = PopupManager::GetInstance()) m->OnClickMissionGuid();
}

}  // namespace game
