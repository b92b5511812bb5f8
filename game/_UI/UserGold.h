#pragma once
// A gold counter on screen: its text counts toward the player's stored gold (at least one unit
// a frame, snapping when it passes) after Goldsynchronization(), or shows it at once after
// GoldFixed(). Popups with a gold display register theirs with the popup manager while open.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Text.h"

namespace game {

class UserGold : public engine::Component {
public:
    engine::Handle<engine::ui::Text> goldText;  // empty: the Text on this object
    float countSeconds = 0.5f;                  // a count takes about this long

    void Goldsynchronization();
    void GoldFixed();
    // Shows the stored gold less `value` (a reward still flying in); a later sync counts it up.
    void GetRewardGold(int value);
    void StopAnimations();
    bool counting() const { return counting_; }
    int shown() const { return shown_; }

    void Start() override;
    void Update() override;

private:
    static int Stored();
    void Show();
    int shown_ = 0;
    int step_ = 1;
    bool counting_ = false;
};

}  // namespace game
