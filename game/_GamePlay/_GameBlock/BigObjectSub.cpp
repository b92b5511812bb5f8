/*
 * Shows, hides and animates one part of a big object.
 */
#include "_GamePlay/_GameBlock/BigObjectSub.h"

#include "engine/GameObject.h"

namespace game {

void BigObjectSub::SetSprite(engine::SpritePtr sprite) {
    if (auto* r = subRenderer.get()) r->sprite = std::move(sprite);
}

bool BigObjectSub::IsActive() const { return gameObject()->activeSelf(); }

void BigObjectSub::SetActive(bool value) { gameObject()->SetActive(value); }

void BigObjectSub::PlayDamage() {
    engine::Animator* a = animator.get();
    if (a && a->controller() && a->controller()->FindParameter("Damage") >= 0 && gameObject()->activeInHierarchy()) {
        a->SetTrigger("Damage");
        return;
    }
    // A handle is captured instead of this, because the part may be destroyed before the call
    // runs. A result of 0 is taken as nothing scheduled, so the part hides at once.
    engine::Handle<BigObjectSub> self(this);
    if (Invoke([self] { if (self) self->SetActive(false); }, 0) == 0) SetActive(false);
}

}  // namespace game
