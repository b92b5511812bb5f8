#include "_UI/UserGold.h"

#include <cmath>
#include <string>

#include "_Small Function/PlayerData.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace game {

bool UserGold::Stored(int& gold) {
    const PlayerData* p = PlayerData::GetInstance();
    if (!p) return false;
    gold = p->Gold();
    return true;
}

void UserGold::Awake() {
    if (Stored(MyGold)) Show();
}

// Again on the first frame, when the text was handed over after the counter was made; a value
// held back or a count started before it stays.
void UserGold::Start() {
    if (!held_ && !counting_) GoldFixed();
}

void UserGold::Goldsynchronization() {
    int stored = 0;
    if (!Stored(stored)) return;
    difference_ = stored - MyGold;
    remaining_ = difference_;
    counting_ = true;
}

void UserGold::GoldFixed() {
    counting_ = false;
    if (Stored(MyGold)) Show();
}

void UserGold::GetRewardGold(int num) { SetRewardGold(MyGold - num); }

void UserGold::SetRewardGold(int num) {
    counting_ = false;
    held_ = true;
    MyGold = num;
    Show();
}

void UserGold::StopAnimations() { counting_ = false; }

// At the end of the frame, as the count runs after everything that paid in this frame.
void UserGold::LateUpdate() {
    if (!counting_) return;
    const bool rising = difference_ >= 0;
    // The share of the difference this frame, rounded away from zero: with truncation a small
    // count at 64 frames a second would take twice its 0.8 s.
    const float share = engine::Time::unscaledDeltaTime() * static_cast<float>(difference_) / kCountSeconds;
    int step = static_cast<int>(share >= 0 ? std::ceil(share) : std::floor(share));
    if (rising && step < 1) step = 1;
    if (!rising && step > -1) step = -1;
    MyGold += step;
    remaining_ -= step;
    if (rising ? remaining_ < 0 : remaining_ > 0) {
        int stored = MyGold;
        Stored(stored);
        MyGold = stored;
        counting_ = false;
    }
    Show();
}

void UserGold::Show() {
    engine::ui::Text* t = goldText.get();
    if (!t) t = gameObject()->GetComponent<engine::ui::Text>();
    if (t) t->SetText(std::to_string(MyGold));
}

}  // namespace game
