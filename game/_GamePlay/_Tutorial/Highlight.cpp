/*
 * Remembers each renderer's sorting order once and computes later orders from it, so repeated
 * switching never adds up.
 */
#include "_GamePlay/_Tutorial/Highlight.h"

namespace game {

void Highlight::Init() {
    if (initialised_) return;
    initialised_ = true;
    orders_.clear();
    for (const auto& t : targets) orders_.push_back(t ? t->sortingOrder : 0);
}

void Highlight::SetHighlight(bool value) {
    for (size_t i = 0; i < targets.size(); ++i) {
        engine::SpriteRenderer* r = targets[i].get();
        if (!r) continue;
        const int remembered = i < orders_.size() ? orders_[i] : 0;
        // With depth 400, a remembered order of 5 gives 405 at rest and 1405 when lifted.
        r->sortingOrder = depth + remembered + (value ? 1000 : 0);
        r->maskInteraction = value ? engine::SpriteMaskInteraction::None
                                   : engine::SpriteMaskInteraction::VisibleInsideMask;
    }
}

}  // namespace game
