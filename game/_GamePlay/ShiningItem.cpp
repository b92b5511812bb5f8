/*
 * Runs the sweep as a coroutine that writes the material once a frame, through one setter that
 * also works after the renderer is gone.
 */
#include "_GamePlay/ShiningItem.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace game {

void ShiningItem::Start() {
    if (!sr) sr = gameObject()->GetComponent<engine::SpriteRenderer>();
    if (engine::SpriteRenderer* r = sr.get()) material_ = r->material;
}

void ShiningItem::Set(const char* property, float value) {
    // Follows a material swapped on the renderer, and falls back on the last one seen.
    if (engine::SpriteRenderer* r = sr.get(); r && r->material) material_ = r->material;
    if (material_) material_->SetFloat(property, value);
}

void ShiningItem::StartShine() {
    if (!sr) sr = gameObject()->GetComponent<engine::SpriteRenderer>();
    // Stops a sweep in progress, so two routines never write the band at once.
    StopCoroutine(shineId_);
    shineId_ = StartCoroutine(Shine());
}

engine::Routine ShiningItem::Shine() {
    isShining = true;
    Set("_Width", width);
    float elapsed = 0;
    while (elapsed <= shiningTime) {
        elapsed += engine::Time::deltaTime();
        // The last step may pass shiningTime, hence the clamp.
        Set("_TimeController", shiningTime > 0 ? std::clamp(elapsed / shiningTime, 0.0f, 1.0f) : 1.0f);
        co_await engine::NextFrame();
    }
    co_await engine::WaitForSeconds(kHoldSeconds);
    Set("_Width", 0);
    isShining = false;
}

void ShiningItem::OnDestroy() {
    Set("_TimeController", 0);
    Set("_Width", 0);
}

}  // namespace game
