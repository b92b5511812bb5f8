/*
 * Turns matched groups into plain pops or special blocks, in two stages. Pop empties popList: it
 * first collects what each group yields, then pops the consumed blocks and marks a master block
 * where a special is due. Queued specials sit in itemList until CreateSpecialBlock changes their
 * blocks in place and empties the list. Blocks are held by handles that may have died in the
 * meantime, so they are checked before use.
 */
#include "_GamePlay/_Manager/SpecialCreation.h"

#include <algorithm>
#include <iterator>

#include "_GamePlay/BombDecoration.h"
#include "_GamePlay/DummyObject.h"
#include "_GamePlay/GameTile.h"
#include "_GamePlay/ItemInfo.h"
#include "_GamePlay/_GameBlock/GameBlock.h"
#include "_GamePlay/_Manager/BlockManager.h"
#include "_GamePlay/_Manager/TileManager.h"
#include "_Module/DynamicObjectPool.h"
#include "engine/GameObject.h"

namespace game {

namespace {
// A new effect or decoration object of the template, or null when the pool has none.
engine::GameObject* NewEffect(const char* name) {
    DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
    return pool ? pool->GetObjectForType(name, false) : nullptr;
}
}  // namespace

void SpecialCreation::Pop() {
    // Every group is analysed before anything pops.
    std::vector<ItemBlockList> results;
    std::vector<GameBlock*> group;
    for (const auto& handles : blocks_.popList) {
        group.clear();
        for (const auto& h : handles)
            if (GameBlock* b = h.get()) group.push_back(b);
        if (group.empty()) continue;
        // The first live block answers for the whole group, and one group may yield several
        // results, each with its own consumed blocks.
        auto found = group.front()->ItemCreateCheck(group);
        std::move(found.begin(), found.end(), std::back_inserter(results));
    }
    const TileManager* board = TileManager::GetInstance();
    for (const ItemBlockList& r : results) {
        const auto& consumed = r.removeBlocks;
        if (r.eItem == EItem::NONE) {
            // Worked out once for the whole set before its first block pops, so that these pops
            // cannot change the answer halfway.
            const bool jam = board && board->IsJamTiles(consumed);
            for (const auto& h : consumed) {
                GameBlock* b = h.get();
                if (!b) continue;
                if (jam) b->JamPop();
                b->Pop(true);
            }
            continue;
        }
        // One dead handle or one block without a cell drops the entire result: no master is set
        // and none of its other blocks pop here.
        const bool lostCell = std::any_of(consumed.begin(), consumed.end(), [](const auto& h) { return !h || !h->Tile(); });
        if (lostCell) continue;
        const bool jam = board && board->IsJamTiles(consumed);
        // A plain swapped block among the consumed ones becomes the special.
        const auto swappedPlain = [&consumed](const engine::Handle<GameBlock>& swapped) -> GameBlock* {
            GameBlock* b = swapped.get();
            // Only a NORMAL block may take the part, so a swapped block that is already a special
            // is not overwritten.
            if (!b || b->id != EID::NORMAL) return nullptr;
            return std::any_of(consumed.begin(), consumed.end(), [b](const auto& h) { return h.get() == b; }) ? b : nullptr;
        };
        GameBlock* master = r.masterBlock.get();
        if (GameBlock* b = swappedPlain(blocks_.firstBlock)) master = b;
        // Checked last, so the second swapped block wins when both qualify; when neither does, the
        // result's own masterBlock stays.
        if (GameBlock* b = swappedPlain(blocks_.secondBlock)) master = b;
        // The master is marked before the loop, which passes it to ItemCreatePop for each live
        // consumed block, the master itself included.
        if (master) master->SetMasterBlock(r.eItem);
        for (const auto& h : consumed) {
            GameBlock* b = h.get();
            if (!b) continue;
            if (jam) b->JamPop();
            b->ItemCreatePop(master);
        }
    }
    blocks_.popList.clear();
}

// Entries are compared by cell alone: a second special for the same cell is dropped even if its
// kind or colour differs.
void SpecialCreation::AddCreateItem(const ItemInfo& info) {
    for (const ItemInfo& queued : blocks_.itemList)
        if (queued.matrix == info.matrix) return;
    blocks_.itemList.push_back(info);
}

void SpecialCreation::CreateSpecialBlock() {
    for (const ItemInfo& info : blocks_.itemList) {
        GameBlock* block = info.block.get();
        if (!block) continue;
        block->Setting(info.color, info.ID, 1, 0);
        block->ApplySprite();
        const GameTile* cell = block->Tile();
        // A block without a cell has already changed kind and sprite, but gets no effect and no
        // new decoration, and keeps its old dummy.
        if (!cell) continue;
        if (engine::GameObject* effect = NewEffect("Particle_ChangeItem")) effect->SetPosition(cell->GetWorldPosition());
        if (auto* dummy = block->gameObject()->GetComponentInChildren<DummyObject>(true)) {
            dummy->Clear();
            DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
            // The old dummy is destroyed when there is no pool or the pool does not take it back;
            // otherwise it would stay on the block.
            if (!pool || !pool->PoolObject(dummy->gameObject(), false)) engine::GameObject::Destroy(dummy->gameObject());
        }
        BombDecoration::Attach(*block);
    }
    blocks_.itemList.clear();
}

void SpecialCreation::SetNotMasterBlock() {
    for (const auto& h : blocks_.blockList)
        if (GameBlock* b = h.get()) b->isMasterBlock = false;
}

}  // namespace game
