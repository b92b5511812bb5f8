/*
 * Chooses the arrow's mask mode anew on every update from its cell's place on the board, so a
 * moving window needs no notification.
 */
#include "_GamePlay/ArrowController.h"

#include "_GamePlay/_Manager/TileManager.h"
#include "engine/GameObject.h"

namespace game {

void ArrowController::Update() {
    const GameTile* cell = tile.get();
    if (!cell) return;
    // Looked up once and then kept; a renderer assigned beforehand takes precedence.
    if (!arrowSprite) arrowSprite = gameObject()->GetComponent<engine::SpriteRenderer>();
    engine::SpriteRenderer* arrow = arrowSprite.get();
    const TileManager* board = TileManager::GetInstance();
    if (!arrow || !board) return;
    arrow->maskInteraction = board->IsPreViewTile(cell) ? engine::SpriteMaskInteraction::None
                                                        : engine::SpriteMaskInteraction::VisibleInsideMask;
}

}  // namespace game
