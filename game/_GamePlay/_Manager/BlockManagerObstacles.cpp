// The block manager's board services between turns: the obstacle and rainbow-box routines,
// relic cool-downs, gifts, invisible boxes, the change-block missiles and the clear-bomb steps.

#include "_GamePlay/_Manager/BlockManager.h"

#include <algorithm>

#include "_GamePlay/BoardDataSource.h"
#include "_GamePlay/BombDecoration.h"
#include "_GamePlay/GameTile.h"
#include "_GamePlay/_GameBlock/BigObject.h"
#include "_GamePlay/_GameBlock/GameBlock.h"
#include "_GamePlay/StageManager.h"
#include "_GamePlay/_Manager/AnimationManager.h"
#include "_GamePlay/_Manager/ObstacleTurn.h"
#include "_GamePlay/_Manager/TileManager.h"
#include "_GamePlay/LogicStates/PopLogic.h"
#include "_GamePlay/_Manager/LogicManager.h"
#include "_Module/DynamicObjectPool.h"
#include "_Module/Moving.h"
#include "engine/GameObject.h"
#include "engine/Random.h"

namespace game {

// ---------------------------------------------------------------- obstacle state services

namespace {
// Marks the obstacle routine's end however it ends: done, or stopped with the board.
// A routine replaced by a newer one leaves the mark to the newer.
struct ObstacleEnd {
    engine::Handle<BlockManager> manager;
    std::uint32_t run;
    // Points into the manager itself, so it may be read only after the handle has shown that the
    // manager still exists.
    const std::uint32_t* current;
    ~ObstacleEnd() {
        if (BlockManager* m = manager.get(); m && run == *current) m->IsEndObstacleActive = true;
    }
};

// What the turn waits for after each board routine. A counter left below 0 by a stray release
// must not hold the turn for ever.
bool BoardAtRest() {
    // A manager that does not exist counts as at rest, so a board being taken down cannot keep the
    // wait open.
    const BlockManager* blocks = BlockManager::GetInstance();
    const TileManager* board = TileManager::GetInstance();
    return (!blocks || blocks->IsMovingEnd()) && (!board || board->IsRailEnd) && AnimationManager::FactionCount <= 0;
}
}  // namespace

void BlockManager::StartObstacleRoutine(engine::Routine routine) {
    // A routine still running hands over: its end mark comes first, then the new turn's.
    StopCoroutine(obstacleRoutine_);
    // Raising the number makes a routine that was replaced but not yet destroyed harmless: its
    // ObstacleEnd holds, say, 4 while the counter reads 5, so it leaves the flag alone.
    ++obstacleRun_;
    // Cleared before StartCoroutine, so that a routine that ends at once can still set the flag
    // back to true.
    IsEndObstacleActive = false;
    obstacleRoutine_ = StartCoroutine(std::move(routine));
    if (obstacleRoutine_ == 0) IsEndObstacleActive = true;  // an inactive manager runs nothing
}

void BlockManager::ActiveObstacle() { StartObstacleRoutine(ActiveObstacleCoroutine()); }

// Runs the turn in fixed stages: obstacles act, their animations end, rails move, then gears. The
// board is fetched again after each wait because it may have gone while the routine was suspended.
engine::Routine BlockManager::ActiveObstacleCoroutine() {
    // Lives in the routine's frame, so its destructor runs both when the body ends and when a
    // stopped routine is destroyed.
    ObstacleEnd end{engine::Handle<BlockManager>(this), obstacleRun_, &obstacleRun_};
    ObstacleTurn(*this, TileManager::GetInstance()).Act();
    co_await engine::WaitUntil([] { return AnimationManager::AnimCount <= 0; });
    if (TileManager* board = TileManager::GetInstance(); board && board->MovingRail())
        co_await engine::WaitForSeconds(0.05f);
    // Gears start only once blocks, rails and factions are still; the second wait keeps the turn
    // open until what the gears set moving has settled too.
    co_await engine::WaitUntil(BoardAtRest);
    if (TileManager* board = TileManager::GetInstance()) board->MovingGear();
    co_await engine::WaitUntil(BoardAtRest);
}

void BlockManager::ActiveRainbowBox() { StartObstacleRoutine(ActiveRainbowBoxCoroutine()); }

// Uses up one entry of rainbowBoxList per call, even when its object is already gone, so the
// caller has to come back while IsRainbowBoxBroken holds.
engine::Routine BlockManager::ActiveRainbowBoxCoroutine() {
    ObstacleEnd end{engine::Handle<BlockManager>(this), obstacleRun_, &obstacleRun_};
    if (!rainbowBoxList.empty()) {
        BigObject* box = rainbowBoxList.front().get();
        rainbowBoxList.erase(rainbowBoxList.begin());
        TileManager* board = TileManager::GetInstance();
        if (board && box) {
            // The blast needs a cell to start from, taken from the object's left-top block while
            // the object still stands; BigClear comes after it.
            if (GameBlock* leftTop = board->GetLeftTopBlockInBigObjOrNull(box))
                if (GameTile* cell = leftTop->Tile()) cell->RegisterCombinePop(ECombine::RAINBOW_RAINBOW, EColor::NONE);
            board->BigClear(box);
        }
    }
    co_await engine::WaitUntil([] { return AnimationManager::AnimCount <= 0; });
}

bool BlockManager::IsRainbowBoxBroken() const { return !rainbowBoxList.empty(); }

void BlockManager::RelicCountCheck() {
    if (RelicCoolTime1 > 0) {
        const int onBoard = static_cast<int>(GetBlocksToUseID(EID::DROP_RELIC1).size());
        int stillNeeded = 0;
        if (const StageManager* stage = StageManager::GetInstance())
            for (const auto& mission : stage->preMissions)
                if (mission && mission->ID == EID::DROP_RELIC1) stillNeeded = mission->count / 2;
        // The first relic's cool-down pauses while enough of them are on the board. A mission
        // count of 5 gives 5 / 2 = 2, so it runs with 0 or 1 present; a count of 1 gives 0, raised
        // to 1, so it runs only with none.
        if (onBoard < std::max(1, stillNeeded)) --RelicCoolTime1;
    }
    if (RelicCoolTime2 > 0 && GetBlocksToUseID(EID::DROP_RELIC2).empty()) --RelicCoolTime2;
}

void BlockManager::CreateGiftBlock() {
    // The record is moved out first, so a gift added while these are being made waits for the next
    // call instead of disturbing the loop.
    const auto gifts = std::move(giftList);
    giftList.clear();
    for (const auto& [handle, reward] : gifts) {
        GameTile* cell = handle.get();
        // Something that came into the cell meanwhile keeps it: a second piece on its layer
        // would push it off the board without leaving the registry.
        if (!cell || cell->NormalBlock()) continue;
        // The factory also enters the block in the registry, which is why the cell is checked
        // first: a block taken and then dropped would stay registered without a cell.
        GameBlock* block = GetGameBlockOrNull(reward.ID);
        if (!block) continue;
        block->Setting(reward.color, reward.ID, 1, 0);
        block->SetProperty(BoardDataSource::ObstacleData(reward.ID));
        block->ApplySprite();
        block->SetTile(cell);
        block->SetPosition(nullptr);
        BombDecoration::Attach(*block);
    }
}

void BlockManager::DestroyInvisibleBox() {
    const TileManager* board = TileManager::GetInstance();
    // Collected before anything pops, since popping changes the registry; each reference is then
    // read again before use.
    std::vector<GameBlock::Ref> boxes;
    for (GameBlock* b : GetBlocksToUseID(EID::INVISIBLE_BOX))
        if (b->Tile() && board && board->IsPreViewTile(b->Tile())) boxes.emplace_back(b);
    for (const auto& ref : boxes) {
        GameBlock* box = ref.get();
        if (!box) continue;
        // Kept from before the pop, because the box may no longer know its cell afterwards.
        GameTile* cell = box->Tile();
        box->Attacked(10, true);
        box->Pop(true);
        // Pop may already have taken it off; a piece goes back to the pool once.
        if (!(box = ref.get())) continue;
        if (cell) cell->RemoveBlock(box);
        box->Clear();
    }
}

}  // namespace game

