/*
 * Combines the enabled groups from a node upwards: alphas multiply, so 0.5 under 0.5 gives 0.25,
 * and a flag holds only if every group on the way has it set.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"

namespace engine::ui {

namespace {
template <class Fn>
void Walk(const GameObject* g, Fn fn) {
    for (; g; g = g->parent()) {
        for (auto* cg : g->GetComponents<CanvasGroup>())
            if (cg->enabled()) fn(*cg);
        // Tested after the groups, so those on the canvas object count too.
        if (g->GetComponent<Canvas>()) break;
    }
}
}  // namespace

float CanvasGroup::AlphaOf(const GameObject* g) {
    float a = 1;
    Walk(g, [&](const CanvasGroup& c) { a *= c.alpha; });
    return a;
}

bool CanvasGroup::InteractableOf(const GameObject* g) {
    bool on = true;
    Walk(g, [&](const CanvasGroup& c) { on = on && c.interactable; });
    return on;
}

bool CanvasGroup::BlocksRaycastsOf(const GameObject* g) {
    bool on = true;
    Walk(g, [&](const CanvasGroup& c) { on = on && c.blocksRaycasts; });
    return on;
}

}  // namespace engine::ui
