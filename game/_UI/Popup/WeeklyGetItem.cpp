/*
 * Flies one reward from its day slot to its own place on the popup, then reports the landing.
 * StartMove dresses the item and builds two curves ending at the place Awake recorded, so Awake
 * has to run first. Move then follows those curves frame by frame and calls the calendar found
 * through ParentPop. CoinCreate and ItemClose are separate steps for the caller: one throws coins
 * made under the popup, the other hides the item after a delay.
 */
#include "_UI/Popup/WeeklyGetItem.h"

#include <algorithm>
#include <optional>
#include <string>

#include "_UI/CoinMoveController.h"
#include "_UI/Popup/PopupManager.h"
#include "_UI/Popup/WeeklyBonusPop.h"
#include "_UI/UserGold.h"
#include "engine/Templates.h"
#include "engine/Tweens.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace game {

void WeeklyGetItem::Register() {
    engine::Templates::Register(kCoinTemplate, [](engine::GameObject& g) {
        auto* rt = g.AddComponent<engine::ui::RectTransform>();
        rt->sizeDelta = {90, 90};
        g.AddComponent<engine::ui::Image>()->SetSprite("reward:gold");
        // The coins cross the popup's buttons, so their pictures must not catch taps.
        g.GetComponent<engine::ui::Image>()->raycastTarget = false;
        g.AddComponent<CoinMoveController>();
    });
}

void WeeklyGetItem::Awake() {
    // Read before any flight moves the item. Reading it later would take a point along the way as
    // the end.
    if (auto* rt = gameObject()->GetComponent<engine::ui::RectTransform>()) end_ = rt->anchoredPosition();
}

void WeeklyGetItem::Place(engine::Vec2 p) {
    if (auto* rt = gameObject()->GetComponent<engine::ui::RectTransform>()) rt->SetAnchoredPosition(p);
}

void WeeklyGetItem::StartMove(const std::string& sprite, int intValue, engine::Vec2 start, float exceptionSize) {
    // Cleared first, so an item used again does not report the landing of its previous flight.
    landed_ = false;
    if (engine::ui::Image* img = _mImage.get()) {
        img->SetSprite(sprite);
        if (auto* rt = img->gameObject()->GetComponent<engine::ui::RectTransform>()) {
            // An exceptionSize of 0.5 gives a square of 100 units.
            const float side = kPictureSide * exceptionSize;
            rt->sizeDelta = {side, side};
            rt->SetAnchoredPosition({0, 0});
        }
    }
    if (engine::ui::Text* t = _mText.get()) t->SetText(std::to_string(intValue));
    const engine::Vec2 e = end_;
    // The signs follow the side the item starts on, so flights from the right and the left mirror
    // each other. From x 300 to 0 with MoveTime 0.8 the keys are {0, 300, 0, -6} and {0.8, 0, 2,
    // 0}.
    Curve_X = engine::AnimationCurve({{0, start.x, 0, start.x > e.x ? -6.0f : 6.0f},
                                      {MoveTime, e.x, start.x > e.x ? 2.0f : -2.0f, 0}});
    Curve_Y = engine::AnimationCurve({{0, start.y, 0, 5}, {MoveTime, e.y, 0, 0}});
    // Move places nothing during the first kRest seconds, so the item has to be put at its start
    // point here.
    Place({Curve_X.Evaluate(0), Curve_Y.Evaluate(0)});
    StartCoroutine(Move());
}

engine::Routine WeeklyGetItem::Move() {
    float t = 0;
    // t counts the rest as well: with 0.1 and 0.8 the loop runs to 0.9 s while the curves are read
    // from 0 to about 0.8.
    while (t < MoveTime + kRest) {
        t += engine::Time::deltaTime();
        if (t > kRest) Place({Curve_X.Evaluate(t - kRest), Curve_Y.Evaluate(t - kRest)});
        co_await engine::NextFrame();
    }
    // The last frame rarely falls exactly on the end of the curves, so the item is set on its end
    // point.
    Place(end_);
    co_await engine::WaitForSeconds(kLandedWait);
    // Set before the calendar is called, so that landed() is already true inside AnimationEnd.
    landed_ = true;
    if (engine::GameObject* parent = ParentPop.get())
        if (auto* pop = parent->GetComponent<WeeklyBonusPop>()) pop->AnimationEnd();
    co_await engine::NextFrame();
}

