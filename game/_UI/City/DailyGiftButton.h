#pragma once
// The lobby's way to the daily gift: a button at the left of the bottom bar that opens the gift
// popup once a calendar day. The popup keeps no date of its own, so the day the gift was taken
// is stored here, in the same commit as its gold (the popup pays as it closes, by either button
// or the back key): a gift left unpaid (the game quit with it open) can be opened again. Until
// the next day the button reads that the gift was taken and opens nothing; a stored day later
// than today (the clock set back) also waits until that day has passed.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/WallClock.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace game {

class DailyGiftButton : public engine::Component {
public:
    static constexpr const char* kLastOpenedKey = "DailyGift_LastOpened";

    engine::Handle<engine::ui::Button> button;
    engine::Handle<engine::ui::Text> label;

    // Adds the button to the main scene's bottom bar (a build step of the scene).
    static void AddToMap();
    // The gift can be opened on `today`.
    static bool IsAvailable(const engine::DateTime& today);

    void Start() override { Refresh(); }
    void OnClick();

private:
    void Refresh();
    engine::Handle<engine::GameObject> open_;  // the gift popup this button opened, while it lasts
};

}  // namespace game
