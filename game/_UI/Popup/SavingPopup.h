#pragma once
// The saving box popup: the coins in the box, a gauge, a picture and a line by band, and the
// open button (active from 3,000 coins) that moves the coins into the gold. It follows the box
// while open, so a paid box redraws empty and a second press pays nothing.

#include <string>
#include <vector>

#include "_UI/Popup/PopupSetting.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class SavingPopup : public PopupSetting {
public:
    static constexpr const char* kTemplate = "Popup_SavingBox";

    struct Band {
        int picture;       // index into mainSprites
        const char* term;  // the line under the picture
        bool canOpen;      // the open button's active form
    };
    // The band of `shown` coins (0..9000).
    static Band BandFor(int shown);

    engine::Handle<engine::ui::Image> savingGauge_Front, mainImage;
    engine::Handle<engine::GameObject> openButton, openButtonGrey;
    engine::Handle<engine::ui::Text> savingBoxInfo, mySavingGoldText;
    std::vector<std::string> mainSprites;
    int savingCoin = -1;  // the value shown; -1 until first drawn

    static void Register();

    void PressedBackKey() override { OffPopupSetting(); }
    void OnPopupSetting() override;
    void OffPopupSetting() override;
    void OnButtonClick() override { PlayButtonSound(); }
    void Update() override;

    // Redraws the popup from the stored coins (cut to the capacity and written back).
    void CheckSavingCoin();
    // The open button: pays the box into gold when it holds at least 3,000; returns the gold paid.
    int OpenBox();
};

}  // namespace game
