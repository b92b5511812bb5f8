/*
 * Carries out hits and moves for the matching pieces. Pop is the direct hit and BombPop the blast;
 * both do nothing on a cell already damaged this turn, and once the hit points are used up they
 * register a special's own effect with the cell before LeaveBoard takes the piece away. SetTile
 * puts the piece into the cell's stack, and Drop and Move both refuse while isMoving is set.
 */
#include "_GamePlay/_GameBlock/NormalBlock.h"

#include <algorithm>

#include "_GamePlay/BoardSound.h"
#include "_GamePlay/GameTile.h"
#include "_GamePlay/_Manager/AnimationManager.h"
#include "_GamePlay/_Manager/BlockManager.h"
#include "_GamePlay/_Manager/ParticleManager.h"
#include "_GamePlay/StageManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace game {

void NormalBlock::SetTile(GameTile* cell) {
    GameBlock::SetTile(cell);
    if (GameTile* at = Tile()) at->AddBlock(this);
}

void NormalBlock::LeaveBoard(bool afterBlast) {
    GameTile* cell = Tile();
    if (!cell) return;
    // The cell is told of the pop while the piece still stands in it. The local pointer is needed
    // because the tile field is emptied before Remove and Clear run.
    cell->RegisterFloorPop();
    if (afterBlast) cell->RegisterBombSidePop();
    cell->RemoveBlock(this);
    tile.reset();
    Remove();
    Clear();
}

void NormalBlock::Pop(bool isShowParticle) {
    GameTile* cell = Tile();
    if (cell && cell->IsDamagedThisTurn) return;
    // A master stays on the board unhurt, as this returns before Attacked; if it is already a
    // special, its blast is still registered.
    if (isMasterBlock) {
        if (id != EID::NORMAL && cell) cell->RegisterBombPop(this);
        return;
    }
    GameBlock::Pop(true);
    if (cell) {
        // A jail on top takes the hit in place of the block, whose hit points stay as they are.
        if (GameBlock* top = cell->GetTopBlockOrNull(); top && top->id == EID::JAIL) {
            top->Pop(true);
            return;
        }
    }
    Attacked(1, isShowParticle);
    if (hp > 0) return;
    cell = Tile();
    if (id != EID::NORMAL && cell) cell->RegisterBombPop(this);
    LeaveBoard(false);
}

void NormalBlock::Attacked(int damage, bool isShowParticle) {
    GameTile* cell = Tile();
    if (cell && cell->IsDamagedThisTurn) return;
    GameBlock::Attacked(damage, true);
    BoardSound::Play("BlockDestroy");
    if (isShowParticle)
        if (ParticleManager* particles = ParticleManager::GetInstance())
            particles->ShowParticle(id, color, hp, gameObject()->position());
}

void NormalBlock::BombPop() {
    GameTile* cell = Tile();
    // A colour bomb with lightning still under way is also spared, so a blast cannot take it off
    // before its bolts are done.
    if ((cell && cell->IsDamagedThisTurn) || RainbowLightningCount != 0 || isMasterBlock) return;
    GameBlock::BombPop();
    if (hp > 0) return;
    if (StageManager* stage = StageManager::GetInstance()) {
        stage->AddScore(25);
        if (cell) stage->ShowScoreText(25, cell->Matrix(), color, 0.7f);
    }
    switch (id) {
        case EID::COLOR_BOMB:
            // The lightning run removes the bomb when it ends.
            if (BlockManager* manager = BlockManager::GetInstance())
                manager->RegisterRainbow(EColor::NONE, EID::NORMAL, this, cell && cell->IsFreeJam());
            return;
        // Both boosters register their combined blast here and then, having left the switch, the
        // ordinary bomb pop below as well.
        case EID::BOOSTER_ASTERISK:
            if (cell) cell->RegisterCombinePop(ECombine::ACTIVE_ASTERISK, color);
            break;
        case EID::BOOSTER_GREATBOMB:
            if (cell) cell->RegisterCombinePop(ECombine::ACTIVE_GREATBOMB, color);
            break;
        default: break;
    }
    if (id != EID::NORMAL && cell) cell->RegisterBombPop(this);
    LeaveBoard(true);
}

bool NormalBlock::Drop(GameTile* target) {
    GameBlock::Drop(target);
    if (!target || target->NormalBlock() || isMoving || isTunnel) return false;
    StopCoroutine(moveRoutine_);
    FallTo(target);
    return true;
}

bool NormalBlock::Move(GameTile* target) {
    GameBlock::Move(target);
    if (isMoving || !target) return false;
    // The piece joins the new cell at once and the glide only catches up with it, so the target
    // counts as taken from the first frame.
    tile.reset();
    isMoving = true;
    SetTile(target);
    if (auto* r = blockRenderer.get()) r->color.a = 0.5f;
    moveRoutine_ = StartCoroutine(MoveRoutine(target->GetPosition(), 0.09f));
    if (moveRoutine_ == 0) isMoving = false;  // an inactive block cannot run its move
    return true;
}

engine::Routine NormalBlock::MoveRoutine(engine::Vec3 to, float seconds) {
    const engine::Vec3 from = gameObject()->localPosition();
    float t = 0;
    // Time is added after each frame's wait: at 0.045 of 0.09 seconds the piece is drawn halfway.
    // The last step in the loop falls short of the end, so the exact position is set after it.
    while (t < seconds) {
        gameObject()->SetLocalPosition(from + (to - from) * std::clamp(t / seconds, 0.0f, 1.0f));
        co_await engine::NextFrame();
        t += engine::Time::deltaTime();
    }
    gameObject()->SetLocalPosition(to);
    // Cleared last, since Drop and Move turn the piece away until the glide has ended.
    isMoving = false;
}

}  // namespace game
