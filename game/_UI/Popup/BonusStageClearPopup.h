#pragma once
// The result of a bonus stage: pays and shows the gold collected, shows the stars gathered
// toward the next star box ("n / 30" and a bar), and offers a replay when another box's worth
// is already there. The world-map button (or the back key) leaves behind the loading screen.

#include <string>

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

class BonusStageClearPopup : public PopupSetting {
public:
    static constexpr int kStarsPerBox = 30;
    static constexpr int kMapPicture = 100;

    engine::Handle<engine::ui::Text> goldText;
    engine::Handle<engine::GameObject> replayButtonObj;
    engine::Handle<engine::ui::Image> starBarImage;
    engine::Handle<engine::ui::Text> starCount;
    bool GetButton = false;

    static void Register();

    // Pays `coinValue` once and shows it.
    void SetGoldText(int coinValue);
    void AdditionalSetting();

    void PressedBackKey() override { OnClickGoMain(); }
    void OnPopupSetting() override;
    void OffPopupSetting() override { OnClickGoMain(); }
    void OnButtonClick() override {}

    void OnClickGoMain();
    void OnClickReplay();
    // "SetGoldText" with the gold as text (the popup manager's hand-over) pays it.
    void OnEvent(const std::string& event, const std::string& arg) override;

private:
    bool paid_ = false;
};

}  // namespace game
