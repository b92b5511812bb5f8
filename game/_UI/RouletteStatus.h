#pragma once
// The roulette's lobby button. Usable while no advertisement spin is pending; after one it
// shows the cool-down as a countdown, and when the cool-down ends (or a new calendar day has
// begun since the stored spin time) both spins are available again. Hidden until the lobby
// allows reward buttons (LoadManager::checkIsCanRewardBtn).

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

class RouletteStatus : public engine::Component {
public:
    static constexpr float kCoolTime = 7200;  // the advertisement spin's cool-down, seconds

    engine::Handle<engine::GameObject> enableRewardButton, disableRewardButton;
    engine::Handle<engine::ui::Text> timeText;
    float CoolTime = kCoolTime;
    bool _isAdsRoulette = false;  // the last IsAdsRoulette seen
    bool isActiveBtn = false;     // the countdown was started once

    // The six time parts of the roulette's cool-down, written together.
    static void StoreTime(PlayerData& p, const engine::DateTime& t);
    // Adds the button to the main scene's right widget column.
    static void AddToMap();

    void OnClickButton();

    void Start() override;
    void Update() override;

private:
    engine::Routine Countdown();
    void Show(bool usable);
    engine::RoutineId countdown_ = 0;
};

}  // namespace game
