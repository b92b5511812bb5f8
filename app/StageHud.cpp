#include "app/StageHud.h"

#include <algorithm>
#include <string>

#include "_GamePlay/GameUI.h"
#include "app/GameScene.h"
#include "_GamePlay/RecordingStagePopups.h"
#include "_GamePlay/StageManager.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/SpritePainters.h"

namespace app {

using engine::Color;
using engine::Vec2;

namespace {
constexpr float kBoardWidth = 9 * 0.8f + 0.6f;  // a section and a margin, in world units
constexpr float kHudShare = 0.2f;               // of the height, above the board
}  // namespace

engine::RenderView StageHud::View(int width, int height) {
    engine::RenderView v;
    v.pixelWidth = width;
    v.pixelHeight = height;
    const engine::Camera* cam = engine::Camera::main();
    Vec2 at = cam ? cam->gameObject()->position().xy() : Vec2{0, 0};
    // The board shake: the scene is drawn moved by the offset.
    if (const engine::GameObject* shake = cam ? cam->gameObject()->FindChild(GameScene::kBoardShakeName) : nullptr)
        at = at - shake->localPosition().xy();
    // Enough height for the camera's view, and enough width for a whole section.
    const float aspect = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1;
    const float byWidth = kBoardWidth / aspect / 2;
    const float byCamera = cam ? cam->orthographicSize : 6.4f;
    v.orthoSize = std::max(byWidth, byCamera * (1 - kHudShare)) / (1 - kHudShare);
    v.center = at;
    return v;
}

void StageHud::Draw(engine::Draw2D& d, int width, int height) {
    const game::StageManager* stage = game::StageManager::GetInstance();
    const game::GameUI* ui = stage ? stage->gameUI.get() : nullptr;
    if (!ui) return;
    const float w = static_cast<float>(width);
    const float hudH = static_cast<float>(height) * kHudShare * 0.9f;
    const float unit = std::min(w / 12, hudH / 3);
    d.FillRect({w / 2, hudH / 2}, {w, hudH}, {0.05f, 0.06f, 0.1f, 0.85f});
    const Color text{1, 1, 1, 1};
    const Color dim{0.7f, 0.75f, 0.85f, 1};

    d.Text(ui->stageNumberText.text, {unit * 0.4f, unit * 0.5f}, unit * 0.45f, dim,
           engine::Draw2D::Align::Left);
    d.Text("Moves", {w - unit * 1.4f, unit * 0.5f}, unit * 0.35f, dim);
    d.Text(ui->moveCountText.text, {w - unit * 1.4f, unit * 1.3f}, unit * 0.9f, text);
    d.Text(ui->scoreText.text, {unit * 0.4f, unit * 1.3f}, unit * 0.55f, text, engine::Draw2D::Align::Left);

    // Score bar with its three stars.
    const float barW = w * 0.5f, barX = w * 0.12f, barY = unit * 2.2f;
    d.FillRoundRect({barX + barW / 2, barY}, {barW, unit * 0.3f}, unit * 0.15f, {0.2f, 0.22f, 0.3f, 1});
    const float fill = std::clamp(ui->scoreBar, 0.0f, 1.0f);
    if (fill > 0)
        d.FillRoundRect({barX + barW * fill / 2, barY}, {barW * fill, unit * 0.3f}, unit * 0.15f,
                        {0.98f, 0.8f, 0.2f, 1});
    for (int i = 0; i < game::GameUI::kStars; ++i) {
        const Vec2 c{barX + barW * (0.45f + 0.275f * static_cast<float>(i)), barY};
        d.FillCircle(c, unit * 0.22f, ui->starsLit[static_cast<size_t>(i)] ? Color{1, 0.85f, 0.1f, 1}
                                                                           : Color{0.35f, 0.35f, 0.4f, 1});
    }

    // Missions: icon and count (a tick when done).
    float x = w * 0.68f;
    for (const auto& slot : ui->missionSlots) {
        if (!slot.containerShown) continue;
        if (slot.sprite)
            engine::SpritePainters::Paint(d, slot.sprite->id(),
                                          {{x, unit * 2.2f}, {unit * 0.8f, unit * 0.8f}, 0, {1, 1, 1, 1}});
        d.Text(slot.checkShown ? "OK" : slot.count.text, {x, unit * 2.85f}, unit * 0.35f, text);
        x += unit * 1.0f;
    }

    // The result, until the result popups exist.
    const auto* popups = dynamic_cast<const game::RecordingStagePopups*>(ui->popupManager.get());
    std::string result;
    if (popups && popups->clearResults > 0) result = "Stage clear!  " + std::to_string(popups->lastClearStars) + " stars";
    else if (popups && popups->failResultOpen) result = "Out of moves";
    else if (popups && popups->continueOfferOpen) result = "Out of moves";
    if (!result.empty()) {
        const float ph = static_cast<float>(height) * 0.18f;
        d.FillRoundRect({w / 2, static_cast<float>(height) / 2}, {w * 0.8f, ph}, unit * 0.3f, {0.05f, 0.06f, 0.12f, 0.92f});
        d.Text(result, {w / 2, static_cast<float>(height) / 2 - ph * 0.15f}, unit * 0.6f, text);
        d.Text("Esc or close the window to leave", {w / 2, static_cast<float>(height) / 2 + ph * 0.25f},
               unit * 0.3f, dim);
    }
}

}  // namespace app
