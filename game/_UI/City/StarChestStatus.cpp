/*
 * Builds the star-chest widget as a main-scene build step, then keeps its button, gauge, text and
 * shake in line with the stored opening count. Start reads the star total once into _totalStar;
 * Update compares the stored opening count with the one last drawn and calls SwitchingBoxButton
 * when they differ. Presses go through OpenStarChest, which relies on the button state that the
 * last redraw left.
 */
#include "_UI/City/StarChestStatus.h"

#include <algorithm>
#include <string>

#include "_Module/DebugUtils.h"
#include "_Small Function/PlayerData.h"
#include "_UI/City/MainScene.h"
#include "_UI/Popup/PopupManager.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiStatePose.h"

namespace game {

using engine::ui::UiFactory;
using DebugUtils = Korv_Tools::Utils::DEBUG::DebugUtils;

// Works from the stored total, not from the meter's _totalStar, so it needs no meter on screen.
// With 65 stars and 2 openings, 65 - 40 = 25 passes; with 3 openings, 5 does not.
bool StarChestStatus::CanOpen(const PlayerData& player) {
    return Gathered(player.GetTotalStarCount(), player.StarBoxOpenCount()) >= kStarsPerChest;
}

std::string StarChestStatus::Text(int gathered) {
    return std::to_string(std::max(0, gathered)) + " / " + std::to_string(kStarsPerChest);
}

void StarChestStatus::Register() {
    MainScene::AddBuildStep("StarChest", [] {
        const float size = MainScene::kWidgetSize;
        engine::ui::RectTransform* node = MainScene::AddWidget(MainScene::Side::Left, "StarChest", {size, size + 40});
        if (!node) return;
        engine::GameObject* g = node->gameObject();
        auto* button = UiFactory::MakeButton(g, "Button", "", {size, size}, {0, 20}, false, {0.45f, 0.3f, 0.6f, 1});
        auto* chest = UiFactory::Picture(button->gameObject(), "Chest", "reward:chest", {size * 0.7f, size * 0.6f}, {0, 18});
        // The chest picture lies over the button, so it must not take the touches meant for it.
        chest->raycastTarget = false;
        UiFactory::Panel(g, "GaugeBack", {size, 26}, {0, -size / 2 + 33}, {0.2f, 0.16f, 0.25f, 1}, 13)->raycastTarget =
            false;
        auto* gauge = UiFactory::Panel(g, "Gauge", {size, 26}, {0, -size / 2 + 33}, {1, 0.8f, 0.25f, 1}, 13);
        gauge->raycastTarget = false;
        auto* text = UiFactory::Label(g, "Stars", "", {size, 40}, {0, -size / 2}, 28, {1, 1, 1, 1});
        auto* status = g->AddComponent<StarChestStatus>();
        status->ChestImage = chest->gameObject();
        status->StarGauge = gauge;
        status->StarText = text;
        status->chestButton = button;
        if (engine::ui::UiStatePose::Attach(*chest->gameObject(), kTimeline))
            status->chestAnimator = chest->gameObject()->GetComponent<engine::Animator>();
        // The listener holds a handle and looks the meter up on each press, so it does nothing
        // once the meter is gone.
        engine::Handle<StarChestStatus> self(status);
        button->onClick.AddListener([self] {
            if (StarChestStatus* s = self.get()) s->OpenStarChest();
        });
    });
}

void StarChestStatus::Start() {
    const PlayerData* player = PlayerData::GetInstance();
    _totalStar = player ? player->GetTotalStarCount() : 0;
    SwitchingBoxButton();
}

void StarChestStatus::Update() {
    const PlayerData* player = PlayerData::GetInstance();
    if (DebugUtils::IsChestOpen() || (player && player->StarBoxOpenCount() != _boxColumnCount)) SwitchingBoxButton();
    // Has to follow the redraw, which may have just disabled the button for want of stars.
    if (IsEditMode)
        if (engine::ui::Button* b = chestButton.get()) b->interactable = true;
}

// Redraws from _totalStar and the opening count. With 50 stars and 2 openings, current is 10: the
// text reads "10 / 20" and the gauge is half full. With 30 stars and 2 openings, current is -10,
// which shows as 0 with an empty gauge.
void StarChestStatus::SwitchingBoxButton() {
    const PlayerData* player = PlayerData::GetInstance();
    _boxColumnCount = player ? player->StarBoxOpenCount() : 0;
    const int current = Gathered(_totalStar, _boxColumnCount);
    const int need = showRemainStarCount;
    if (engine::ui::Button* b = chestButton.get()) b->interactable = current >= need || DebugUtils::IsChestOpen();
    showStarCount = std::max(0, current);
    if (auto* t = StarText.get()) t->SetText(std::to_string(showStarCount) + " / " + std::to_string(need));
    // The cast keeps the division fractional; as integers, 10 / 20 would give 0.
    if (auto* img = StarGauge.get()) img->fillAmount = std::clamp(static_cast<float>(current) / need, 0.0f, 1.0f);
    if (engine::Animator* a = chestAnimator.get()) a->SetBool("isMove", showStarCount >= kStarsPerChest);
}

void StarChestStatus::OpenStarChest() {
    if (!ButtonEnabled()) return;
    if (PopupManager* pm = PopupManager::GetInstance()) pm->OnClickStarChest();
}

// Raises only the shown number; _totalStar and the gauge stay as they are, and the next
// SwitchingBoxButton computes the number afresh.
void StarChestStatus::GetStar() {
    showStarCount += 1;
    if (auto* t = StarText.get()) t->SetText(std::to_string(showStarCount) + " / " + std::to_string(showRemainStarCount));
    if (showStarCount >= kStarsPerChest)
        if (engine::Animator* a = chestAnimator.get()) a->SetBool("isMove", true);
}

void StarChestStatus::OnTestMode() { IsEditMode = true; }

bool StarChestStatus::ButtonEnabled() const {
    const engine::ui::Button* b = chestButton.get();
    return b ? b->interactable : IsEditMode;
}

}  // namespace game
