/*
 * Passes a press on to the gear and plays the matching turn animation; without a gear a press does
 * nothing.
 */
#include "_GamePlay/_GameBlock/GearCore.h"

#include "_GamePlay/BoardSound.h"
#include "_GamePlay/_GameBlock/Gear.h"

namespace game {

void GearCore::OnPointerDown() {
    Gear* g = gear.get();
    if (!g) return;
    BoardSound::Play("GearPush");
    if (engine::Animator* a = gearCoreAnimator.get(); a && a->controller()) {
        // Read before ChangeDirection flips the flag, so the trigger names the change from the old
        // direction: a clockwise gear plays R_L.
        const char* trigger = g->isClockwise ? "R_L" : "L_R";
        if (a->controller()->FindParameter(trigger) >= 0) a->SetTrigger(trigger);
    }
    g->ChangeDirection();
}

void GearCore::SetHighlight(bool value) {
    engine::SpriteRenderer* r = renderer.get();
    if (!r) return;
    r->sortingOrder = value ? 1201 : 201;
    r->maskInteraction = value ? engine::SpriteMaskInteraction::None : engine::SpriteMaskInteraction::VisibleInsideMask;
}

}  // namespace game
