/*
 * Builds the saving box widget as one of the main scene's build steps, then keeps it in step with
 * the player's coins by polling. Register creates the parts and hands the text and gauge to the
 * component; Update compares the stored coins with the last value drawn and calls Redraw on a
 * difference. Redraw remembers the unclamped amount, so a balance above the total doesn't cause a
 * redraw on every frame.
 */
#include "_UI/City/SavingBoxStatus.h"

#include <algorithm>

#include "05.Controllers/SavingInfomation.h"
#include "_Small Function/PlayerData.h"
#include "_UI/City/MainScene.h"
#include "_UI/Popup/PopupManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace game {

using engine::ui::UiFactory;

float SavingBoxStatus::GaugeFill(int shown) {
    if (shown <= 0) return 0;
    // With a total of 9000, 900 coins give 0.1 and are raised to 0.25, while 4500 give 0.5.
    // Without the cast the integer division would drop the fraction.
    return std::max(gaugeMinValue, static_cast<float>(shown) / SavingInfomation::isTotalSavingCoin);
}

std::string SavingBoxStatus::StatusText(int shown) {
    return std::to_string(shown) + " / " + std::to_string(SavingInfomation::isTotalSavingCoin);
}

void SavingBoxStatus::Register() {
    MainScene::AddBuildStep("SavingBox", [] {
        const float size = MainScene::kWidgetSize;
        // The button with its gauge, the count in a line of its own below it.
        engine::ui::RectTransform* node = MainScene::AddWidget(MainScene::Side::Left, "SavingBox", {size, size + 40});
        if (!node) return;
        engine::GameObject* g = node->gameObject();
        auto* button = UiFactory::MakeButton(g, "Button", "", {size, size}, {0, 20}, false, {0.55f, 0.35f, 0.2f, 1});
        UiFactory::Picture(button->gameObject(), "Icon", "saving:box:icon", {size * 0.6f, size * 0.6f}, {0, 20})
            ->raycastTarget = false;
        UiFactory::Panel(g, "GaugeBack", {size, 26}, {0, -size / 2 + 33}, {0.2f, 0.18f, 0.16f, 1}, 13)->raycastTarget =
            false;
        auto* gauge = UiFactory::Panel(g, "Gauge", {size, 26}, {0, -size / 2 + 33}, {1, 0.78f, 0.2f, 1}, 13);
        // The gauge lies over the button, so it must let presses through to it.
        gauge->raycastTarget = false;
        auto* text = UiFactory::Label(g, "Status", "", {size, 40}, {0, -size / 2}, 28, {1, 1, 1, 1});
        auto* status = g->AddComponent<SavingBoxStatus>();
        status->statusText = text;
        status->gaugeImage = gauge;
        // Update redraws only when there is a player, so this call is what fills the empty label
        // with the zero state when there is none.
        status->Redraw();
        button->onClick.AddListener([] {
            if (PopupManager* pm = PopupManager::GetInstance()) pm->OnClickSavingBox();
        });
    });
}

void SavingBoxStatus::Update() {
    const PlayerData* player = PlayerData::GetInstance();
    if (player && player->SavingCoin() != savingCoin) Redraw();
}

void SavingBoxStatus::Redraw() {
    const PlayerData* player = PlayerData::GetInstance();
    savingCoin = player ? player->SavingCoin() : 0;
    const int shown = std::clamp(savingCoin, 0, SavingInfomation::isTotalSavingCoin);
    if (auto* t = statusText.get()) t->SetText(StatusText(shown));
    if (auto* img = gaugeImage.get()) img->fillAmount = GaugeFill(shown);
}

}  // namespace game
