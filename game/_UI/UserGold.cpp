#include "_UI/UserGold.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "_Small Function/PlayerData.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace game {

int UserGold::Stored() {
    const PlayerData* p = PlayerData::GetInstance();
    return p ? p->Gold() : 0;
}

void UserGold::Start() { GoldFixed(); }

void UserGold::Goldsynchronization() {
    const int target = Stored();
    const float frames = std::max(1.0f, countSeconds / std::max(engine::Time::unscaledDeltaTime(), 1e-3f));
    step_ = std::max(1, static_cast<int>(std::ceil(std::abs(target - shown_) / frames)));
    counting_ = shown_ != target;
}

void UserGold::GoldFixed() {
    counting_ = false;
    shown_ = Stored();
    Show();
}

void UserGold::GetRewardGold(int value) {
    counting_ = false;
    shown_ = Stored() - value;
    Show();
}

void UserGold::StopAnimations() { counting_ = false; }

void UserGold::Update() {
    if (!counting_) return;
    const int target = Stored();
    if (shown_ < target) shown_ = std::min(target, shown_ + step_);
    else if (shown_ > target) shown_ = std::max(target, shown_ - step_);
    counting_ = shown_ != target;
    Show();
}

void UserGold::Show() {
    engine::ui::Text* t = goldText.get();
    if (!t) t = gameObject()->GetComponent<engine::ui::Text>();
    if (t) t->SetText(std::to_string(shown_));
}

}  // namespace game
