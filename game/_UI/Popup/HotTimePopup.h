#pragma once
// The hot-time offer, shown through the lobby's start-up queue: a gold amount drawn from the
// table and two claim buttons, a plain one and one behind a rewarded advertisement, each paying
// the amount times its multiplier. The first claim pays; the back key does nothing. The claim
// is one step of the player data: the window's claim time and the gold are stored together,
// and only while the window is still claimable, so a second popup or a second press pays
// nothing. After the coin animation the popup closes and the queue moves on.

#include <string>

#include "_UI/Popup/PopupSetting.h"
#include "engine/Handle.h"

namespace engine {
class Animator;
namespace ui {
class Text;
}
}  // namespace engine

namespace game {

class HotTime_GetButtonComp;

enum class HotTimePopupSTATE : int { NONE = 0, GET_REWARD = 1 };

class HotTimePopup : public PopupSetting {
public:
    static constexpr const char* kTemplate = "Pop_HotTime";
    static constexpr const char* kTimeline = "DailyPopup";

    engine::Handle<UserGold> Gold;  // optional: the popup's own gold counter
    engine::Handle<engine::Animator> popup_ani;
    engine::Handle<engine::ui::Text> rewardGold_txt;
    engine::Handle<HotTime_GetButtonComp> normal_gb, ad_gb;
    float rewardGold = 0;
    HotTimePopupSTATE pop_state = HotTimePopupSTATE::NONE;

    float RewardGold() const { return rewardGold; }

    static void Register();

    // Pays `amount` (the drawn gold times a button's multiplier) once: false when claimed already.
    bool Pay(int amount);

    void PressedBackKey() override {}
    void OnPopupSetting() override;
    void OffPopupSetting() override;
    void OnButtonClick() override { PlayButtonSound(); }
    void Update() override;
};

}  // namespace game
