#pragma once
// The item gift: three of each booster, paid the moment the popup is set up; it has no close
// of its own (the scene that places it removes it).

#include "_UI/Popup/PopupSetting.h"

namespace game {

class RewardItemPop : public PopupSetting {
public:
    static constexpr const char* kTemplate = "Popup_RewardItem";
    static constexpr int kEach = 3;

    static void Register();

    void PressedBackKey() override {}
    void OnPopupSetting() override;
    void OffPopupSetting() override {}
    void OnButtonClick() override {}
    bool paid() const { return paid_; }

private:
    bool paid_ = false;
};

}  // namespace game
