#pragma once
// The gold-reward animation every gold reward plays over the popups. It only shows the reward:
// whoever opens it (PopupManager::GetCoin) has already added the gold. With a gold counter of
// its own it shows the wallet held back by the reward ("GoldSetting") while a second object,
// `GetCoin_BeforePopup`, flies the coin to it; when the coin lands ("GoldRefrash") every
// registered counter counts up to the stored gold. Without a counter it shows the amount and
// flies its own coin.
//
// Not a popup: the back key spares it and never sends it the key. Its animator timeline's
// events drive it (GoldSetting, ClearRewardSetting, GoldRefrash, CoinRooting, End,
// EndAnimation); callers set the trigger "Normal" after opening it.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/Vector.h"
#include "engine/ui/Text.h"

namespace game {

class UserGold;

class GetCoinPopup : public engine::Component {
public:
    static constexpr const char* kTemplate = "GetCoin";
    static constexpr const char* kFlightTemplate = "GetCoin_Coins";
    static constexpr const char* kTimeline = "GetCoin";
    static constexpr const char* kFlightTimeline = "GetCoinFlight";
    static constexpr float kPointSeconds = 0.0144f;  // between two points of the coin's path
    static constexpr engine::Vec2 kPathStart{0, 180};

    engine::Handle<UserGold> gold;                 // optional: the counter shown with the coins
    engine::Handle<engine::GameObject> moveObject;  // the coin that travels the path
    engine::Handle<engine::ui::Text> goldText;      // optional: shows the amount
    std::string GetCoin_BeforePopup;                // template spawned beside it (with a counter)
    bool isEnd = false;
    int RewardCoinValue = 0;
    engine::Vec3 EndPosition{};                     // where the coin ends (local position)

    // Both templates ("GetCoin" with its counter, and the flying coin it spawns).
    static void Register();

    // Called once right after creation with the amount already added to the wallet.
    void AnimationStart(int value);

    // --- timeline events
    void GoldSetting();                 // the counter shows the wallet without the reward
    void ClearRewardSetting(int num);   // ... and holds back `num` more
    void GoldRefrash();                 // every registered counter counts to the stored gold
    void CoinRooting();                 // the coin travels its path
    void End();                         // the counter leaves the registry, its count stops
    void EndAnimation();                // End(), then the object goes
    void CallCoinPlusNormal() {}
    void CallCoinPlusTwice() {}
    void ElseGoldMove() {}

    static engine::Vec2 Lerp(engine::Vec2 a, engine::Vec2 b, float t);
    // The coin's path from kPathStart to `end`: t from 0 in steps that start at 0.0055 and
    // grow by 0.0005 each, while t <= 1 (the last point falls short of `end`; the coin snaps
    // there after the path).
    static std::vector<engine::Vec2> RootingPath(engine::Vec2 end);

    void OnEvent(const std::string& event, const std::string& arg) override;

private:
    engine::Routine Rooting();
};

}  // namespace game
