#pragma once
// The package offers (opened by the popup manager's OnPackagePopup): the offer rows and a gold
// counter, and gold for a watched advertisement (shown again at every opening). No store is
// connected: a row's buy button says so and grants nothing.

#include <vector>

#include "_UI/Popup/PopupSetting.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace game {

class RewardAdsButton;
class UserGold;

class PackagePopup : public PopupSetting {
public:
    static constexpr const char* kTemplate = "Popup_Packages";

    engine::Handle<UserGold> Gold;
    engine::Handle<RewardAdsButton> rewardAdsButton;
    std::vector<engine::Handle<engine::GameObject>> packages;

    static void Register();

    void PressedBackKey() override { OffPopupSetting(); }
    void OnPopupSetting() override;
    void OffPopupSetting() override;
    void OnButtonClick() override { PlayButtonSound(); }
};

}  // namespace game
