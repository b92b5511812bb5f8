#pragma once
// The season meter on the world map: the current level, its stars ("n / L") and a gauge, a
// notice that names rewards waiting (with a badge and a glow), and the arrival of the stars
// earned since the last visit. The arrival is the meter's animator ("SeasonMeter"): a trigger
// by the waiting count, then star events that each move exactly one waiting star into the meter;
// while stars remain after the last of them, a loop moves one star per play until none is left.
// A press opens the season popup.

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

namespace engine {
class Animator;
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class PrimiumTicket : public engine::Component {
public:
    static constexpr const char* kTimeline = "SeasonMeter";

    engine::Handle<engine::ui::Text> starCounttxt, Leveltxt, notice_txt;
    engine::Handle<engine::ui::Image> GuageIMG;
    engine::Handle<engine::Animator> GetStarAnim;
    engine::Handle<engine::GameObject> alram, primium_effect;
    int StarCount = 0, MaxStarCount = 1;
    bool PlayingAnim = false;

    // The trigger that starts the arrival for `waiting` stars.
    static const char* TriggerFor(int waiting);

    // Adds the meter to the world map's right column (a build step of the main scene) while
    // the season pass is on.
    static void Register();

    void Start() override { CheckStarCount(); }
    void OnEvent(const std::string& event, const std::string& arg) override;

    // The meter is created: draw it and start the arrival of the waiting stars.
    void CheckStarCount();
    // Redraws level, stars, gauge and notice from the season state.
    void Settext();
    // One waiting star into the meter (nothing when none waits), then a redraw.
    void CalculateStar();

    // Animation events.
    void FirstStar();
    void SecondStar();
    void AnimEnd();
    void MoreStarAnim();
    void OnePlayAnim();

private:
    engine::Routine Looping();
    bool looping_ = false;
};

}  // namespace game
