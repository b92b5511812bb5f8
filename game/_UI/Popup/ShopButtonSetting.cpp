/*
 * Both methods act only when the slot is 7: a click asks the popup manager for the limited offer,
 * and the frame update hides the row once the package is owned.
 */
#include "_UI/Popup/ShopButtonSetting.h"

#include "_Small Function/PlayerData.h"
#include "_UI/Popup/PopupManager.h"
#include "engine/GameObject.h"

namespace game {

void ShopButtonSetting::OnClick() {
    if (ShopButtonSet != kLimitedPackageSlot) return;
    if (PopupManager* m = PopupManager::GetInstance()) m->CallLimitedShop(true, nullptr);
}

void ShopButtonSetting::Update() {
    if (ShopButtonSet != kLimitedPackageSlot) return;
    if (const PlayerData* p = PlayerData::GetInstance(); p && p->IsBuyLimitedPackage()) gameObject()->SetActive(false);
}

}  // namespace game
