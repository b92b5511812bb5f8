/*
 * Carries a hit on an obstacle from its source to damage, score and removal. Pop, SidePop, BombPop
 * and BombSidePop each test whether the kind takes that sort of hit, then hp is lowered and read
 * again: above 0 the sprite is refreshed, otherwise the block is scored or registered and may
 * leave through RemoveFromBoard. Big blocks are handed to the board for side matches and blasts.
 * Most steps need the cell, so tile is let go last.
 */
#include "_GamePlay/_GameBlock/ObstacleBlock.h"

#include "_GamePlay/GameTile.h"
#include "_GamePlay/_GameBlock/BombTimer.h"
#include "_GamePlay/_Manager/AnimationManager.h"
#include "_GamePlay/_Manager/BlockManager.h"
#include "_GamePlay/_Manager/ParticleManager.h"
#include "_GamePlay/StageManager.h"
#include "_GamePlay/_Manager/TileManager.h"
#include "_Module/DynamicObjectPool.h"
#include "_Module/SoundManager.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Tweens.h"

namespace game {

namespace {

using Clip = engine::AudioClipPtr SoundManager::*;

// A pointer to member names the clip without needing a SoundManager yet; PlayClip looks one up
// later. A kind not listed gives null and stays silent.
Clip HitClipOf(EID id) {
    switch (id) {
        case EID::BOX:
        case EID::SHIELD: return &SoundManager::Box;
        case EID::OAK: return &SoundManager::Oak;
        case EID::GOLD: return &SoundManager::GoldMine;
        case EID::ICE: return &SoundManager::Ice;
        case EID::BOX_COLOR: return &SoundManager::ColorBox;
        case EID::GLASS_COLOR: return &SoundManager::ColorCup;
        case EID::LAVA: return &SoundManager::Lava;
        case EID::JAIL: return &SoundManager::Prison;
        case EID::BANDAGE: return &SoundManager::Band;
        case EID::GIFTBOX: return &SoundManager::GiftBox;
        case EID::TABLET_FLOOR: return &SoundManager::Sand;
        case EID::RELIC_IN_INVISIBLE_BOX:
        case EID::INVISIBLE_BOX: return &SoundManager::poolHit;
        case EID::ACTINIARIA: return &SoundManager::Lamp;
        case EID::METAL_BOX:
        case EID::METAL_OAK: return &SoundManager::MetalDestroy;
        case EID::TURN_BOX: return &SoundManager::TurnDestroy;
        default: return nullptr;
    }
}

void PlayClip(Clip clip) {
    if (!clip) return;
    if (SoundManager* sound = SoundManager::GetInstance()) sound->Play(sound->*clip);
}

}  // namespace

bool ObstacleBlock::OnDamagedCell() const {
    const GameTile* cell = Tile();
    return cell && cell->IsDamagedThisTurn;
}

// The order matters: the cell drops the block while tile still points to it, and Remove reads
// Tile() to place a gift box's reward. Resetting tile earlier would lose both.
void ObstacleBlock::RemoveFromBoard() {
    if (GameTile* cell = Tile()) cell->RemoveBlock(this);
    Remove();
    Clear();
    tile.reset();
}

void ObstacleBlock::PlayHitSound() const { PlayClip(HitClipOf(id)); }

void ObstacleBlock::PlayOrFinish(const std::string& trigger, std::function<void()> finished) {
    if (HasAnimParameter(trigger) && gameObject()->activeInHierarchy()) {
        SetAnimTrigger(trigger);
        return;
    }
    // The handle is tested when the delayed call runs, so a block destroyed in between does not
    // run `finished` on a dead object. If Invoke returns 0, `finished` runs at once.
    engine::Handle<ObstacleBlock> self(this);
    if (Invoke([self, finished] { if (self) finished(); }, 0) == 0) finished();
}

void ObstacleBlock::SetTile(GameTile* cell) {
    GameBlock::SetTile(cell);
    // The stack entry is added to the cell that Tile() gives after the base call; a null cell adds
    // nothing.
    if (GameTile* at = Tile()) at->AddBlock(this);
}

void ObstacleBlock::Attacked(int damage, bool isShowParticle) {
    // This is the once-per-cell rule: a cell already damaged this turn lets no more damage
    // through, except to blocks of FLOOR depth.
    if (OnDamagedCell() && property.depth != EDepth::FLOOR) return;
    if (isShowParticle) {
        ParticleManager* particles = ParticleManager::GetInstance();
        const engine::Vec3 at = gameObject()->position();
        // Runs before the base call lowers hp, so the value after the hit is worked out here: a
        // block at 3 reports 2. The final-hit test below likewise compares with 1, not 0.
        if (particles) particles->ShowParticle(id, color, hp - 1, at);
        if (id == EID::RELIC_IN_INVISIBLE_BOX) {
            if (hp == 1) {
                if (particles) particles->ShowParticle(id, EColor::RED, 0, at);
                PlayClip(&SoundManager::DuckPond);
            } else {
                SetAnimInteger("HP", hp - 1);
            }
        }
    }
    GameBlock::Attacked(damage, isShowParticle);
    PlayHitSound();
}

// Handles a match on the block itself. Callers can't tell from a return value whether it was
// ignored; hp and the cell show the result.
void ObstacleBlock::Pop(bool isShowParticle) {
    if (OnDamagedCell() && property.depth != EDepth::FLOOR) return;
    const BlockManager* manager = BlockManager::GetInstance();
    if ((manager && manager->IsBigBlock(id)) || !property.popProperty.ColorPop) return;
    if (GameTile* cell = Tile()) {
        // A jail over the piece takes the match in its place.
        if (GameBlock* top = cell->GetTopBlockOrNull(); top && top != this && top->id == EID::JAIL && id != EID::JAIL) {
            top->Pop(true);
            return;
        }
    }
    // This test comes after the jail test, so a master block under a jail still passes the match
    // on to the jail.
    if (isMasterBlock) return;
    GameBlock::Pop(isShowParticle);
    Attacked(1, true);
    if (hp > 0) {
        ApplySprite();
        return;
    }
    GameTile* cell = Tile();
    // The blast is registered while the block still has its cell, ahead of the removal below.
    if (IsLineOrAreaBomb(id) && cell) cell->RegisterBombPop(this);
    // A kind without Break stays on its cell at 0 hit points.
    if (!cell || !property.popProperty.Break) return;
    if (id == EID::TIMEBOMB_ICE || id == EID::TIMEBOMB_LAVA) cell->RegisterFloorPop();
    RemoveFromBoard();
}

void ObstacleBlock::SidePop(EColor sideColor, EDirection direction) {
    if (OnDamagedCell()) return;
    const TileManager* board = TileManager::GetInstance();
    // With a board present, a block whose cell lies outside the preview tiles takes no side hit.
    if (Tile() && board && !board->IsPreViewTile(Tile())) return;
    if (BlockManager* manager = BlockManager::GetInstance(); manager && manager->IsBigBlock(id)) {
        if (TileManager* b = TileManager::GetInstance()) b->BigSidePop(this, sideColor, direction);
        return;
    }
    const auto& pop = property.popProperty;
    // SidePop accepts a match of any colour, SideColorPop only one of the block's own: a red block
    // with just SideColorPop ignores a blue match beside it.
    if (!(pop.SidePop || (pop.SideColorPop && sideColor == color))) return;
    Attacked(1, true);
    if (hp > 0) {
        ApplySprite();
        return;
    }
    // Reached only at 0 hit points, so the score comes once for the last hit and not for those
    // before it.
    if (StageManager* stage = StageManager::GetInstance()) stage->AddScore(25);
    if (Tile() && pop.Break) RemoveFromBoard();
}

void ObstacleBlock::BombPop() {
    if ((OnDamagedCell() && property.depth != EDepth::FLOOR) || RainbowLightningCount != 0) return;
    BlockManager* manager = BlockManager::GetInstance();
    if (manager && manager->IsBigBlock(id)) {
        if (TileManager* board = TileManager::GetInstance()) board->BigBombPop(this);
        return;
    }
    if (isMasterBlock || !property.popProperty.BombPop) return;
    // hp is not lowered in this method itself; the tests below read what it is after the base
    // call.
    GameBlock::BombPop();
    GameTile* cell = Tile();
    if (IsLineOrAreaBomb(id) && cell) cell->RegisterBombPop(this);
    // A colour bomb is only registered for its rainbow effect here and returns before the score
    // and the removal.
    if (id == EID::COLOR_BOMB) {
        if (manager) manager->RegisterRainbow(EColor::NONE, EID::NORMAL, this, cell && cell->IsFreeJam());
        return;
    }
    if (id != EID::RELIC_IN_INVISIBLE_BOX) SetAnimTrigger(id == EID::OAK ? "Dice" : "Around");
    if (hp > 0) {
        ApplySprite();
        return;
    }
    if (StageManager* stage = StageManager::GetInstance()) {
        stage->AddScore(25);
        if (cell) stage->ShowScoreText(25, cell->Matrix(), color, 0.7f);
    }
    // A blast removes a destroyed obstacle whether or not its kind breaks.
    if (cell) RemoveFromBoard();
}

// Has no test of the damaged cell of its own: Attacked makes it and then leaves hp as it was.
// Unlike BombPop, a destroyed block leaves only if its kind has Break.
void ObstacleBlock::BombSidePop() {
    if (!property.popProperty.SideBombPop) return;
    Attacked(1, true);
    if (hp > 0) {
        ApplySprite();
        return;
    }
    GameTile* cell = Tile();
    if (StageManager* stage = StageManager::GetInstance()) {
        stage->AddScore(25);
        if (cell) stage->ShowScoreText(25, cell->Matrix(), color, 0.7f);
    }
    if (cell && property.popProperty.Break) RemoveFromBoard();
}

void ObstacleBlock::Remove() {
    GameBlock::Remove();
    for (int i = 0; i < gameObject()->childCount(); ++i) {
        engine::GameObject* child = gameObject()->GetChild(i);
        BombTimer* timer = child->GetComponent<BombTimer>();
        if (!timer || child->IsPendingDestroy()) continue;
        // The timer is cleared before its object is handed over, and an object the pool does not
        // take is destroyed instead.
        timer->Clear();
        DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
        if (!pool || !pool->PoolObject(child, false)) engine::GameObject::Destroy(child);
    }
    // Needs the cell, so Remove has to run before tile is reset.
    if (id == EID::GIFTBOX)
        if (BlockManager* manager = BlockManager::GetInstance()) manager->AddOpenBox(Tile(), RollGiftReward());
    if (id == EID::CLAM) PlayClip(&SoundManager::clamBroken);
}

// True means that a fall has started. A target that already holds a normal block, or a block that
// is moving or in a tunnel, gives false, though the base Drop has run by then.
bool ObstacleBlock::Drop(GameTile* target) {
    GameBlock::Drop(target);
    if (!target || target->NormalBlock() || isMoving || isTunnel) return false;
    // Running tweens are paused first, or they would go on changing the block while it falls.
    engine::Tweens::PauseAll(gameObject());
    FallTo(target);
    return true;
}

bool ObstacleBlock::Move(GameTile* target) {
    GameBlock::Move(target);
    if (isMoving || !target) return false;
    tile.reset();
    // Set until the tween completes; in that time Drop and a second Move both return false.
    isMoving = true;
    SetTile(target);
    // The tween may finish after the block is gone, so it holds a handle and not a bare pointer.
    engine::Handle<ObstacleBlock> self(this);
    engine::Tweens::MoveLocal(gameObject(), target->GetPosition(), 0.09f)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self] {
            if (self) self->isMoving = false;
        });
    return true;
}

void ObstacleBlock::SetHighlight(bool value) {
    GameBlock::SetHighlight(value);
    if (id != EID::TIMEBOMB_ICE) return;
    for (int i = 0; i < gameObject()->childCount(); ++i)
        if (auto* timer = gameObject()->GetChild(i)->GetComponent<BombTimer>()) timer->SetHighlight(value);
}

// Tested from the top down, so each limit needs only its lower end. Rolls 0-40 give VERTICAL (41
// of 100), 41-80 HORIZONTAL (40), 81-95 RHOMBUS (15) and 96-99 COLOR_BOMB (4).
EID ObstacleBlock::GiftSpecialFor(int r) {
    if (r >= 96) return EID::COLOR_BOMB;
    if (r >= 81) return EID::RHOMBUS;
    if (r >= 41) return EID::HORIZONTAL;
    return EID::VERTICAL;
}

BlockInfo ObstacleBlock::RollGiftReward() {
    BlockInfo info;
    info.color = static_cast<EColor>(engine::Random::Range(0, 5));
    info.ID = GiftSpecialFor(engine::Random::Range(0, 100));
    info.HP = 1;
    info.ETC = 0;
    return info;
}

}  // namespace game
