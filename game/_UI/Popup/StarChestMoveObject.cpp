/*
 * Moves one reward picture along a straight line, one step per Update, between StartMove and
 * landing. Both end points are read again at each step, so a counter that shifts is still met.
 * Landing switches the object off before it reports to the popup, so one flight reports once.
 */
#include "_UI/Popup/StarChestMoveObject.h"

#include <algorithm>

#include "_Module/SoundManager.h"
#include "_UI/Popup/StarChestPopup.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

namespace {

engine::Vec2 At(const engine::Handle<engine::ui::RectTransform>& h) {
    const engine::ui::RectTransform* rt = h.get();
    return rt ? rt->anchoredPosition() : engine::Vec2{0, 0};
}

}  // namespace

void StarChestMoveObject::StartMove(const std::string& sprite, int type) {
    if (auto* img = image.get()) img->SetSprite(sprite);
    gameObject()->SetLocalRotationZ(type == 1 ? -45.0f : 0.0f);
    gameObject()->SetActive(true);
    t_ = 0;
    moving_ = true;
    // Takes the first step at once, so the picture does not show for a frame where its last flight
    // ended.
    Update();
}

void StarChestMoveObject::Update() {
    if (!moving_) return;
    auto* rt = gameObject()->GetComponent<engine::ui::RectTransform>();
    // moveTime must be above zero, as t_ is 0 on the first step.
    const float u = std::clamp(t_ / moveTime, 0.0f, 1.0f);
    const float e = u * u * (3 - 2 * u);  // zero tangents at both ends
    const engine::Vec2 a = At(startTransform), b = At(endTransform);
    if (rt) rt->SetAnchoredPosition({a.x + (b.x - a.x) * e, a.y + (b.y - a.y) * e});
    // The scale is 1 at the start, 1.2 halfway and 0.6 on landing.
    const float s = 1 + 0.4f * (1 - (2 * u - 1) * (2 * u - 1)) - 0.4f * u;  // swells, then shrinks into the counter
    gameObject()->SetLocalScale({s, s, 1});
    if (t_ >= moveTime) {
        moving_ = false;
        gameObject()->SetActive(false);
        if (SoundManager* snd = SoundManager::GetInstance()) snd->Play(snd->GetCoin);
        if (StarChestPopup* p = starchestPopup.get()) p->EndMoveAnimation();
        return;
    }
    t_ += engine::Time::deltaTime();
}

}  // namespace game
