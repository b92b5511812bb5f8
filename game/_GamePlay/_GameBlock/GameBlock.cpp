/*
 * Carries a board piece from set-up through falls, swaps, hits and special effects to its return
 * to the pool. FallTo, SetStartTile and the tunnel routine queue waypoints in destination, which
 * Fall uses up in fixed updates, while tweens carry swaps, shuffles and servant flights. Attacked
 * lowers the hit points and marks the cell, and that mark turns later pops and blasts away. Init
 * opens a life and Clear ends it: Clear stops routines and tweens, resets the shared flags and
 * raises generation_, so a Ref from the earlier life reads null when the object is used again.
 */
#include "_GamePlay/_GameBlock/GameBlock.h"

#include <algorithm>

#include <cmath>

#include "_GamePlay/BoardDataSource.h"
#include "_GamePlay/BoardSound.h"
#include "_GamePlay/DummyObject.h"
#include "_GamePlay/GameTile.h"
#include "_GamePlay/ItemInfo.h"
#include "_GamePlay/RainbowLineController.h"
#include "_GamePlay/_GameBlock/BombTimer.h"
#include "_GamePlay/_GameBlock/ShapeAnalysis.h"
#include "_GamePlay/_Manager/AnimationManager.h"
#include "_GamePlay/_Manager/BlockManager.h"
#include "_GamePlay/StageManager.h"
#include "_GamePlay/TurnLoopSeam.h"
#include "_GamePlay/_Manager/ParticleManager.h"
#include "_GamePlay/_Manager/TileManager.h"
#include "_Module/DynamicObjectPool.h"
#include "_Module/TextOutline.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Sequence.h"
#include "engine/Time.h"
#include "engine/Tweens.h"

namespace game {

namespace {
// Children that belong to the piece's look: the time-bomb counter and the bomb decoration.
template <class T>
T* ChildOf(const engine::GameObject* obj) {
    // The search starts at the direct children, so a T on obj itself is not found. The first child
    // with a match wins, and null means that none has one.
    for (int i = 0; i < obj->childCount(); ++i)
        if (auto* c = obj->GetChild(i)->GetComponentInChildren<T>(true)) return c;
    return nullptr;
}

// The object is destroyed when there is no pool or the pool does not take it. Either way the
// caller has given it up and must not use it afterwards.
void HandBackForDestroy(engine::GameObject* obj) {
    DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
    if (!pool || !pool->PoolObject(obj, false)) engine::GameObject::Destroy(obj);
}

// A pooled effect may still have the pose of its last use, so it is put back to the parent's
// origin without rotation. Null comes back when there is no pool or the pool gives nothing, and
// callers must test for it.
engine::GameObject* NewEffect(const char* name, engine::GameObject* parent) {
    DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
    engine::GameObject* obj = pool ? pool->GetObjectForType(name, false) : nullptr;
    if (!obj) return nullptr;
    obj->SetParent(parent, false);
    obj->SetLocalPosition({0, 0, 0});
    obj->SetLocalRotationZ(0);
    return obj;
}

// What a lightning run holds until it ends, however it ends (done, or stopped with its bomb):
// the effect objects go and RainbowCount comes down exactly once.
struct LightningRun {
    engine::Handle<GameBlock> bomb;
    // Once this is set, the destructor leaves the bomb's RainbowLightningCount alone, because the
    // object may by then serve as a new piece.
    bool finished = false;  // the bomb has been removed by the run itself
    engine::Handle<engine::GameObject> anim;
    std::vector<engine::Handle<engine::GameObject>> lines;

