#include "_UI/City/DailyRewards.h"

#include "_UI/City/MainScene.h"
#include "_UI/Popup/PopupManager.h"
#include "_UI/Popup/WeeklyBonusPop.h"
#include "_UI/UserGold.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/ui/UiFactory.h"

namespace game {

using engine::ui::UiFactory;

namespace {

// The player's gold at the right of the top bar, counting up after each reward.
void AddGoldDisplay() {
    engine::GameObject* bar = engine::Runtime::Get().Find("TopBar");
    if (!bar) return;
    auto* back = UiFactory::Panel(bar, "GoldDisplay", {320, 100}, {1080.0f / 2 - 190, 0}, {0.05f, 0.06f, 0.1f, 0.9f}, 50);
    back->raycastTarget = false;
    UiFactory::Picture(back->gameObject(), "Coin", "reward:gold", {80, 80}, {-110, 0})->raycastTarget = false;
    auto* text = UiFactory::Label(back->gameObject(), "Gold", "", {210, 80}, {40, 0}, 48, {1, 0.88f, 0.35f, 1});
    auto* gold = text->gameObject()->AddComponent<UserGold>();
    gold->goldText = text;
    gold->GoldFixed();
    if (PopupManager* pm = PopupManager::GetInstance()) pm->GoldAdd(gold);
}

}  // namespace

void DailyRewards::Register() {
    WeeklyBonusPop::Register();
    MainScene::AddBuildStep("GoldDisplay", [] { AddGoldDisplay(); });
}

}  // namespace game
