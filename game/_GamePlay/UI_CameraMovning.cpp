/*
 * Copies the main camera object's position each frame, then its orthographic size if both objects
 * carry a camera; without a main object nothing changes.
 */
#include "_GamePlay/UI_CameraMovning.h"

#include "engine/Camera.h"

namespace game {

void UI_CameraMovning::Update() {
    engine::GameObject* main = _MainCamera_Transform.get();
    if (!main) return;
    gameObject()->SetPosition(main->position());
    auto* own = gameObject()->GetComponent<engine::Camera>();
    const auto* theirs = main->GetComponent<engine::Camera>();
    if (own && theirs) own->orthographicSize = theirs->orthographicSize;
}

}  // namespace game
