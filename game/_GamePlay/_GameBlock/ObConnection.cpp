/*
 * Runs one rope piece: its links and rope halves are set up from a level record, and hits wear it
 * down until the rope goes off. SettingConnection fixes the two sides, the links are then set from
 * outside, and WrapUpConnection trims the ends. Each hit enters through SidePop or BombPop, which
 * leave the damage to the base class while hp is above 1 and start the chain at 1. From there
 * StartChainBomb and ChainRoutine hand the wave from piece to piece over the links, so a piece
 * must pass it on before it cuts them.
 */
#include "_GamePlay/_GameBlock/ObConnection.h"

#include "_GamePlay/GameTile.h"
#include "_GamePlay/_Manager/ParticleManager.h"
#include "_Module/SoundManager.h"

namespace game {

// The four flags are in the order left, right, up, down, and the two that are set match the two
// sides: DOWN_TO_LEFT gives pre DOWN, next LEFT and shows left and down. An unlisted kind gives
// NONE for both sides and shows nothing.
ObConnection::Shape ObConnection::ShapeOf(EOneWay kind) {
    using D = EDirection;
    switch (kind) {
        case EOneWay::RIGHT_TO_LEFT: return {D::RIGHT, D::LEFT, true, true, false, false};
        case EOneWay::LEFT_TO_RIGHT: return {D::LEFT, D::RIGHT, true, true, false, false};
        case EOneWay::DOWN_TO_UP: return {D::DOWN, D::UP, false, false, true, true};
        case EOneWay::UP_TO_DOWN: return {D::UP, D::DOWN, false, false, true, true};
        case EOneWay::RIGHT_TO_DOWN: return {D::RIGHT, D::DOWN, false, true, false, true};
        case EOneWay::DOWN_TO_LEFT: return {D::DOWN, D::LEFT, true, false, false, true};
        case EOneWay::DOWN_TO_RIGHT: return {D::DOWN, D::RIGHT, false, true, false, true};
        case EOneWay::LEFT_TO_DOWN: return {D::LEFT, D::DOWN, true, false, false, true};
        case EOneWay::UP_TO_RIGHT: return {D::UP, D::RIGHT, false, true, true, false};
        case EOneWay::LEFT_TO_UP: return {D::LEFT, D::UP, true, false, true, false};
        case EOneWay::RIGHT_TO_UP: return {D::RIGHT, D::UP, false, true, true, false};
        case EOneWay::UP_TO_LEFT: return {D::UP, D::LEFT, true, false, true, false};
        default: return {};
    }
}

// Rows count downward, so UP lowers y: from (3,4) the piece above is at (3,3).
Vector2Int ObConnection::Offset(EDirection side) {
    switch (side) {
        case EDirection::UP: return {0, -1};
        case EDirection::DOWN: return {0, 1};
        case EDirection::LEFT: return {-1, 0};
        case EDirection::RIGHT: return {1, 0};
        default: return {0, 0};
    }
}

void ObConnection::Init() {
    if (connectionRenderer) blockRenderer = connectionRenderer;
    GameBlock::Init();
    IsChainBomb = false;
    // A pooled piece may still hold links from its last use; left in place they would carry a
    // chain into another rope.
    nextConnection.reset();
    preConnection.reset();
    nextDirection = preDirection = EDirection::NONE;
    if (Highlight* h = highlight.get()) h->Init();
}

void ObConnection::Setting(EColor color_, EID id_, int hp_, int etc_) {
    GameBlock::Setting(color_, id_, hp_, etc_);
    SetSprite();
}

// Sets the layers from hp up to 4 and leaves the lower ones as they are: at hp 3 layers 3 and 4
// get their sprite, at hp 1 all four do. It must run again after hp changes.
void ObConnection::SetSprite() {
    static const engine::Vec3 kLayerAt[4] = {{-0.1f, -0.1f, 0}, {0.1f, 0.1f, 0}, {0.1f, -0.1f, 0}, {-0.1f, 0.1f, 0}};
    for (int i = 1; i <= 4; ++i) {
        if (i < hp) continue;
        const ConnectionHpSetting& layer = connectionHpSettings[static_cast<std::size_t>(i - 1)];
        engine::SpriteRenderer* r = layer.renderer.get();
        if (!r) continue;
        r->sprite = layer.hpSprite;
        r->gameObject()->SetLocalPosition(kLayerAt[i - 1]);
    }
}

void ObConnection::SettingConnection(GameTile* cell, const ConnectionOnMatrix& record) {
    connectionTile = cell;
    connectionOnMatrix = record;
    const EOneWay kind = record.property.direction;
    // A kind outside the range keeps the sides and halves as they were, though the cell and the
    // record are already stored.
    if (kind < EOneWay::RIGHT_TO_LEFT || kind > EOneWay::UP_TO_LEFT) return;
    const Shape s = ShapeOf(kind);
    preDirection = s.pre;
    nextDirection = s.next;
    const auto show = [](const engine::Handle<engine::GameObject>& half, bool on) {
        if (engine::GameObject* g = half.get()) g->SetActive(on);
    };
    show(leftRope, s.left);
    show(rightRope, s.right);
    show(upRope, s.up);
    show(downRope, s.down);
}

engine::GameObject* ObConnection::HalfToward(EDirection side) const {
    switch (side) {
        case EDirection::UP: return upRope.get();
        case EDirection::LEFT: return leftRope.get();
        case EDirection::RIGHT: return rightRope.get();
        case EDirection::DOWN: return downRope.get();
        default: return nullptr;
    }
}

// Call this once the links are set. Before that both links are null and both halves would be
// hidden.
void ObConnection::WrapUpConnection() {
    if (!nextConnection)
        if (engine::GameObject* g = HalfToward(nextDirection)) g->SetActive(false);
    if (!preConnection)
        if (engine::GameObject* g = HalfToward(preDirection)) g->SetActive(false);
}

// Reads hp before the caller lowers it. Above 1 it only plays the sound; at 1 it sends the chain
// both ways, and hp is not lowered any more because ChainRoutine removes the piece.
void ObConnection::Hit() {
    if (hp > 1) {
        if (SoundManager* sound = SoundManager::GetInstance(); sound && destroySound) sound->Play(destroySound);
        return;
    }
    if (Tile()) StartChainBomb(true, true);
}

void ObConnection::SidePop(EColor sideColor, EDirection direction) {
    if (hp > 1) {
        Hit();
        ObstacleBlock::SidePop(sideColor, direction);
        // The base call may have lowered hp, so the layers are set from the new value.
        SetSprite();
        return;
    }
    Hit();
}

void ObConnection::BombPop() {
    if (hp > 1) {
        Hit();
        ObstacleBlock::BombPop();
        SetSprite();
        return;
    }
    Hit();
}

void ObConnection::StartChainBomb(bool isNextDirection, bool isPreDirection) {
    if (IsChainBomb) return;
    // Marked before the wait, so a second hit in that time, or a wave coming round a closed rope,
    // finds the mark and stops.
    IsChainBomb = true;
    // An inactive piece is marked but neither goes off nor passes the wave on.
    if (gameObject()->activeInHierarchy()) StartCoroutine(ChainRoutine(isNextDirection, isPreDirection));
}

// Each piece waits its own step before it wakes the next. In a rope A-B-C-D hit at B, B goes after
// about 0.09 s, A and C after 0.18 s and D after 0.27 s.
engine::Routine ObConnection::ChainRoutine(bool isNextDirection, bool isPreDirection) {
    co_await engine::WaitForSeconds(kChainStepSeconds);
    // Back in the pool meanwhile (Init clears the mark): this run is over.
    if (!IsChainBomb) co_return;
    // Each neighbour gets only the direction that leads away from this piece. This has to come
    // before the links are reset below.
    if (isNextDirection)
        if (ObConnection* next = nextConnection.get()) next->StartChainBomb(true, false);
    if (isPreDirection)
        if (ObConnection* pre = preConnection.get()) pre->StartChainBomb(false, true);
    // A piece that lost its cell during the wait has still passed the wave on, but there is
    // nothing left to take off the board.
    if (!Tile()) co_return;
    // The piece goes back to the pool: pieces left standing must not reach it through old links.
    if (ObConnection* next = nextConnection.get(); next && next->preConnection.get() == this) next->preConnection.reset();
    if (ObConnection* pre = preConnection.get(); pre && pre->nextConnection.get() == this) pre->nextConnection.reset();
    nextConnection.reset();
    preConnection.reset();
    // The effect takes its position from the piece, so it is shown before the piece goes back to
    // the pool.
    if (ParticleManager* particles = ParticleManager::GetInstance())
        particles->ShowParticle(EID::CONNECTION, EColor::NONE, 1, gameObject()->position());
    RemoveFromBoard();
}

void ObConnection::SetHighlight(bool value) {
    ObstacleBlock::SetHighlight(value);
    if (Highlight* h = highlight.get()) h->SetHighlight(value);
}

}  // namespace game
