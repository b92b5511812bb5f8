#pragma once
// A gold counter on screen. Goldsynchronization() counts the shown value toward the stored gold
// in about 0.8 s: each frame moves frame time x difference / 0.8 (rounded away from zero, so at
// least one unit toward the stored value) and the frame that passes it shows the stored gold exactly.
// GoldFixed() shows the stored gold at once; GetRewardGold / SetRewardGold hold the shown value
// back while reward coins fly. Popups with a gold display register theirs with the popup
// manager while open; the manager tells the registered counters to count after a payment.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Text.h"

namespace game {

class UserGold : public engine::Component {
public:
    static constexpr float kCountSeconds = 0.8f;

    engine::Handle<engine::ui::Text> goldText;  // UserGoldText; empty: the Text on this object

    void Goldsynchronization();
    void GoldFixed();
    // Shows `num` less than now (a running count stops).
    void GetRewardGold(int num);
    // Shows `num` (a running count stops).
    void SetRewardGold(int num);
    void StopAnimations();
    bool counting() const { return counting_; }
    int shown() const { return MyGold; }

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    static bool Stored(int& gold);
    void Show();
    int MyGold = 0;
    bool counting_ = false;
    bool held_ = false;  // set by code before the first frame: Start keeps it
    int difference_ = 0;
    int remaining_ = 0;
};

}  // namespace game