// ---------------------------------------------------------------- stage-clear bonus

namespace game {

namespace {
// A block without a cell is outside; without a board, every cell counts as inside.
bool InWindow(const GameBlock* b) {
    const GameTile* cell = b ? b->Tile() : nullptr;
    const TileManager* board = TileManager::GetInstance();
    return cell && (!board || board->IsPreViewTile(cell));
}
// The colour bomb is left out because ClearBombStep fires it separately, before it gathers these.
bool IsFiredByBonus(EID id) {
    return id == EID::HORIZONTAL || id == EID::VERTICAL || id == EID::RHOMBUS || id == EID::X ||
           id == EID::FISH;
}
}  // namespace

// The target changes its kind at launch but its picture only on landing. As it is no longer
// NORMAL, a second missile launched meanwhile cannot choose it.
void BlockManager::CreateChangeBlockMissile(engine::GameObject* start) {
    StageManager* stage = StageManager::GetInstance();
    std::vector<GameBlock*> targets;
    for (GameBlock* b : LiveBlocks())
        if (b->id == EID::NORMAL && InWindow(b)) targets.push_back(b);
    if (targets.empty()) {
        if (stage) stage->AddScore(StageManager::kMissileScore);
        return;
    }
    DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
    engine::GameObject* missile = pool ? pool->GetObjectForType("RemainMoveParticle", true) : nullptr;
    Moving* moving = missile ? missile->GetComponent<Moving>() : nullptr;
    // Leaves before FireworkCount rises, since only the landing callback lowers it again; no block
    // changes and no points are given.
    if (!moving) return;
    ++FireworkCount;
    const int index = engine::Random::Range(0, static_cast<int>(targets.size()));
    GameBlock* target = targets[static_cast<size_t>(index)];
    // The parity of the drawn index picks the direction: index 3 gives VERTICAL, index 0
    // HORIZONTAL. A lone target always has index 0 and so becomes HORIZONTAL.
    target->Setting(target->color, index % 2 == 1 ? EID::VERTICAL : EID::HORIZONTAL, 1, 0);
    if (stage) stage->AddScore(StageManager::kMissileScore);
    // Block and missile may both disappear during the flight, so the callback holds handles, not
    // pointers.
    engine::Handle<GameBlock> targetHandle(target);
    engine::Handle<engine::GameObject> missileHandle(missile);
    moving->StartAnim(start, target->gameObject(), [targetHandle, missileHandle] {
        DynamicObjectPool* p = DynamicObjectPool::GetInstance();
        if (GameBlock* b = targetHandle.get()) {
            b->ApplySprite();
            if (p)
                if (engine::GameObject* burst = p->GetObjectForType("Particle_ChangeItem", true))
                    burst->SetPosition(b->gameObject()->position());
        }
        if (engine::GameObject* m = missileHandle.get()) {
            // A missile that the pool does not take back is destroyed, so it cannot stay in the
            // scene.
            if (!p || !p->PoolObject(m, false)) engine::GameObject::Destroy(m);
        }
        FireworkCount = std::max(0, FireworkCount - 1);
    }, 0.4f);
}

void BlockManager::ShowClearBomb() {
    ++clearBombCount;
    // The step number is passed by value, so a later call that raises clearBombCount does not
    // alter a routine already waiting.
    StartCoroutine(ClearBombStep(clearBombCount));
}

engine::Routine BlockManager::ClearBombStep(int step) {
    std::vector<engine::Handle<GameBlock>> bombs;
    for (GameBlock* b : LiveBlocks())
        if (b->id == EID::COLOR_BOMB && InWindow(b)) bombs.emplace_back(b);
    firstBlock.reset();
    secondBlock.reset();
    if (!bombs.empty()) {
        // One colour bomb at most goes off per step; the others stay for later steps.
        GameBlock* chosen = bombs[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(bombs.size())))].get();
        // Never ORANGE: the colour is drawn from the first five.
        const EColor colour = static_cast<EColor>(engine::Random::Range(0, 5));
        if (chosen)
            if (GameTile* cell = chosen->Tile()) cell->RegisterCombinePop(ECombine::RAINBOW_NORMAL, colour);
    }
    co_await engine::WaitUntil([] { return AnimationManager::AnimCount == 0; });
    // Gathered only after the animations end, so the list reflects what the colour bomb left on
    // the board.
    std::vector<engine::Handle<GameBlock>> listed;
    for (GameBlock* b : LiveBlocks())
        if (IsFiredByBonus(b->id) && InWindow(b)) listed.emplace_back(b);
    // The bonus speeds up with each step: step 4 with 3 specials pops all 3, while step 3 with 5
    // makes three draws. Draws of 2, 2 and 4 pop only two.
    if (static_cast<int>(listed.size()) < step) {
        for (auto& h : listed)
            if (GameBlock* b = h.get()) b->Pop(true);
    } else {
        std::vector<bool> popped(listed.size(), false);
        for (int i = 0; i < step; ++i) {
            const auto k = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(listed.size())));
            if (popped[k]) continue;  // the draw still counts
            popped[k] = true;
            // An earlier pop in this loop may already have taken the block, hence the handle
            // check.
            if (GameBlock* b = listed[k].get()) b->Pop(true);
        }
    }
    // Reached even when nothing popped, so the game loop goes on in either case.
    if (auto* logic = LogicManager::GetInstance())
        logic->ChangeLogicState(std::make_shared<LogicStates::PopLogic>());
}

bool BlockManager::IsActiveBomb() const {
    for (GameBlock* b : LiveBlocks()) {
        const int id = static_cast<int>(b->id);
        // Goes by the numeric values of EID, so renumbering that enum changes which blocks count
        // here.
        if (id >= 1 && id <= 6 && InWindow(b)) return true;
    }
    return false;
}

}  // namespace game
