/*
 * Copies the display's layout onto the anchor objects each frame, so effects aim at what StageHud
 * draws. Install hooks scene changes, AddToDisplay puts one component on the GameUI's object, and
 * LateUpdate converts each pixel position to camera units.
 */
#include "app/StageHudAnchors.h"

#include "_GamePlay/GameUI.h"
#include "app/StageHud.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"

namespace app {

namespace {
void Place(engine::GameObject* anchor, engine::Vec2 pixel, int width, int height) {
    if (!anchor) return;
    const engine::Vec2 at = StageHud::CameraLocal(pixel, width, height);
    const engine::Vec3 now = anchor->localPosition();
    // Writes only on a real change and keeps the anchor's own depth.
    if (now.x != at.x || now.y != at.y) anchor->SetLocalPosition({at.x, at.y, now.z});
}

void AddToDisplay() {
    game::GameUI* ui = engine::Runtime::Get().FindObjectOfType<game::GameUI>();
    // A scene without a GameUI is skipped, and a display that already has the component gets no
    // second one.
    if (ui && !ui->gameObject()->GetComponent<StageHudAnchors>()) {
        ui->gameObject()->AddComponent<StageHudAnchors>()->LateUpdate();  // placed before the first flight
    }
}
}  // namespace

void StageHudAnchors::Install() {
    engine::SceneManager::AddActiveSceneChanged([](const std::string&) { AddToDisplay(); });
    AddToDisplay();  // a stage already loaded
}

void StageHudAnchors::LateUpdate() {
    const game::GameUI* ui = gameObject()->GetComponent<game::GameUI>();
    if (!ui) return;
    const int width = engine::Screen::width(), height = engine::Screen::height();
    int shown = 0;
    for (const auto& slot : ui->missionSlots) shown += slot.containerShown ? 1 : 0;
    int rank = 0;
    for (const auto& slot : ui->missionSlots) {
        // Hidden slots take no rank and their anchors stay put: if only slots 0 and 2 are shown,
        // they get ranks 0 and 1.
        if (!slot.containerShown) continue;
        Place(slot.anchor.get(), StageHud::MissionIconAt(rank++, shown, width, height), width, height);
    }
    Place(ui->moveCountAnchor.get(), StageHud::MoveCountAt(width, height), width, height);
    for (int i = 0; i < game::GameUI::kStars; ++i)
        Place(ui->starAnchors[static_cast<std::size_t>(i)].get(), StageHud::StarAt(i, width, height), width, height);
}

}  // namespace app
