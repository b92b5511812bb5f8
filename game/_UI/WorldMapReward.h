#pragma once
// The world map's advertisement reward: gold for a watched rewarded advertisement, then a
// cool-down shown as a countdown before it can be used again. Hidden until the lobby allows
// reward buttons. The reward stores its time with the gold in one step, and only once the
// cool-down since the stored time is over, so a second report or a second press pays nothing.

#include <cstdint>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/WallClock.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

namespace game {

class PlayerData;

class WorldMapReward : public engine::Component {
public:
    static constexpr float kCoolTime = 600;  // seconds
    static constexpr int kRewardedCoin = 50;

    engine::Handle<engine::GameObject> enableRewardButton, disableRewardButton;
    engine::Handle<engine::ui::Text> timeText;
    float coolTimeM = kCoolTime;
    float coolTime = 0;  // seconds left
    int RewardedCoin = kRewardedCoin;
    bool isActiveBtn = false;

    void SetCoolTime(float v) { coolTime = v; }
    static void StoreTime(PlayerData& p, const engine::DateTime& t);
    // Adds the button to the main scene's right widget column.
    static void AddToMap();

    void ShowAd();
    // The advertisement paid: gold once per cool-down. True when it paid.
    bool Rewarded();

    void Start() override;
    void Update() override;

private:
    engine::Routine Countdown();
    void Show(bool usable);
    engine::RoutineId countdown_ = 0;
};

}  // namespace game
