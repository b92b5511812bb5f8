#pragma once
// Shown while an armed booster waits for the block to use it on: its name and what it does,
// and a booster on the board for a watched advertisement (the in-stage play-item reward).
// Closing it (the back key too) disarms the booster.

#include <vector>

#include "_UI/Popup/PopupSetting.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace engine::ui {
class Text;
}

namespace game {

class RewardAdsButton;

class UseItemPopup : public PopupSetting {
public:
    std::vector<engine::Handle<engine::GameObject>> _itemList;
    std::vector<engine::Handle<engine::GameObject>> _itemShadow;
    engine::Handle<engine::ui::Text> _itemName;
    engine::Handle<engine::ui::Text> _itemInfomation;
    int _itemValues = 0;
    engine::Handle<RewardAdsButton> rewardAdsButton;  // the popup's advertisement button (PLAY)

    static void Register();

    void ItemSetting(int slot);
    void PressedBackKey() override { OffPopupSetting(); }
    void OnPopupSetting() override { PlayPopupSound(); }
    void OffPopupSetting() override;
    void OnButtonClick() override { PlayButtonSound(); }
    void OnClickRewardAd();
};

}  // namespace game
