/*
 * Setting places a number over its cell, and FixedUpdate then lifts and fades it until its time is
 * up and gives the object back. The _isMoving flag joins the two: a number not yet set, or already
 * finished, ignores the step.
 */
#include "_GamePlay/ScoreMovement.h"

#include <algorithm>
#include <string>

#include "_GamePlay/_Manager/TileManager.h"
#include "_Module/DynamicObjectPool.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace game {

engine::Color ScoreMovement::ColorOf(EColor color) {
    auto rgb = [](int r, int g, int b) { return engine::Color{r / 255.0f, g / 255.0f, b / 255.0f, 1}; };
    switch (color) {
        case EColor::RED: return rgb(241, 162, 159);
        case EColor::YELLOW: return rgb(255, 254, 140);
        case EColor::GREEN: return rgb(234, 254, 143);
        case EColor::BLUE: return rgb(96, 204, 231);
        case EColor::PURPLE: return rgb(189, 70, 246);
        case EColor::ORANGE: return rgb(232, 109, 46);
        default: return rgb(254, 238, 192);
    }
}

void ScoreMovement::Setting(Vector2Int matrix, EDirection, int score, EColor color, float time) {
    if (!_score) _score = gameObject()->GetComponent<engine::TextMesh>();
    engine::Vec3 at{};
    if (const TileManager* board = TileManager::GetInstance()) at = board->GetTilePosition(matrix);
    // The default height of 10 display units raises the start by 0.1 world units.
    at.y += heightValue / kDisplayUnitsPerWorldUnit;
    gameObject()->SetPosition({at.x, at.y, 0});
    _preTime = 0;
    _isMoving = true;
    if (engine::TextMesh* text = _score.get()) {
        text->text = std::to_string(score);
        // Full alpha again, which undoes the fade left from the object's previous use.
        text->color = ColorOf(color);
    }
    movingTime = time;
}

void ScoreMovement::FixedUpdate() {
    if (!_isMoving) return;
    const float step = engine::Time::deltaTime();
    _preTime += step;
    gameObject()->SetLocalPosition(gameObject()->localPosition() + engine::Vec3{0, _preSpeed * step, 0});
    // Takes a share of the alpha that is left, so it nears 0 without crossing it; the cap at 1
    // stops a step longer than a third of a second from overshooting.
    if (engine::TextMesh* text = _score.get()) text->color.a += (0 - text->color.a) * std::min(1.0f, 3 * step);
    if (_preTime >= movingTime) {
        _isMoving = false;
        DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
        if (!pool || !pool->PoolObject(gameObject(), false)) engine::GameObject::Destroy(gameObject());
    }
}

}  // namespace game
