#pragma once
// Settings for a node and everything below it: an alpha multiplied into every graphic,
// whether its controls answer the pointer, and whether its graphics can be hit at all.

#include "engine/Component.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class CanvasGroup final : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    // Along the object's parents (the object included) up to its canvas.
    static float AlphaOf(const GameObject* g);
    static bool InteractableOf(const GameObject* g);
    static bool BlocksRaycastsOf(const GameObject* g);
};

}  // namespace engine::ui
