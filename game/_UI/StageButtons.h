#pragma once
// The stage's own buttons over the board: the four boosters with their stocks ("+" when
// empty) and an outline on the armed one, the pause button, and beside the missions at the
// top the button that shows the mission guide again. A press goes to the stage
// (arming a booster) or to the popups (pause); the labels follow the in-stage display. A
// normal stage also gets the rewarded play-item button at the top right, hidden until the
// display shows it: an advertisement for the booster pictured on it, placed on the board.

#include <array>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {

class GameUI;
class RewardAdsButton;

class StageButtons : public engine::Component {
public:
    static constexpr int kSlots = 4;

    std::array<engine::Handle<engine::ui::Text>, kSlots> counts;
    std::array<engine::Handle<engine::ui::Image>, kSlots> outlines;

    // Builds the buttons on a canvas of their own in the active scene.
    static StageButtons* MakeInScene();
    // The rewarded play-item button on this canvas, linked to the display.
    RewardAdsButton* AddPlayItemButton(GameUI& ui);

    void LateUpdate() override;
};

}  // namespace game