    void DropLines() {
        for (auto& h : lines)
            if (engine::GameObject* g = h.get()) HandBackForDestroy(g);
        lines.clear();
    }
    ~LightningRun() {
        DropLines();
        if (engine::GameObject* g = anim.get()) HandBackForDestroy(g);
        // A run stopped early (its bomb cleared by someone else) leaves no lines to wait for.
        if (GameBlock* b = bomb.get(); b && !finished) b->RainbowLightningCount = 0;
        AnimationManager::Lower(AnimationManager::RainbowCount);
    }
};

engine::Vec2 CellSize() {
    const TileManager* board = TileManager::GetInstance();
    return board ? board->TileSize() : engine::Vec2{0.8f, 0.8f};
}

// A callback in the tweening library's next update, gone with the object.
void NextTweenUpdate(engine::GameObject* obj, std::function<void()> fn) {
    // SetTarget ties the callback to obj, so the KillAll in Clear drops it. That is why fn may
    // capture the block itself: it does not run for a later life of the object.
    engine::Tweens::NewSequence().AppendCallback(std::move(fn)).SetTarget(obj);
}
}  // namespace

// A handle alone would still find an object that was pooled and taken out again. The saved
// generation tells the lives apart: a Ref taken at generation 3 reads null after Clear has raised
// the block to 4.
GameBlock::Ref::Ref(GameBlock* b) : block(b), generation(b ? b->generation_ : 0) {}

GameBlock* GameBlock::Ref::get() const {
    GameBlock* b = block.get();
    return b && b->generation_ == generation ? b : nullptr;
}

GameTile* GameBlock::Tile() const { return tile.get(); }

// Each live cell that holds the block is stamped, since a block can stand in more than one stack.
// A falling block also gets its fixed update back, which FixedUpdate pauses at rest.
void GameBlock::OnCountedFieldChanged() {
    for (const auto& h : holders_)
        if (GameTile* cell = h.get()) cell->StampChange();
    if (isDropMoving) ResumeFixedUpdate();
}

// Entries are not merged: a cell that joins twice needs two LeaveStack calls, and StandsOnlyIn is
// false until one of them is gone.
void GameBlock::JoinStack(GameTile* cell) {
    // A cell destroyed while holding the block reads null here; it holds nothing any more.
    std::erase_if(holders_, [](const auto& h) { return !h.get(); });
    holders_.emplace_back(cell);
}

void GameBlock::LeaveStack(GameTile* cell) {
    const auto it = std::find_if(holders_.begin(), holders_.end(), [cell](const auto& h) { return h.get() == cell; });
    if (it != holders_.end()) holders_.erase(it);
}

bool GameBlock::StandsOnlyIn(const GameTile* cell) const { return holders_.size() == 1 && holders_.front().get() == cell; }

// The cells still holding a destroyed block see only a handle that reads null.
void GameBlock::OnDestroy() { BoardRevision::BumpDestroyed(); }

GameBlock::~GameBlock() { BoardRevision::BumpDestroyed(); }

// Setting pooled_ to false lets the next Clear hand the object back again. Components are looked
// up only while unset, so a renderer assigned by a subclass survives later calls. Move and pop
// values go to their defaults here and get their real ones in SetProperty.
void GameBlock::Init() {
    pooled_ = false;
    if (!blockRenderer) blockRenderer = gameObject()->GetComponent<engine::SpriteRenderer>();
    if (!collider) collider = gameObject()->GetComponent<engine::Collider2D>();
    if (!animator) animator = gameObject()->GetComponent<engine::Animator>();
    property.moveProperty = {};
    property.popProperty = {};
    BoardRevision::Bump();
    OnCountedFieldChanged();
}

void GameBlock::Setting(EColor color_, EID id_, int hp_, int etc_) {
    // A colour bomb is stored without a colour whatever the caller passes, so its picture, score
    // text and side pops are all asked for with NONE.
    color = id_ == EID::COLOR_BOMB ? EColor::NONE : color_;
    id = id_;
    etc = etc_;
    if (BombTimer* timer = ChildOf<BombTimer>(gameObject())) timer->SetTurn(etc_);
    if (DummyObject* dummy = ChildOf<DummyObject>(gameObject())) dummy->Clear();
    // A mark cleared here is a change the match search reads even on a piece outside the
    // registry, whose marks its kept answer does not compare.
    if (IsMatchMark) SearchRevision::Bump();
    IsMatchMark = IsDropped = isRainbowActive = IsCombine = false;
    hp = hp_;
    if (auto* r = blockRenderer.get()) r->color = engine::Color{1, 1, 1, 1};
}

// A record supplies depth, moves and pops, and the collider stays on only at NORMAL or TOP depth.
// Null stands for an ordinary piece: NORMAL depth, free to move, with the four pop kinds below
// switched on and the collider enabled.
void GameBlock::SetProperty(const BlockProperty* record) {
    BoardRevision::Bump();
    OnCountedFieldChanged();
    if (record) {
        property.depth = record->depth;
        property.moveProperty = record->moveProperty;
        property.popProperty = record->popProperty;
        SetColliderEnable(record->depth == EDepth::NORMAL || record->depth == EDepth::TOP);
        return;
    }
    property.depth = EDepth::NORMAL;
    property.moveProperty = {true, true, true, true};
    property.popProperty = {};
    property.popProperty.ColorPop = property.popProperty.BombPop = true;
    property.popProperty.Break = property.popProperty.AnotherPop = true;
    SetColliderEnable(true);
}

void GameBlock::SetTile(GameTile* cell) {
    // Null is ignored and the block keeps its cell. Code that really wants to detach it, such as
    // Clear, resets tile directly.
    if (cell) tile = cell;
}

void GameBlock::ApplySprite() {
    const BlockManager* manager = BlockManager::GetInstance();
    engine::SpriteRenderer* r = blockRenderer.get();
    if (!r) return;
    // Tablets and big blocks get a null sprite here, which also wipes a picture left from an
    // earlier use. The sorting order is the depth's number, the same base to which SetHighlight
    // adds 1000.
    const bool ownPicture = !(id == EID::TABLET || (manager && manager->IsBigBlock(id)));
    r->sprite = ownPicture && manager ? manager->GetBlockSprite(id, color, hp) : nullptr;
    r->sortingOrder = static_cast<int>(property.depth);
}

// The base pop pays 50 points and touches neither hp nor the stack. A cell already marked by
// Attacked returns before the score, so a piece hit earlier in the turn is not paid here as well.
// Only a NORMAL-depth block passes its colour on as a side pop.
void GameBlock::Pop(bool isShowParticle) {
    GameTile* cell = Tile();
    if (cell && cell->IsDamagedThisTurn) return;
    if (StageManager* stage = StageManager::GetInstance()) {
        stage->PreScore += 50;
        stage->SetScoreUI();
        if (cell) stage->ShowScoreText(50, cell->Matrix(), color, 0.7f);
    }
    if (cell && property.depth == EDepth::NORMAL) cell->RegisterSidePop(color);
}

void GameBlock::Attacked(int damage, bool isShowParticle) {
    GameTile* cell = Tile();
    // The mark covers the whole cell: Pop, and BombPop for pieces that are not at FLOOR depth,
    // return early while it is set. GOLD and TABLET_FLOOR leave it unset, so hitting them does not
    // use up the cell's hit. Damage stops at zero: 3 damage on 1 hit point leaves 0, not -2.
    if (cell && id != EID::GOLD && id != EID::TABLET_FLOOR) cell->IsDamagedThisTurn = true;
    hp = std::max(0, hp - damage);
}

void GameBlock::BombPop() {
    // A block chosen as master is spared, because ItemCreatePop deals with it. IsBombed limits a
    // block to one blast hit while it is set. FLOOR pieces skip the cell's mark, so a blast can
    // still reach them under a piece damaged earlier.
    if (isMasterBlock || IsBombed) return;
    GameTile* cell = Tile();
    if (cell && cell->IsDamagedThisTurn && property.depth != EDepth::FLOOR) return;
    IsBombed = true;
    Attacked(1, true);
}

void GameBlock::JamPop() {
    if (GameTile* cell = Tile()) cell->RegisterJamPop();
}

bool GameBlock::Drop(GameTile* target) {
    IsDropped = false;
    return true;
}

void GameBlock::FallTo(GameTile* target) {
    // SetTile moves the block's cell to the target in one write (the target is never null).
    SetTile(target);
    // The block belongs to the target at once, while its picture still travels through the queued
    // positions. The start speed is given only from rest, so a second FallTo during a fall adds a
    // waypoint without slowing the block.
    destination.push_back(target->GetPosition());
    if (!isDropMoving) {
        isDropMoving = true;
        speed = AnimationManager::Tunables().dropStartSpeed;
    }
}

bool GameBlock::Move(GameTile* target) {
    IsDropped = false;
    return true;
}

// This must come before Clear, which sets id to NONE and so would lose what the mission has to
// count. It reports the piece only and does not take it out of its cell.
void GameBlock::Remove() {
    if (StageManager* stage = StageManager::GetInstance()) stage->CollectMission(id, color, gameObject(), 0);
}

void GameBlock::Clear() {
    // Handed back already: a second hand-back would put the object in the pool twice.
    if (pooled_) return;
    pooled_ = true;
    ++generation_;
    StopCoroutine(moveRoutine_);
    moveRoutine_ = 0;
    // A pooled block must not come back half-way through a swap, glide or tunnel passage.
    engine::Tweens::KillAll(gameObject());
    StopCoroutine(tunnelRoutine_);
    tunnelRoutine_ = 0;
    isTunnel = false;
    IsBombed = isMoving = IsMatchMark = isMasterBlock = isRainbowActive = isDropMoving = IsCombine = false;
    directionMatchCounts.clear();
    serventBlocks.clear();
    destination.clear();
    id = EID::NONE;
    tile.reset();
    myMasterBlock.reset();
    if (BombTimer* timer = ChildOf<BombTimer>(gameObject())) {
        timer->Clear();
        HandBackForDestroy(timer->gameObject());
    }
    if (DummyObject* dummy = ChildOf<DummyObject>(gameObject())) HandBackForDestroy(dummy->gameObject());
    // The block leaves the manager's list before it goes to the pool, so the list does not keep an
    // idle object as a piece in play. By now id and tile are reset, so nothing after this point
    // may depend on them.
    if (BlockManager* manager = BlockManager::GetInstance()) manager->RemoveBlockFromList(this);
    DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
    // A template that is always taken new is never taken from its idle list: destroy its
    // objects instead of parking them there for ever.
    const bool park = !BlockManager::IsTakenNew(gameObject()->name());
    // Without a pool to take it back the block must at least leave the board's sight.
    if (!pool || !pool->PoolObject(gameObject(), park)) gameObject()->SetActive(false);
}

void GameBlock::SetHighlight(bool value) {
    if (auto* r = blockRenderer.get()) {
        // A piece with depth value 400 draws at 1400 while highlighted and at 400 again
        // afterwards. Without the mask interaction it is not cut off at the mask's edge.
        r->sortingOrder = static_cast<int>(property.depth) + (value ? 1000 : 0);
        r->maskInteraction = value ? engine::SpriteMaskInteraction::None
                                   : engine::SpriteMaskInteraction::VisibleInsideMask;
    }
    gameObject()->SetLayer(value ? 5 : 0);
    if (id == EID::RHOMBUS || id == EID::COLOR_BOMB)
        if (DummyObject* dummy = ChildOf<DummyObject>(gameObject())) dummy->SetHighlight(value);
}

void GameBlock::SetPosition(GameTile* cell) {
    GameTile* at = cell ? cell : Tile();
    if (at) gameObject()->SetLocalPosition(at->GetPosition());
}

void GameBlock::SetTilePosition() {
    if (GameTile* cell = Tile()) SetPosition(cell);
}

bool GameBlock::IsDropAble() const { return property.moveProperty.Drop && Tile(); }

// Walks down the drop path in pairs, current and the cell after it, and is true at the first pair
// where one lets go and the other accepts. A full cell does not end the walk, since it may move on
// itself; a cell that cannot hand on does. With the block in A, B and C full and D open, A-B and
// B-C fail and C-D gives true.
bool GameBlock::IsDropAbleMaybe() const {
    if (!IsDropAble()) return false;
    const TileManager* board = TileManager::GetInstance();
    if (!board) return false;
    GameTile* current = Tile();
    GameTile* next = board->GetNextTileOrNull(current);
    // A drop path visits each cell once, so it is never longer than the board.
    for (size_t steps = 0; next && steps <= board->TileCount(); ++steps) {
        const bool handsOn = current->IsDropAble(current->DropDirection());
        if (handsOn && next->IsDroppedAble()) return true;
        if (!handsOn) return false;
        current = board->GetNextTileOrNull(current);
        next = board->GetNextTileOrNull(next);
        if (!current) return false;
    }
    return false;
}

// The three setters below ask here first, so a missing animator, controller or parameter makes
// them do nothing. Callers can therefore fire a trigger such as "Item" on any piece without
// testing for it.
bool GameBlock::HasAnimParameter(const std::string& name) const {
    const engine::Animator* a = animator.get();
    return a && a->controller() && a->controller()->FindParameter(name) >= 0;
}

void GameBlock::SetAnimTrigger(const std::string& name) {
    if (HasAnimParameter(name)) animator->SetTrigger(name);
}

void GameBlock::SetAnimBool(const std::string& name, bool value) {
    if (HasAnimParameter(name)) animator->SetBool(name, value);
}

void GameBlock::SetAnimInteger(const std::string& name, int value) {
    if (HasAnimParameter(name)) animator->SetInteger(name, value);
}

void GameBlock::SetColliderEnable(bool value) {
    if (auto* c = collider.get()) c->SetEnabled(value);
}

// ---------------------------------------------------------------- movement

void GameBlock::FixedUpdate() {
    // Fall goes first because it can end the fall and empty the queue, and the pause is then taken
    // in the same step.
    Fall();
    // At rest with no waypoint the step has nothing to do until one of the two comes back.
    if (!isDropMoving && destination.empty()) PauseFixedUpdate();
}

void GameBlock::Fall() {
    if (!isDropMoving) {  // at rest: nothing to look up
        destination.clear();
        return;
    }
    // isMoving is set while a shuffle or servant flight tweens the block. The waypoints wait until
    // it clears, otherwise both movers would write the position.
    if (!destination.empty() && !isMoving) {
        const AnimationManager& tune = AnimationManager::Tunables();
        const float dt = engine::Time::deltaTime();
        // Speed grows by dropAcc per second up to dropMaxSpeed. With speed 2, dropAcc 10 and a
        // step of 0.02 it becomes 2.2, and the block may travel 0.044 in this step.
        speed = std::min(speed + tune.dropAcc * dt, tune.dropMaxSpeed);
        engine::GameObject* obj = gameObject();
        engine::Vec3 at = obj->localPosition();
        const engine::Vec3 to = destination.front();
        const float dx = to.x - at.x, dy = to.y - at.y;
        const float planar = std::sqrt(dx * dx + dy * dy);
        const float reach = speed * dt;
        // A waypoint within reach is taken exactly, so the block does not overshoot. This branch
        // also catches a distance of 0, which would otherwise be the divisor below.
        if (planar <= reach) {
            at.x = to.x;
            at.y = to.y;
        } else {
            at.x += dx / planar * reach;
            at.y += dy / planar * reach;
        }
        at.z = 0;
        const engine::Vec3 left = to - at;
        // The distance is left squared, so movingRange is a squared value too: 0.01 would mean
        // within 0.1 units. At most one waypoint is used up in a step.
        if (left.x * left.x + left.y * left.y + left.z * left.z < tune.movingRange) {
            at = to;
            destination.erase(destination.begin());
        }
        obj->SetLocalPosition(at);
    }
    // With nothing left below, the fall ends; otherwise the block keeps its speed for the next cell.
    if (destination.empty() && !IsDropAbleMaybe()) {
        BoardSound::Play("BlockDrop");
        isDropMoving = false;
        speed = 0;
    }
    if (!isDropMoving) destination.clear();
}

void GameBlock::SetStartTile(GameTile* cell) {
    if (!cell) return;
    SetTile(cell);
    isMoving = false;
    const engine::Vec2 size = CellSize();
    engine::Vec3 at = cell->GetPosition();
    // The piece starts 0.8 of a cell back against the drop direction and then slides in. For DOWN
    // and a cell height of 0.8 that is 0.64 above the centre; with no direction it starts on the
    // cell itself.
    switch (cell->DropDirection()) {
        case EDirection::UP: at.y -= size.y * 0.8f; break;
        case EDirection::LEFT: at.x += size.x * 0.8f; break;
        case EDirection::RIGHT: at.x -= size.x * 0.8f; break;
        case EDirection::DOWN: at.y += size.y * 0.8f; break;
        default: break;
    }
    gameObject()->SetLocalPosition(at);
    destination.push_back(cell->GetPosition());
    if (!isDropMoving) {
        isDropMoving = true;
        speed = AnimationManager::Tunables().dropStartSpeed;
    }
}

// Refuses a null target, a target that already has a normal block, and a call without a start
// direction while waypoints are still queued. True means that the passage has begun; the routine
// then changes the cell and places the block.
bool GameBlock::EnterTunnel(GameTile* target, EDirection startDirection, EDirection endDirection) {
    IsDropped = false;
    if (!target || target->NormalBlock()) return false;
    if (startDirection == EDirection::NONE && !destination.empty()) return false;
    isMoving = false;
    isTunnel = true;
    tunnelRoutine_ = StartCoroutine(TunnelRoutine(target, endDirection));
    if (tunnelRoutine_ == 0) {
        // An inactive block cannot run its passage and stays where it is.
        isTunnel = false;
        return false;
    }
    return true;
}

engine::Routine GameBlock::TunnelRoutine(engine::Handle<GameTile> target, EDirection endDirection) {
    GameTile* to = target.get();
    engine::Vec3 entry = to->GetPosition();
    const EDirection end = endDirection == EDirection::NONE ? to->DropDirection() : endDirection;
    // The entrance is kept because tile moves to the target now, while the block leaves the
    // entrance's stack only at the end of the routine. Until then the old cell still holds it.
    const engine::Handle<GameTile> entrance = tile;
    tile.reset();
    SetTile(to);
    const engine::Vec2 size = CellSize();
    // The exit position is half a cell before the target's centre, against the direction of
    // travel: for DOWN and a height of 0.8 it is 0.4 above. The centre itself is queued below, so
    // Fall covers the last half cell.
    switch (end) {
        case EDirection::UP: entry.y -= 0.5f * size.y; break;
        case EDirection::LEFT: entry.x += 0.5f * size.x; break;
        case EDirection::RIGHT: entry.x -= 0.5f * size.x; break;
        case EDirection::DOWN: entry.y += 0.5f * size.y; break;
        default: break;
    }
    if (!isDropMoving) {
        isDropMoving = true;
        speed = AnimationManager::Tunables().dropStartSpeed;
    }
    destination.push_back(to->GetPosition());
    NextTweenUpdate(gameObject(), [this] { isTunnel = false; });
    co_await engine::WaitWhile([this] { return isTunnel; });
    // A block that has already arrived (a long frame) stays on its cell.
    if (!destination.empty()) gameObject()->SetLocalPosition(entry);
    co_await engine::WaitForSeconds(0.02f);
    NextTweenUpdate(gameObject(), [this] { isMoving = false; });
    if (GameTile* from = entrance.get()) from->RemoveBlock(this);
    tunnelRoutine_ = 0;
}

// Dropped while a stage animation is on. SwapMove has no such test, so a caller that uses it
// directly gets the move in any case.
void GameBlock::Swap(GameTile* cell) {
    if (StageManager::isAnimOn) return;
    SwapMove(cell);
}

void GameBlock::SwapMove(GameTile* cell) {
    if (!cell) return;
    // Paired with EndBlockSwap in the sequence below. The block takes its new cell in the callback
    // before that one, so the swap is reported as over only after the cell has changed.
    if (BlockManager* manager = BlockManager::GetInstance()) manager->StartBlockSwap();
    DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
    const engine::Handle<engine::GameObject> particle(pool ? pool->GetObjectForType("Particle_JewelMove", true) : nullptr);
    if (engine::GameObject* p = particle.get()) {
        p->SetParent(gameObject(), false);
        p->SetLocalPosition({0, 0, 0});
    }
    // Held as a handle because the cell could be destroyed during the tween; the block then keeps
    // its old cell.
    const engine::Handle<GameTile> to(cell);
    engine::Tweens::NewSequence()
        .Append(engine::Tweens::MoveLocal(gameObject(), cell->GetPosition(), AnimationManager::Tunables().swapSpeed))
        .AppendCallback([this, to] {
            if (GameTile* c = to.get()) SetTile(c);
        })
        .AppendCallback([] {
            if (BlockManager* manager = BlockManager::GetInstance()) manager->EndBlockSwap();
        })
        .AppendCallback([particle] {
            // Off the block before it goes back: an idle particle left under the block would
            // be destroyed with it (a relic taken out at its exit, a block that is not pooled).
            DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
            if (engine::GameObject* p = particle.get(); p && pool) {
                p->SetParent(pool->ParentOf(p->name()), false);
                pool->PoolObject(p, true);
            }
        })
        .SetTarget(gameObject());
}

// Only the picture moves; tile is not changed here. isMoving keeps Fall from using waypoints
// during the 0.22 seconds, and Clear resets it if the tween is killed before it completes.
void GameBlock::MoveShuffle(GameTile* cell) {
    if (!cell) return;
    isMoving = true;
    engine::Tweens::MoveLocal(gameObject(), cell->GetPosition(), 0.22f)
        .SetEase(engine::Ease::Linear)
        .OnComplete([this] { isMoving = false; });
}

// ---------------------------------------------------------------- pointer input

void GameBlock::OnPointerDown() {
    if (const StageManager* stage = StageManager::GetInstance(); stage && stage->SelectItem != EUseItem::NONE) return;
    dragStartPosition = engine::Input::mousePosition();
    isMouseDown = true;
}

void GameBlock::OnPointerDrag() {
    StageManager* stage = StageManager::GetInstance();
    // Cleared ahead of the tests below, so a drag counts as a touch for the tutorial even when no
    // swap can follow.
    if (stage && stage->IsTutorialActive()) stage->TutorialConditionClear(ETutorialCondition::TOUCH);
    const BlockManager* manager = BlockManager::GetInstance();
    if (!stage || !manager || TurnLoopSeam::GetStateName() != "WAITUSERINPUT") return;
    if (stage->isTurnDuring || !manager->SwapOkay() || stage->SelectItem != EUseItem::NONE) return;
    GameTile* cell = Tile();
    if (manager->swapCount != 0 || !isMouseDown || !cell || !cell->IsSwapAble(EDirection::NONE)) return;
    dragEndPosition = engine::Input::mousePosition();
    const float dx = dragEndPosition.x - dragStartPosition.x;
    const float dy = dragEndPosition.y - dragStartPosition.y;
    const float range = manager->dragRange;
    // Sideways first: a diagonal drag swaps across. Screen y grows upward, rows downward.
    EDirection direction = EDirection::NONE;
    // The first match wins, not the longer side: with a range of 30, a drag of 40 across and 50 up
    // gives RIGHT. A drag of exactly 30 is still too short.
    if (dx > range) direction = EDirection::RIGHT;
    else if (dx < -range) direction = EDirection::LEFT;
    else if (dy > range) direction = EDirection::UP;
    else if (dy < -range) direction = EDirection::DOWN;
    // Toward a barricade the drag stays armed and a later frame may choose again.
    if (direction == EDirection::NONE || !cell->IsSwapAble(direction)) return;
    // The press is used up before the swap, so later drag calls of the same press stop at the
    // isMouseDown test and one press gives at most one swap.
    isMouseDown = false;
    cell->Swap(direction);
}

void GameBlock::OnPointerUp() {
    GameTile* cell = Tile();
    TileManager* board = TileManager::GetInstance();
    if (!cell || !board || !board->IsPreViewTile(cell)) return;
    if (property.depth == EDepth::NORMAL || property.depth == EDepth::TOP) board->ClickBlock(this);
}

// ---------------------------------------------------------------- special creation

std::vector<ItemBlockList> GameBlock::ItemCreateCheck(const std::vector<GameBlock*>& PopList) {
    return ShapeAnalysis(PopList).Run();
}

// masterID remembers the special to be made; an item outside the list leaves it unchanged. The
// master flag also keeps blasts off the block in BombPop. A block without a cell is flagged but
// not queued with the manager.
void GameBlock::SetMasterBlock(EItem item) {
    switch (item) {
        case EItem::HORIZONTAL_BOMB: masterID = EID::HORIZONTAL; break;
        case EItem::VERTICAL_BOMB: masterID = EID::VERTICAL; break;
        case EItem::RHOMBUS_BOMB: masterID = EID::RHOMBUS; break;
        case EItem::X_BOMB: masterID = EID::X; break;
        case EItem::COLOR_BOMB: masterID = EID::COLOR_BOMB; break;
        case EItem::FISH: masterID = EID::FISH; break;
        default: break;
    }
    isMasterBlock = true;
    if (Tile())
        if (BlockManager* manager = BlockManager::GetInstance()) manager->AddCreateItem(ItemInfo(this));
}

// There are three outcomes. The master fires if it is already a special, reports itself and stays
// on its cell. A servant that is a special or sits under a jail causes a pop on the spot. A plain
// servant flies to the master and is popped on arrival through EndServentMoving.
void GameBlock::ItemCreatePop(GameBlock* masterBlock) {
    GameTile* cell = Tile();
    if (isMasterBlock) {
        // A countdown has no place on the new special.
        if (BombTimer* timer = ChildOf<BombTimer>(gameObject())) {
            if (auto* outline = timer->gameObject()->GetComponent<TextOutline>()) outline->Dead();
            HandBackForDestroy(timer->gameObject());
        }
        // A special chosen as master fires before it turns into the new one.
        if (id != EID::NORMAL && cell) cell->RegisterBombPop(this);
        if (StageManager* stage = StageManager::GetInstance()) stage->CollectMission(id, color, gameObject(), 0);
        if (cell) {
            cell->RegisterFloorPop();
            cell->RegisterSidePop(color);
        }
        return;
    }
    if (id != EID::NORMAL) {
        Pop(true);
        return;
    }
    // The jail on top takes the pop in place of the piece, which neither flies nor joins the
    // master's list.
    if (GameBlock* top = cell ? cell->GetTopBlockOrNull() : nullptr; top && top->id == EID::JAIL) {
        top->Pop(true);
        return;
    }
    GameTile* target = masterBlock ? masterBlock->Tile() : nullptr;
    if (!target) return;  // no master on the board to fly to
    DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
    const engine::Handle<engine::GameObject> trail(pool ? pool->GetObjectForType("Particle_JewelMove", false) : nullptr);
    if (engine::GameObject* t = trail.get()) {
        t->SetParent(gameObject(), false);
        t->SetLocalPosition({0, 0, 0});
    }
    myMasterBlock = masterBlock;
    // The master must know the servant before it lands, because EndServentMoving ignores a block
    // that is not in the list and would leave it unpopped.
    masterBlock->AddServentBlock(this);
    isMoving = true;
    // The servant keeps its cell while it flies; its pop on arrival takes it out. That pop
    // hands the block back to the pool, which ends this sequence, so the arrival does the
    // trail too.
    engine::Tweens::NewSequence()
        .Append(engine::Tweens::MoveLocal(gameObject(), target->GetPosition(), kServentFlightSeconds)
                    .SetEase(engine::Ease::Linear))
        .AppendCallback([this, trail] {
            OnEndServentMoving();
            if (engine::GameObject* t = trail.get()) HandBackForDestroy(t);
        })
        .OnComplete([this] { isMoving = false; })
        .SetTarget(gameObject());
}

// Duplicates are refused because an arrival erases one entry only. A servant listed twice would
// leave one behind, and the list would not run empty to start the "Item" animation.
void GameBlock::AddServentBlock(GameBlock* block) {
    if (!block) return;
    for (const auto& h : serventBlocks)
        if (h.get() == block) return;
    serventBlocks.emplace_back(block);
}

void GameBlock::OnEndServentMoving() {
    if (GameBlock* master = myMasterBlock.get()) master->EndServentMoving(this);
}

void GameBlock::EndServentMoving(GameBlock* serventBlock) {
    auto it = std::find_if(serventBlocks.begin(), serventBlocks.end(),
                           [serventBlock](const auto& h) { return serventBlock && h.get() == serventBlock; });
    if (it == serventBlocks.end()) return;
    serventBlock->Pop(false);
    // The pop may have cleared this block too (its list is then empty): look again.
    it = std::find_if(serventBlocks.begin(), serventBlocks.end(),
                      [serventBlock](const auto& h) { return h.get() == serventBlock; });
    if (it != serventBlocks.end()) serventBlocks.erase(it);
    // With three servants the first two arrivals leave 2 and 1 entries and stop here; the third
    // empties the list and plays the sound and "Item" once.
    if (!serventBlocks.empty()) return;
    BoardSound::Play("BlockCreateItem");
    SetAnimTrigger("Item");
}

// ---------------------------------------------------------------- colour-bomb lightning

void GameBlock::StartRainbow(const std::vector<GameBlock*>& blocks, EID targetID, bool isJam) {
    if (isRainbowActive) return;
    isRainbowActive = true;
    property.popProperty.Break = false;
    OnCountedFieldChanged();
    // Raised before the routine starts and lowered by LightningRun when the run ends. If the
    // routine does not start there is no run to do it, so the count is lowered right here.
    ++AnimationManager::RainbowCount;
    // Refs rather than plain pointers, since the run takes several waits and a target may be
    // cleared and used again as another piece meanwhile.
    std::vector<Ref> held(blocks.begin(), blocks.end());
    if (StartCoroutine(RainbowCoroutine(std::move(held), targetID, isJam)) == 0)
        AnimationManager::Lower(AnimationManager::RainbowCount);
}

engine::Routine GameBlock::RainbowCoroutine(std::vector<Ref> blocks, EID targetID, bool isJam) {
    LightningRun run;
    run.bomb = this;
    run.anim = NewEffect("RainbowAnim", gameObject());
    if (DummyObject* dummy = ChildOf<DummyObject>(gameObject())) dummy->Clear();

    // Lines start one after another, kLightningInterval apart. A target that has been cleared or
    // has no cell is skipped without a wait, so gaps in the list do not slow the run.
    for (const Ref& held : blocks) {
        GameBlock* target = held.get();
        if (!target || !target->Tile()) continue;
        if (engine::GameObject* obj = NewEffect("RainbowLineRenderers", gameObject())) {
            run.lines.emplace_back(obj);
            if (auto* line = obj->GetComponent<RainbowLineController>()) {
                // Counted before the line is set up. SetEndLightning does not go below 0, so an
                // end reported ahead of this would be lost and the wait below would hang.
                ++RainbowLightningCount;
                line->Init(this, targetID);
                line->SetTarget(target->gameObject(), target);
            }
        }
        co_await engine::WaitForSeconds(kLightningInterval);
    }
    co_await engine::WaitUntil([this] { return RainbowLightningCount <= 0; });
    co_await engine::WaitForSeconds(kLightningEndDelay);

    if (ParticleManager* particles = ParticleManager::GetInstance())
        particles->ShowParticle(EID::COLOR_BOMB, EColor::NONE, 0, gameObject()->position());
    run.DropLines();
    // The order matters: RegisterFloorPop and RemoveBlock need the cell and Remove needs id, and
    // Clear resets both, so it comes last.
    if (GameTile* cell = Tile()) {
        cell->RegisterFloorPop();
        cell->RemoveBlock(this);
    }
    run.finished = true;
    Remove();
    Clear();
    // From here this block is back in the pool: only the run's own state is used.
    for (const Ref& held : blocks) {
        // Looked up afresh for each target, because an earlier pop in this loop may have cleared a
        // later one. JamPop goes before Pop since it needs the target's cell, which a pop can take
        // away.
        GameBlock* target = held.get();
        if (!target || !target->Tile()) continue;
        if (isJam) target->JamPop();
        target->Pop(true);
    }
}

void GameBlock::SetEndLightning() {
    if (RainbowLightningCount > 0) --RainbowLightningCount;
}

// Only plain pieces change, so a target that is already a special keeps its kind. For a line bomb
// the direction is drawn again for each piece, so a vertical one can also produce horizontal ones.
// The picture depends on id and is applied again after the change.
void GameBlock::SetIDWhenActiveRainbow(EID objectID) {
    if (id != EID::NORMAL) return;
    if (objectID == EID::HORIZONTAL || objectID == EID::VERTICAL)
        objectID = engine::Random::Range(0, 2) == 0 ? EID::HORIZONTAL : EID::VERTICAL;
    id = objectID;
    ApplySprite();
}

}  // namespace game
