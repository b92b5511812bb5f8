#include "_UI/Popup/WeeklyGetItem.h"

#include <string>

#include "_UI/Popup/WeeklyBonusPop.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

void WeeklyGetItem::Awake() {
    if (auto* rt = gameObject()->GetComponent<engine::ui::RectTransform>()) end_ = rt->anchoredPosition();
}

void WeeklyGetItem::Place(engine::Vec2 p) {
    if (auto* rt = gameObject()->GetComponent<engine::ui::RectTransform>()) rt->SetAnchoredPosition(p);
}

void WeeklyGetItem::StartMove(const std::string& sprite, int intValue, engine::Vec2 start, float exceptionSize) {
    landed_ = false;
    if (engine::ui::Image* img = _mImage.get()) {
        img->SetSprite(sprite);
        if (auto* rt = img->gameObject()->GetComponent<engine::ui::RectTransform>()) {
            const float side = kPictureSide * exceptionSize;
            rt->sizeDelta = {side, side};
            rt->SetAnchoredPosition({0, 0});
        }
    }
    if (engine::ui::Text* t = _mText.get()) t->SetText(std::to_string(intValue));
    const engine::Vec2 e = end_;
    Curve_X = engine::AnimationCurve({{0, start.x, 0, start.x > e.x ? -6.0f : 6.0f},
                                      {MoveTime, e.x, start.x > e.x ? 2.0f : -2.0f, 0}});
    Curve_Y = engine::AnimationCurve({{0, start.y, 0, 5}, {MoveTime, e.y, 0, 0}});
    Place({Curve_X.Evaluate(0), Curve_Y.Evaluate(0)});
    StartCoroutine(Move());
}

engine::Routine WeeklyGetItem::Move() {
    float t = 0;
    while (t < MoveTime + kRest) {
        t += engine::Time::deltaTime();
        if (t > kRest) Place({Curve_X.Evaluate(t - kRest), Curve_Y.Evaluate(t - kRest)});
        co_await engine::NextFrame();
    }
    Place(end_);
    co_await engine::WaitForSeconds(kLandedWait);
    landed_ = true;
    if (engine::GameObject* parent = ParentPop.get())
        if (auto* pop = parent->GetComponent<WeeklyBonusPop>()) pop->AnimationEnd();
    co_await engine::NextFrame();
}

void WeeklyGetItem::ItemClose(float time) {
    // A routine of the popup's object would stop with this item's routines; the item's own
    // does not outlive it either way.
    StartCoroutine(Close(time));
}

engine::Routine WeeklyGetItem::Close(float time) {
    co_await engine::WaitForSeconds(time);
    if (engine::GameObject* p = getItemParticle.get()) p->SetActive(true);
    gameObject()->SetActive(false);
}

}  // namespace game
