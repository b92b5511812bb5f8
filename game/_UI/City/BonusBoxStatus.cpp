/*
 * Shows progress toward the bonus box on the main scene and starts the bonus stage from it.
 * Register only queues a build step; when that step runs, it creates the pictures, hands them to
 * the component and draws once. After that, Update compares the player data with the value shown
 * and redraws on a difference, so nothing has to notify the widget.
 */
#include "_UI/City/BonusBoxStatus.h"

#include <algorithm>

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

namespace {

int CurrentGathered() {
    const PlayerData* player = PlayerData::GetInstance();
    return player ? BonusBoxStatus::Gathered(player->GetTotalStarCount(), player->StarBoxOpenCount()) : 0;
}

}  // namespace

int BonusBoxStatus::Gathered(int totalStars, int boxesOpened) {
    // Each opened box uses up its stars: 75 stars with 2 boxes opened leave 75 - 60 = 15. With 50
    // stars the difference is -10, which is raised to 0.
    return std::max(0, totalStars - kStarsPerBox * boxesOpened);
}

void BonusBoxStatus::Register() {
    MainScene::AddBuildStep("BonusBox", [] {
        const float size = MainScene::kWidgetSize;
        // The button with its gauge, the count in a line of its own below it; the ready mark
        // over the button's top.
        engine::ui::RectTransform* node = MainScene::AddWidget(MainScene::Side::Right, "BonusBox", {size, size + 40});
        if (!node) return;
        engine::GameObject* g = node->gameObject();
        auto* button = UiFactory::MakeButton(g, "Button", "", {size, size}, {0, 20}, false, {0.45f, 0.3f, 0.6f, 1});
        UiFactory::Picture(button->gameObject(), "Icon", "map:box", {size * 0.62f, size * 0.5f}, {0, 0})
            ->raycastTarget = false;
        // The gauge lies along the button's lower edge: both end at 20 - size / 2. Neither strip
        // is a raycast target, so a press on them still reaches the button.
        UiFactory::Panel(g, "GaugeBack", {size, 26}, {0, -size / 2 + 33}, {0.2f, 0.18f, 0.16f, 1}, 13)->raycastTarget =
            false;
        auto* gauge = UiFactory::Panel(g, "Gauge", {size, 26}, {0, -size / 2 + 33}, {1, 0.85f, 0.25f, 1}, 13);
        gauge->raycastTarget = false;
        auto* text = UiFactory::Label(g, "Status", "", {size, 40}, {0, -size / 2}, 28, {1, 1, 1, 1});
        auto* ready = UiFactory::Label(g, "Ready", "", {size - 10, 36}, {0, size / 2 + 2}, 30, {1, 0.95f, 0.5f, 1});
        ready->SetTerm("BonusBox_Open");
        auto* status = g->AddComponent<BonusBoxStatus>();
        status->statusText = text;
        status->gaugeImage = gauge;
        status->readyMark = ready->gameObject();
        status->Redraw();
        engine::Handle<BonusBoxStatus> handle(status);
        button->onClick.AddListener([handle] {
            if (BonusBoxStatus* s = handle.get()) s->OnClickBox();
        });
    });
}

void BonusBoxStatus::Update() {
    if (CurrentGathered() != gathered) Redraw();
}

void BonusBoxStatus::Redraw() {
    gathered = CurrentGathered();
    if (auto* t = statusText.get()) t->SetText(std::to_string(gathered) + " / " + std::to_string(kStarsPerBox));
    // Stars beyond one box stay in the text but not in the gauge: 45 gathered reads "45 / 30",
    // while 1.5 is cut to a full 1.
    if (auto* img = gaugeImage.get()) img->fillAmount = std::clamp(static_cast<float>(gathered) / kStarsPerBox, 0.0f, 1.0f);
    if (engine::GameObject* r = readyMark.get()) r->SetActive(gathered >= kStarsPerBox);
}

void BonusBoxStatus::OnClickBox() {
    // Counts afresh, because the drawn value can lag behind the player data until the next Update.
    if (CurrentGathered() < kStarsPerBox) return;
    if (PopupManager* pm = PopupManager::GetInstance()) pm->CallBonusStage();
}

}  // namespace game
