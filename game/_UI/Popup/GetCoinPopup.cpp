/*
 * Builds two objects from one component and runs the gold-reward animation on them. The "GetCoin"
 * object owns a counter and an amount text; the flight object has neither and only moves a coin.
 * AnimationStart stores the amount, registers the counter and spawns the flight object, after
 * which the timelines drive both through OnEvent. The counter stays registered with the popup
 * manager from AnimationStart until End, so End has to run before the object goes.
 */
#include "_UI/Popup/GetCoinPopup.h"

#include <cstdlib>

#include "_Module/SoundManager.h"
#include "_Small Function/PlayerData.h"
#include "_UI/Popup/PopupManager.h"
#include "_UI/UserGold.h"
#include "engine/Animator.h"
#include "engine/Templates.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiStatePose.h"

namespace game {

using engine::ui::UiFactory;

namespace {
// Where the wallet counter of the animation sits on the popup layer, and its coin icon in it.
constexpr engine::Vec2 kWalletAt{0, 700};
constexpr engine::Vec2 kWalletIcon{-110, 0};
constexpr engine::Color kCoinColour{1.0f, 0.78f, 0.15f, 1};

engine::GameObject* Coin(engine::GameObject* parent, const std::string& name, engine::Vec2 at, float size) {
    engine::ui::Image* coin = UiFactory::Panel(parent, name, {size, size}, at, kCoinColour, size / 2);
    coin->raycastTarget = false;  // the animation never takes the pointer
    UiFactory::Label(coin->gameObject(), "Mark", "G", {size, size}, {0, 0}, size * 0.55f, {0.6f, 0.38f, 0.05f, 1});
    return coin->gameObject();
}

// Both templates stretch their root over the parent, so a position means the same place in either
// of them. The flight's target relies on this.
void Root(engine::GameObject& g) {
    auto* rt = g.GetComponent<engine::ui::RectTransform>();
    if (!rt) rt = g.AddComponent<engine::ui::RectTransform>();
    rt->Stretch();
}
}  // namespace

void GetCoinPopup::Register() {
    engine::Templates::Register(kTemplate, [](engine::GameObject& g) {
        Root(g);
        auto* p = g.AddComponent<GetCoinPopup>();
        engine::ui::Image* wallet = UiFactory::Panel(&g, "Wallet", {340, 110}, kWalletAt, {0.2f, 0.16f, 0.3f, 0.9f}, 55);
        wallet->raycastTarget = false;
        Coin(wallet->gameObject(), "Icon", kWalletIcon, 80);
        engine::ui::Text* count = UiFactory::Label(wallet->gameObject(), "Gold", "0", {200, 90}, {40, 0}, 56, {1, 1, 1, 1});
        p->gold = count->gameObject()->AddComponent<UserGold>();
        engine::ui::Text* amount = UiFactory::Label(&g, "Amount", "", {600, 140}, {kPathStart.x, kPathStart.y - 150}, 96,
                                                    kCoinColour);
        p->goldText = amount;
        p->moveObject = Coin(&g, "Coin", kPathStart, 110);
        p->GetCoin_BeforePopup = kFlightTemplate;
        engine::ui::UiStatePose::Attach(g, kTimeline, amount->gameObject());
    });
    engine::Templates::Register(kFlightTemplate, [](engine::GameObject& g) {
        Root(g);
        auto* p = g.AddComponent<GetCoinPopup>();
        p->moveObject = Coin(&g, "Coin", kPathStart, 110);
        // The wallet's icon in root coordinates: (0 - 110, 700 + 0) = (-110, 700). It is computed
        // from the same constants that place the icon, so moving the wallet moves the target too.
        p->EndPosition = {kWalletAt.x + kWalletIcon.x, kWalletAt.y + kWalletIcon.y, 0};
        engine::ui::UiStatePose::Attach(g, kFlightTimeline);
    });
}

// Stores the value before any trigger is set, because the GoldSetting event subtracts it later. An
// object without a counter stops after the sound and the text: it keeps its own coin visible and
// waits for the caller's trigger.
void GetCoinPopup::AnimationStart(int value) {
    if (SoundManager* s = SoundManager::GetInstance()) s->Play(s->Bravo);
    RewardCoinValue = value;
    if (engine::ui::Text* t = goldText.get()) t->SetText("+" + std::to_string(value));
    UserGold* counter = gold.get();
    if (!counter) return;
    engine::GameObject* parent = gameObject()->parent();
    if (PopupManager* m = parent ? parent->GetComponent<PopupManager>() : nullptr) m->GoldAdd(counter);
    if (auto* a = gameObject()->GetComponent<engine::Animator>()) a->SetTrigger("Next_Me");
    if (!GetCoin_BeforePopup.empty())
        if (engine::GameObject* before = engine::Templates::Instantiate(GetCoin_BeforePopup, parent))
            if (auto* a = before->GetComponent<engine::Animator>()) a->SetTrigger("Normal");
    // The flight object carries the visible coin, so this one's own coin is hidden.
    if (engine::GameObject* coin = moveObject.get()) coin->SetActive(false);
}

// The stored gold already includes the reward: with 1250 stored and a reward of 250 the counter is
// given 1000.
void GetCoinPopup::GoldSetting() {
    const PlayerData* player = PlayerData::GetInstance();
    if (UserGold* counter = gold.get(); counter && player) counter->SetRewardGold(player->Gold() - RewardCoinValue);
}

void GetCoinPopup::ClearRewardSetting(int num) {
    if (UserGold* counter = gold.get()) counter->GetRewardGold(num);
}

void GetCoinPopup::GoldRefrash() {
    engine::GameObject* parent = gameObject()->parent();
    if (PopupManager* m = parent ? parent->GetComponent<PopupManager>() : nullptr) m->GoldRefresh();
    if (SoundManager* s = SoundManager::GetInstance()) s->Play(s->GetCoin);
}

void GetCoinPopup::CoinRooting() { StartCoroutine(Rooting()); }

engine::Vec2 GetCoinPopup::Lerp(engine::Vec2 a, engine::Vec2 b, float t) {
    return {b.x * t + a.x * (1 - t), b.y * t + a.y * (1 - t)};
}

// The points have t = 0, 0.0055, 0.0115, 0.018 and so on up to 0.9805, 54 in all, since the next t
// would be 1.0125. Growing steps at a fixed wait make the coin speed up. At 0.0144 s a point the
// path takes about 0.78 s.
std::vector<engine::Vec2> GetCoinPopup::RootingPath(engine::Vec2 end) {
    std::vector<engine::Vec2> path;
    float step = 0.0055f;
    for (float t = 0; t <= 1; t += step, step += 0.0005f) path.push_back(Lerp(kPathStart, end, t));
    return path;
}

// Reads EndPosition one frame late, so it can still be set in the frame that starts the flight.
// The coin's handle is resolved again at each point because the coin may be destroyed during a
// wait.
engine::Routine GetCoinPopup::Rooting() {
    co_await engine::NextFrame();
    const engine::Vec3 end = EndPosition;
    for (engine::Vec2 p : RootingPath({end.x, end.y})) {
        if (engine::GameObject* coin = moveObject.get()) coin->SetLocalPosition({p.x, p.y, 0});
        co_await engine::WaitForSeconds(kPointSeconds);
    }
    if (engine::GameObject* coin = moveObject.get()) coin->SetLocalPosition(end);
}

void GetCoinPopup::End() {
    UserGold* counter = gold.get();
    if (!counter) return;
    PopupManager* m = PopupManager::GetInstance();
    // Prefers the manager on the parent, the one AnimationStart registered with, over the global
    // instance.
    if (engine::GameObject* parent = gameObject()->parent(); parent && parent->name() == PopupManager::kObjectName)
        m = parent->GetComponent<PopupManager>();
    if (m) m->GoldRemove(counter);
    counter->StopAnimations();
}

// Takes the counter out of the registry before destroying the object that owns it.
void GetCoinPopup::EndAnimation() {
    End();
    isEnd = true;
    engine::GameObject::Destroy(gameObject());
}

// These strings must match the event names in the timelines; an unknown name is ignored. Only
// ClearRewardSetting uses the argument, and text that isn't a number counts as 0.
void GetCoinPopup::OnEvent(const std::string& event, const std::string& arg) {
    if (event == "GoldSetting") GoldSetting();
    else if (event == "ClearRewardSetting") ClearRewardSetting(std::atoi(arg.c_str()));
    else if (event == "GoldRefrash") GoldRefrash();
    else if (event == "CoinRooting") CoinRooting();
    else if (event == "End") End();
    else if (event == "EndAnimation") EndAnimation();
}

}  // namespace game
