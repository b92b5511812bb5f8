/*
 * Switches a decoration between its normal and its highlighted drawing, or destroys it.
 */
#include "_GamePlay/DummyObject.h"

#include <vector>

#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"

namespace game {

void DummyObject::Clear() { engine::GameObject::Destroy(gameObject()); }

void DummyObject::SetHighlight(bool value) {
    std::vector<engine::SpriteRenderer*> renderers;
    gameObject()->GetComponentsInChildren(renderers, true);
    // The decoration's two layers: the picture and the one beneath it.
    for (size_t i = 0; i < renderers.size(); ++i) {
        // The first renderer gets the full order and later ones sit one below: 1400 and 1399 when
        // highlighted, 400 and 399 otherwise.
        const int order = (value ? 1400 : 400) - (i == 0 ? 0 : 1);
        renderers[i]->sortingOrder = order;
        renderers[i]->maskInteraction = value ? engine::SpriteMaskInteraction::None
                                              : engine::SpriteMaskInteraction::VisibleInsideMask;
    }
    gameObject()->SetLayer(value ? 5 : 0);
}

}  // namespace game
