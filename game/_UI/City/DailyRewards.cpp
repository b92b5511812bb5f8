/*
 * Connects the daily and timed rewards to the main scene. Register first registers the popups,
 * then queues build steps that add the widgets when the scene is built. The steps find their
 * parents by name or through MainScene and leave their widget out if the parent is missing. The
 * gold display is also handed to the PopupManager, which links it to the rewards paid elsewhere.
 */
#include "_UI/City/DailyRewards.h"

#include "_UI/City/DailyGiftButton.h"
#include "_UI/City/LobbyButtons.h"
#include "_UI/City/MainScene.h"
#include "_UI/Popup/PopupManager.h"
#include "_UI/Popup/DailyBonusPopup.h"
#include "_UI/Popup/HotTimePopup.h"
#include "_UI/Popup/RewardItemPop.h"
#include "_UI/Popup/HotTimeSystem.h"
#include "_UI/Popup/RoulettePopup.h"
#include "_UI/Popup/WeeklyBonusPop.h"
#include "_UI/FaceBookCoin.h"
#include "_UI/MoreGameCoin.h"
#include "_UI/RewardAdsButton.h"
#include "_UI/RouletteStatus.h"
#include "_UI/WorldMapReward.h"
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
    // The bar's centre is x = 0, so 540 is the right edge of a 1080 wide screen. A panel 320 wide
    // centred at 350 runs from 190 to 510 and leaves a margin of 30.
    auto* back = UiFactory::Panel(bar, "GoldDisplay", {320, 100}, {1080.0f / 2 - 190, 0}, {0.05f, 0.06f, 0.1f, 0.9f}, 50);
    back->raycastTarget = false;
    UiFactory::Picture(back->gameObject(), "Coin", "reward:gold", {80, 80}, {-110, 0})->raycastTarget = false;
    auto* text = UiFactory::Label(back->gameObject(), "Gold", "", {210, 80}, {40, 0}, 48, {1, 0.88f, 0.35f, 1});
    auto* gold = text->gameObject()->AddComponent<UserGold>();
    gold->goldText = text;
    // Called once the text is attached, and before the PopupManager gets the display. Without a
    // PopupManager the display still stands, but is not handed on.
    gold->GoldFixed();
    if (PopupManager* pm = PopupManager::GetInstance()) pm->GoldAdd(gold);
}

// A page button with its daily coin badge in the left widget column.
template <class T>
void AddLinkCoin(const char* name, const char* term, engine::Color color, void (T::*press)()) {
    // T has to be a component with a CoinImage field, and press one of its methods without
    // arguments. This lets both link buttons share one layout while each keeps its own reward
    // logic.
    engine::ui::RectTransform* node = MainScene::AddWidget(MainScene::Side::Left, name);
    if (!node) return;
    const float size = MainScene::kWidgetSize;
    auto* b = UiFactory::MakeButton(node->gameObject(), "Button", term, {size, size}, {0, 0}, true, color);
    // The label below the badge's corner.
    if (engine::ui::Text* text = LobbyButtons::SetLabelSize(b))
        if (auto* label = text->gameObject()->GetComponent<engine::ui::RectTransform>()) {
            // The label runs from 0.44 of the size below the centre to 0.16 above it, which leaves
            // the upper part of the button to the badge.
            label->sizeDelta = {size - 20, size * 0.6f};
            label->SetAnchoredPosition({0, -size * 0.14f});
        }
    // Half the badge's 60 is taken off each coordinate, so it sits flush in the top right corner.
    // It lets presses through to the button below.
    auto* badge = UiFactory::Picture(node->gameObject(), "CoinBadge", "reward:gold", {60, 60}, {size / 2 - 30, size / 2 - 30});
    badge->raycastTarget = false;
    auto* coin = node->gameObject()->AddComponent<T>();
    coin->CoinImage = badge->gameObject();
    engine::Handle<T> self(coin);
    // The listener holds a handle instead of the raw pointer, so a press does nothing once the
    // component is gone.
    b->onClick.AddListener([self, press] {
        if (T* c = self.get()) (c->*press)();
    });
}

}  // namespace

void DailyRewards::Register() {
    WeeklyBonusPop::Register();
    RoulettePopup::Register();
    HotTimePopup::Register();
    DailyBonusPopup::Register();
    RewardItemPop::Register();
    MainScene::AddBuildStep("HotTime", [] {
        // Hot time is installed on the PopupManager itself, so this step adds no widget and is
        // skipped without a manager.
        if (PopupManager* pm = PopupManager::GetInstance()) HotTimeSystem::Install(*pm);
    });
    MainScene::AddBuildStep("GoldDisplay", [] { AddGoldDisplay(); });
    MainScene::AddBuildStep("DailyGift", [] { DailyGiftButton::AddToMap(); });
    MainScene::AddBuildStep("Roulette", [] { RouletteStatus::AddToMap(); });
    MainScene::AddBuildStep("WorldMapReward", [] { WorldMapReward::AddToMap(); });
    MainScene::AddBuildStep("RewardAds", [] { RewardAdsButton::AddToMap(); });
    MainScene::AddBuildStep("FreeGold", [] {
        AddLinkCoin<FaceBookCoin>("FaceBookCoin", "FreeGold_Social", {0.25f, 0.4f, 0.8f, 1},
                                  &FaceBookCoin::OnClickFaceBookButton);
        AddLinkCoin<MoreGameCoin>("MoreGameCoin", "MoreGame", {0.3f, 0.65f, 0.55f, 1},
                                  &MoreGameCoin::OnClickMoreGameButton);
    });
}

}  // namespace game
