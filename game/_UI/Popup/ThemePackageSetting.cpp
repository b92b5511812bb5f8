/*
 * Passes the buy click to the assigned popup manager, or to the global instance when the handle is
 * empty; with neither, nothing happens.
 */
#include "_UI/Popup/ThemePackageSetting.h"

#include "_UI/Popup/PopupManager.h"

namespace game {

void ThemePackageSetting::OnClickBuyPackage() {
    PopupManager* manager = popupManager.get();
    if (!manager) manager = PopupManager::GetInstance();
    if (manager) manager->OnPackagePopup();
}

}  // namespace game
