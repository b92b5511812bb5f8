#pragma once
// The season popup ("Pop_PrimiumTicket"): the days left, the level with its stars and gauge,
// the premium track's state, and the 30 levels as rows with their free and premium rewards.
// A row's claim button claims the next row of its track through the season pass (which checks
// the rule again as it pays), marks it received, offers the next row when the rules allow, and
// shows what was paid. A level completed since the last opening plays the level-up banner.
//
// Sections: template; opening; claims; closing.

#include <array>
#include <string>
#include <vector>

#include "_PremiumTicket/PrimiumTicketSystem.h"
#include "_UI/Popup/PopupSetting.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

namespace engine {
class Animator;
class GameObject;
namespace ui {
class Button;
class Image;
class ScrollRect;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class PrimiumTicketEntity;
class UserGold;

class PrimiumTicketPopup : public PopupSetting {
public:
    static constexpr const char* kTemplate = "Pop_PrimiumTicket";
    static constexpr int Scrollveiwstandard = 25;

    struct AnimItemValue {
        std::string item_name;
        std::string item_img;
    };

    int StarCount = 0, MaxStarCount = 1;
    engine::Handle<engine::GameObject> trSlotParent;
    engine::Handle<engine::ui::Text> remainDaytxt, starCounttxt, Leveltxt, getItemText;
    engine::Handle<engine::ui::Image> GuageIMG, IMG;
    engine::Handle<engine::ui::ScrollRect> contentPos;
    engine::Handle<engine::ui::Button> Buy_btn;
    std::array<engine::Handle<engine::GameObject>, 2> buy_btn_OnOff;  // [0] track closed, [1] open
    engine::Handle<engine::Animator> GetItemAnim, UnlockAnim;
    std::vector<AnimItemValue> itemValue;  // the claim picture of each kind
    std::vector<engine::Handle<PrimiumTicketEntity>> ticketEntityList;
    engine::Handle<UserGold> userGold;

    // The scroll position (1 = top) for the receive levels.
    static float ScrollFor(int receiveFree, int receivePremium, bool premiumOpen);

    static void Register();

    void PressedBackKey() override { OffPopupSetting(); }
    void OnPopupSetting() override;
    void OffPopupSetting() override;
    void OnButtonClick() override {}

    // --- claims (bound to the rows' buttons)
    void GetItem(bool _Isprimium);
    void BindClaim(engine::ui::Button* button, bool premium);
    void OpenShop();
    // Unlock banner events.
    void UnlockLevelup() {}
    void UnlockSound();

private:
    void ShowPaid(const std::vector<PrimiumTicketSystem::Paid>& paid);
    engine::Routine LevelUpLater();
};

}  // namespace game
