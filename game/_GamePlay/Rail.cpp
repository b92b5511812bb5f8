/*
 * Turns a rail record into the sides, picture and draw order of one piece. Setting gets the entry
 * and exit side from SidesOf, and RailUnion later reads them to link neighbouring pieces, so
 * Setting must run before the union is connected.
 */
#include "_GamePlay/Rail.h"

#include "_GamePlay/GameTile.h"
#include "_GamePlay/_Manager/BlockManager.h"
#include "engine/GameObject.h"

namespace game {

GameTile* Rail::Tile() const { return tile.get(); }

bool Rail::SidesOf(EOneWay kind, EDirection& from, EDirection& to) {
    using D = EDirection;
    struct Sides {
        D from, to;
    };
    // Indexed by kind - 1: X_TO_Y enters from X and leaves by Y.
    static constexpr Sides kSides[] = {
        {D::RIGHT, D::LEFT}, {D::LEFT, D::RIGHT}, {D::DOWN, D::UP},   {D::UP, D::DOWN},
        {D::RIGHT, D::DOWN}, {D::DOWN, D::LEFT},  {D::DOWN, D::RIGHT}, {D::LEFT, D::DOWN},
        {D::UP, D::RIGHT},   {D::LEFT, D::UP},    {D::RIGHT, D::UP},  {D::UP, D::LEFT},
    };
    const int k = static_cast<int>(kind);
    // Checked before the table is read, and the outputs stay untouched on failure. Kind 5 reads
    // row 4: in from RIGHT, out by DOWN.
    if (k < 1 || k > 12) return false;
    from = kSides[k - 1].from;
    to = kSides[k - 1].to;
    return true;
}

void Rail::Setting(GameTile* cell, const RailOnMatrix& record) {
    tile = cell;
    railOnMatrix = record;
    if (!railRenderer) railRenderer = gameObject()->GetComponent<engine::SpriteRenderer>();
    // Cleared first because SidesOf writes nothing for an invalid kind; sides from an earlier call
    // would otherwise still link the piece.
    preDirection = nextDirection = EDirection::NONE;
    if (!SidesOf(record.property.railKind, preDirection, nextDirection)) return;
    const BlockManager* blocks = BlockManager::GetInstance();
    if (engine::SpriteRenderer* r = railRenderer.get(); r && blocks)
        r->sprite = blocks->GetBlockSprite(EID::RAIL, EColor::NONE, static_cast<int>(record.property.railKind));
}

void Rail::SetHighlight(bool value) {
    if (engine::SpriteRenderer* r = railRenderer.get()) {
        r->sortingOrder = value ? 1300 : 300;
        r->maskInteraction =
            value ? engine::SpriteMaskInteraction::None : engine::SpriteMaskInteraction::VisibleInsideMask;
    }
    gameObject()->SetLayer(value ? 5 : 0);
}

}  // namespace game