void WeeklyGetItem::CoinCreate() {
    engine::GameObject* root = ParentPop.get();
    auto* rootNode = root ? root->GetComponent<engine::ui::RectTransform>() : nullptr;
    const auto rootRect = rootNode ? rootNode->ScreenRect() : std::nullopt;
    if (!rootRect || !engine::Templates::Has(_coinBase)) return;
    // Screen units per calendar unit. A calendar 1080 wide that covers 540 on screen gives 0.5, so
    // a point 100 from the centre on screen lies 200 away in its own units.
    const float scale = rootRect->width / std::max(1.0f, rootNode->RectSize().x);
    const engine::Vec2 rootCentre{rootRect->x + rootRect->width / 2, rootRect->y + rootRect->height / 2};
    // A node's centre in the calendar's own units, from its centre.
    auto placeOf = [&](const engine::GameObject* g) -> std::optional<engine::Vec2> {
        const auto* node = g ? g->GetComponent<engine::ui::RectTransform>() : nullptr;
        const auto r = node ? node->ScreenRect() : std::nullopt;
        if (!r) return std::nullopt;
        return (engine::Vec2{r->x + r->width / 2, r->y + r->height / 2} - rootCentre) * (1 / scale);
    };
    const engine::ui::Image* picture = _mImage.get();
    const engine::Vec2 from = placeOf(picture ? picture->gameObject() : gameObject()).value_or(end_);
    engine::Vec2 to = from + engine::Vec2{0, 1000};
    if (PopupManager* manager = PopupManager::GetInstance())
        if (UserGold* counter = manager->GetGold(nullptr))
            if (const auto at = placeOf(counter->gameObject())) to = *at;
    for (int i = 0; i < kCoinCount; ++i) {
        engine::GameObject* coin = engine::Templates::Instantiate(_coinBase, root);
        if (!coin) return;
        coin->SetActive(true);
        const float k = static_cast<float>(i);
        // The five coins start at x offsets -90, -45, 0, 45 and 90, with the second and fourth 25
        // higher.
        coin->SetLocalPosition({from.x + 45 * (k - (kCoinCount - 1) / 2.0f), from.y + 25 * static_cast<float>(i % 2), 0});
        if (auto* wobble = coin->GetComponent<CoinMoveController>()) wobble->StartCurved();
        // The popup may be destroyed with its coins during the flight, so the callback holds a
        // handle and not the pointer.
        engine::Handle<engine::GameObject> self(coin);
        // Starts are 0.07 s apart: the last coin leaves after 0.28 s and arrives at 0.88 s.
        engine::Tweens::MoveLocal(coin, {to.x, to.y, 0}, kCoinFlight)
            .SetDelay(kCoinStagger * k)
            .SetEase(engine::Ease::InQuad)
            .OnComplete([self] {
                if (engine::GameObject* g = self.get()) engine::GameObject::Destroy(g);
            });
    }
}

void WeeklyGetItem::ItemClose(float time) {
    // A routine of the popup's object would stop with this item's routines; the item's own
    // does not outlive it either way.
    StartCoroutine(Close(time));
}

engine::Routine WeeklyGetItem::Close(float time) {
    co_await engine::WaitForSeconds(time);
    // The particle is switched on before the item goes inactive, because hiding the item ends its
    // routines, this one included.
    if (engine::GameObject* p = getItemParticle.get()) p->SetActive(true);
    gameObject()->SetActive(false);
}

}  // namespace game
