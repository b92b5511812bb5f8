#pragma once
// The icon of a collected mission piece flying from the board to its slot in the display.
// The stage raised CollectAnimCount before the flight; the flight lowers it exactly once: at
// its end event (MovingEnd), or when the icon is destroyed before landing.
//
// The trip lasts its flight time from StartAnim, on the game-time clock the rules wait with: an
// intro by kind ("Normal", "Picture", "Oscillate" on its animator) for introTime, then the
// event MovingStart and the curved flight, then "End" for landTime, then the event MovingEnd
// that lands the piece.

#include "_GamePlay/AnimationListener.h"
#include "engine/AnimationCurve.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/Vector.h"

namespace game {

class MissionItemRooting : public engine::Component {
public:
    static constexpr int kLandingSound = 63;
    static constexpr float kMinNormalTime = 1.0f;

    engine::Handle<engine::SpriteRenderer> _mImage;
    engine::AnimationCurve _ItemRootingPosition_X;
    engine::AnimationCurve _ItemRootingPosition_Y;
    engine::AnimationCurve _ItemRootingScale;
    engine::Vec2 _StartPosition{};
    engine::Vec2 _EndPosition{};
    engine::Handle<AnimationListener> _listener;
    float _moveTime = 0.8f;  // the whole trip
    float introTime = 0.15f;
    float landTime = 0.15f;
    bool _playSound = false;
    int _index = 0;

    // Type 0 "Normal" (at least 1 s of flight), 2 "Picture", anything else "Oscillate".
    void StartAnim(engine::SpritePtr sprite, engine::Vec2 StartPosition, engine::Vec2 EndPosition, int index,
                   int Type, bool Sound, float MoveTime);
    void MovingStart();
    void MovingEnd();
    // Seconds of the curved flight between intro and landing.
    float FlightSeconds() const;
    // Builds the two position curves (over FlightSeconds) from the icon's place now to the end.
    void BuildCurves(engine::Vec2 from);

    void OnEvent(const std::string& event, const std::string& arg) override;
    void OnDestroy() override;

private:
    engine::Routine Flight();
    engine::Routine Trip();
    engine::Routine Intro();
    bool landed_ = true;  // nothing to land until StartAnim
};

}  // namespace game
