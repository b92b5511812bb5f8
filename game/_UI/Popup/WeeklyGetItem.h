#pragma once
// One flying reward of the login calendar: it takes the reward's picture and amount, rests
// 0.1 s at its start point (the day's slot), flies along two curves to its own place on the
// popup in MoveTime, waits 0.75 s and tells the calendar it has landed. A gold reward, when
// collected, throws five coins (CoinCreate) that fly to the gold counter highest on screen.

#include <string>

#include "engine/AnimationCurve.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/Vector.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class WeeklyGetItem : public engine::Component {
public:
    static constexpr float kRest = 0.1f;
    static constexpr float kLandedWait = 0.75f;
    static constexpr float kPictureSide = 200;
    static constexpr int kCoinCount = 5;
    static constexpr float kCoinFlight = 0.6f;
    static constexpr float kCoinStagger = 0.07f;
    static constexpr const char* kCoinTemplate = "WeeklyCoin";

    engine::AnimationCurve Curve_X, Curve_Y;
    float MoveTime = 0.8f;
    engine::Handle<engine::ui::Image> _mImage;
    engine::Handle<engine::ui::Text> _mText;
    engine::Handle<engine::GameObject> ParentPop;  // the object holding the calendar
    engine::Handle<engine::GameObject> getItemParticle;
    std::string _coinBase = kCoinTemplate;  // the template of one coin

    // The coin's template: a gold coin with its wobble (CoinMoveController).
    static void Register();

    void Awake() override;

    // Starts one flight from `startLocalPosition` (in the item's parent's space); the picture
    // fits a square of 200 x `exceptionSize`.
    void StartMove(const std::string& sprite, int intValue, engine::Vec2 startLocalPosition, float exceptionSize);
    // After `time` seconds the item closes (and the particle shows, when set).
    void ItemClose(float time);
    // Five copies of the coin at the item's picture, each wobbling, flying to the gold counter
    // highest on screen (straight up without one) and removed when there. They are made beside
    // the item, on the calendar, so that hiding the item leaves them flying.
    void CoinCreate();
    // Where the flight ends: the item's own place on the template.
    engine::Vec2 endPoint() const { return end_; }
    bool landed() const { return landed_; }

private:
    engine::Routine Move();
    engine::Routine Close(float time);
    void Place(engine::Vec2 p);
    engine::Vec2 end_{0, 0};
    bool landed_ = false;
};

}  // namespace game
