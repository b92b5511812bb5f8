/*
 * Links the scroll bar's knob with the map view in both directions. ScrollRectValueChange puts the
 * knob where the view is, while a drag puts it under the pointer and passes the matching value to
 * _stageViewPort. Value 1 is knob offset 0, and value 0 is the far end of its range. Either
 * movement resets ScrollActiveDelay, to which Update adds the frame time before asking shown()
 * about visibility.
 */
#include "_UI/City/StageScrollBar.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

namespace {
engine::ui::RectTransform* Own(const engine::Component& c) {
    return c.gameObject()->GetComponent<engine::ui::RectTransform>();
}
}  // namespace

void StageScrollBar::Start() {
    ScrollActiveDelay = kStartDelay;
    Show(true);
}

void StageScrollBar::Update() {
    // The flag alone isn't enough: the button must still be held, so the knob stops following the
    // pointer even if no release event arrives.
    if (dragging_ && engine::Input::GetMouseButton()) {
        ScrollActiveDelay = 0;
        if (engine::ui::RectTransform* bar = Own(*this)) {
            if (const auto screen = bar->ScreenRect()) {
                // Pixels per bar unit: a bar 1000 units tall drawn 500 pixels high gives 0.5, so a
                // pointer 100 pixels in lands at 200 units. The lower bounds keep both divisions
                // away from zero.
                const float perUnit = screen->height / std::max(1.0f, bar->RectSize().y);
                const float yInBar = (engine::Input::mousePosition().y - screen->y) / std::max(perUnit, 1e-4f);
                OnClickScrollBar(yInBar);
            }
        }
    }
    ScrollActiveDelay += engine::Time::deltaTime();
    Show(shown());
}

void StageScrollBar::Show(bool on) {
    auto* group = gameObject()->GetComponent<engine::ui::CanvasGroup>();
    if (!group) group = gameObject()->AddComponent<engine::ui::CanvasGroup>();
    // Only the alpha changes; the object stays active, so Update keeps running and can show the
    // bar again.
    group->alpha = on ? 1.0f : 0.0f;
}

void StageScrollBar::ScrollRectValueChange(float value) {
    value = std::clamp(value, 0.0f, 1.0f);
    engine::ui::RectTransform* bar = Own(*this);
    engine::ui::RectTransform* knob = ScrollButton.get();
    if (bar && knob) {
        const float range = std::max(0.0f, bar->sizeDelta.y - knob->sizeDelta.y);
        knob->SetAnchoredPosition({knob->anchoredPosition().x, (1 - value) * range});
    }
    ScrollActiveDelay = 0;
}

void StageScrollBar::OnClickScrollBar(float y) {
    ScrollActiveDelay = 0;
    engine::ui::RectTransform* bar = Own(*this);
    engine::ui::RectTransform* knob = ScrollButton.get();
    if (!bar || !knob) return;
    const float barH = bar->sizeDelta.y, knobH = knob->sizeDelta.y;
    const float range = std::max(1e-4f, barH - knobH);
    const float half = knobH / 2;
    float knobY = y - half;
    if (y - half < 0) knobY = 0;                  // above the top: the start
    else if (y + half > barH) knobY = barH - knobH;  // below the bottom: the end
    knob->SetAnchoredPosition({knob->anchoredPosition().x, knobY});
    // With a bar of 1000 and a knob of 100, y = 500 puts the knob at 450 of a range of 900 and
    // reports 0.5.
    if (_stageViewPort) _stageViewPort(1 - knobY / range);
}

void StageScrollBar::OnUiDown() {
    Selectable::OnUiDown();
    dragging_ = true;
}

void StageScrollBar::OnUiUp(bool inside) {
    Selectable::OnUiUp(inside);
    dragging_ = false;
}

}  // namespace game
