/*
 * Copies one layer name and order onto the sprite and text renderers of its own object, not those
 * of its children.
 */
#include "_Module/SortingLayerExposer.h"

#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextMesh.h"

namespace game {

void SortingLayerExposer::OnEnable() { apply(); }

// The values are copied, so changing either field while enabled shows only after another call.
void SortingLayerExposer::apply() {
    for (auto* r : gameObject()->GetComponents<engine::SpriteRenderer>()) {
        r->sortingLayerName = SortingLayerName;
        r->sortingOrder = SortingOrder;
    }
    for (auto* t : gameObject()->GetComponents<engine::TextMesh>()) {
        t->sortingLayerName = SortingLayerName;
        t->sortingOrder = SortingOrder;
    }
}

}  // namespace game
