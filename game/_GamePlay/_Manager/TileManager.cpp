/*
 * Runs the live board of a stage: takes it down, routes damage to objects that cover several
 * cells, spends boosters, reshuffles, shows the gravity arrows and answers position queries.
 * Building, falling, the section window and the rails are passed straight to four helper objects
 * that work on the same registries, so a change made here is seen there at once. Long actions are
 * coroutines that wait on shared counters and flags and reach their blocks and cells through
 * handles, because either may vanish during a wait. A booster goes from ClickBlock, which checks
 * and spends it, to ItemCoroutine, which applies it and hands the turn on to the drop state. Clear
 * ends a board by destroying the registered objects, emptying the lists and stopping the routines.
 */
#include "_GamePlay/_Manager/TileManager.h"

#include <algorithm>

#include "_GamePlay/BoardDataSource.h"
#include "_GamePlay/BoardRevision.h"
#include "_GamePlay/BoardSound.h"
#include "_GamePlay/GameTile.h"
#include "_GamePlay/MarkedCells.h"
#include "_GamePlay/Rail.h"
#include "_GamePlay/TurnLoopSeam.h"
#include "_GamePlay/_GameBlock/BigObject.h"
#include "_GamePlay/_GameBlock/GameBlock.h"
#include "_GamePlay/_GameBlock/Gear.h"
#include "_GamePlay/_GameBlock/ObConnection.h"
#include "_GamePlay/_GameBlock/Tablet.h"
#include "_GamePlay/_Manager/AnimationManager.h"
#include "_GamePlay/_Manager/BlockManager.h"
#include "_GamePlay/StageManager.h"
#include "_GamePlay/_Tutorial/Highlight.h"
#include "_Module/DynamicObjectPool.h"
#include "_Module/StageMapCodec.h"
#include "_Module/StageMapData.h"
#include "_Small Function/PlayerData.h"
#include "engine/Log.h"
#include "engine/Recycler.h"
#include "engine/Random.h"

namespace game {

namespace {

constexpr int kSection = StageMapCodec::kSectionCells;

// A stored cell value is void; entries the record lacks are void too.
bool IsVoidValue(const StageMapData& record, std::size_t index) {
    // The size test has to come first: it keeps a record with a short tile list from being read
    // past its end.
    return index >= record.tiles.size() || StageMapCodec::DecodeStoredTile(record.tiles[index]).tile.kind == ETileKind::VOID;
}

}  // namespace

// ---------------------------------------------------------------- construction

void TileManager::SettingTile() { builder_.SettingTile(); }
void TileManager::SettingBlock() { builder_.SettingBlock(); }
void TileManager::ConnectTile() { builder_.ConnectTile(); }
void TileManager::SetConnectionUnions() { builder_.SetConnectionUnions(); }

// Puts back the progress flags only; the registries stay as they are, since emptying them is
// Clear's work. IsRailEnd is false in a new manager, which reads as a rail turn still running, so
// it is raised here.
void TileManager::GameStart() {
    ShuffleOn = false;
    IsRailEnd = true;
    isMultiCameraWorkEnd = true;
    preMapNumber = 0;
}

// Fever wins over both other sources: its lookup comes last and replaces the record found before.
// The editor's record is asked for with the number -1. Without a StageManager instance the static
// stage number still works, and a bonus lookup falls back to number 0.
const StageMapData* TileManager::CurrentRecord() const {
    const StageManager* stage = StageManager::GetInstance();
    const bool editor = stage && stage->isEditorMode;
    const StageMapData* record = BoardDataSource::MapData(editor ? -1 : StageManager::StageNumber);
    if (StageManager::IsFeverOn) record = BoardDataSource::BonusMapData(stage ? stage->BonusStageNumber : 0);
    return record;
}

// Gives null, after a warning in the log, when there is no pool or the pool hands out nothing, so
// the result has to be tested before use. Without a cell the object's parent is left alone.
engine::GameObject* TileManager::NewObject(const char* key, GameTile* onCell) const {
    DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
    engine::GameObject* obj = pool ? pool->GetObjectForType(key, false) : nullptr;
    if (!obj) {
        engine::Log::Warn("TileManager: no '{}' object to place", key);
        return nullptr;
    }
    if (onCell) obj->SetParent(onCell->gameObject(), false);
    return obj;
}












// Without a BlockManager the answer is no, which ShuffleRoutine treats as a refused deal.
bool TileManager::IsAbleToMatchWhenSwap() const {
    BlockManager* blocks = BlockManager::GetInstance();
    return blocks && blocks->HintCheck() != nullptr;
}

// ---------------------------------------------------------------- shuffle

void TileManager::SetShuffleTile() { StartCoroutine(ShuffleRoutine()); }

// Works in two phases. First it deals the blocks to cells for real, through SetTile, until a deal
// is accepted, because the hint and match checks read the live board. Then it puts the blocks back
// where they started and plays the glide to the accepted places.
engine::Routine TileManager::ShuffleRoutine() {
    using Placement = std::vector<std::pair<engine::Handle<GameBlock>, engine::Handle<GameTile>>>;
    // Raised before the first wait, so the shuffle already counts as running during the pause.
    ShuffleOn = true;
    co_await engine::WaitForSeconds(kShuffleWaitSeconds);

    // Only plain blocks move: specials, relics and obstacles keep their cells.
    const auto plainBlockOf = [](const GameTile* cell) -> GameBlock* {
        GameBlock* b = cell->NormalBlock();
        return b && b->id == EID::NORMAL ? b : nullptr;
    };
    // The places before any deal, kept to put the blocks back for the glide. The filter is wider
    // than the one for dealing, which also asks for IsPopAble; a block listed only here is simply
    // set on its own cell again.
    Placement start;
    for (const auto& h : tileDictionary.Ordered()) {
        GameTile* cell = h.get();
        if (!cell || !IsPreViewTile(cell) || !cell->IsSwapAble(EDirection::NONE)) continue;
        if (GameBlock* b = plainBlockOf(cell)) start.emplace_back(b, cell);
    }

    Placement destination;
    std::vector<GameTile*> cells;
    std::vector<GameBlock*> pieces;
    // One draw from the shared source seeds a generator of its own, so the shared source moves on
    // by one step however many deals are needed.
    engine::SeededRandom deal(engine::Random::Source().NextU32());
    for (int failures = 0;; ++failures) {
        // Every try collects cells and blocks afresh, since the deal before it has moved the
        // blocks. The two lists grow together and so have the same length.
        cells.clear();
        pieces.clear();
        destination.clear();
        for (const auto& h : tileDictionary.Ordered()) {
            GameTile* cell = h.get();
            if (!cell || !IsPreViewTile(cell) || !cell->IsSwapAble(EDirection::NONE) || !cell->IsPopAble()) continue;
            if (GameBlock* b = plainBlockOf(cell)) {
                cells.push_back(cell);
                pieces.push_back(b);
            }
        }
        // Deals without putting back: each block takes a random cell from those left, and that
        // cell leaves the list. With as many cells as blocks, the list still holds at least one
        // cell at every pick, and no cell is dealt twice.
        for (GameBlock* piece : pieces) {
            const int pick = deal.Range(0, static_cast<int>(cells.size()));
            GameTile* cell = cells[static_cast<std::size_t>(pick)];
            cells.erase(cells.begin() + pick);
            piece->SetTile(cell);
            destination.emplace_back(piece, cell);
        }
        BlockManager* blocks = BlockManager::GetInstance();
        // Both conditions are needed: the player must have a move, and nothing may match by
        // itself. PopCheck runs only when a move was found.
        const bool accepted = IsAbleToMatchWhenSwap() && !(blocks && blocks->PopCheck(false));
        // Whatever PopCheck noted about matches is dropped after each try, accepted or not, so
        // that it does not reach the next deal or the play after the shuffle.
        if (blocks) blocks->ClearPopCondition();
        if (accepted) break;
        // The limit counts refused deals: failures starts at 0, so with kMaxDeals at 1002 the
        // refusal at failures = 1001 is the last one. The game is then over, but the last deal is
        // kept and the glide below still plays, which also brings ShuffleOn down again.
        if (failures + 1 >= kMaxDeals) {
            if (StageManager* stage = StageManager::GetInstance()) stage->GameOver();
            co_await engine::NextFrame();
            break;
        }
    }

    // The old arrangement shows for a moment, then every block glides to its new cell.
    for (auto& [piece, cell] : start)
        if (GameBlock* b = piece.get(); b && cell) b->SetTile(cell.get());
    // The blocks stand on their old cells again at this point; the pause lets the player see that
    // before they move.
    co_await engine::WaitForSeconds(kShuffleShowSeconds);
    for (auto& [piece, cell] : destination)
        if (GameBlock* b = piece.get(); b && cell) b->MoveShuffle(cell.get());
    // The glide runs over several frames, so the final placement has to wait for it. Without a
    // BlockManager the wait ends at once instead of holding the routine for ever.
    co_await engine::WaitUntil([] {
        const BlockManager* blocks = BlockManager::GetInstance();
        return !blocks || blocks->IsMovingEnd();
    });
    // Settles each block on its dealt cell once the movement is over. The handles are read again,
    // and a block or cell that went away meanwhile is skipped.
    for (auto& [piece, cell] : destination)
        if (GameBlock* b = piece.get(); b && cell) b->SetTile(cell.get());
    ShuffleOn = false;
}

// ---------------------------------------------------------------- teardown

void TileManager::Clear() {
    BoardRevision::BumpLayout();  // cells, paths and barricades go
    BoardRevision::BumpDestroyed();
    // These flags are put back by hand because the routines are stopped at the end: a shuffle cut
    // off half way would never reach the line that lowers ShuffleOn.
    ShuffleOn = false;
    IsRailEnd = true;
    isMultiCameraWorkEnd = true;
    settingBlockList.clear();
    startTiles.clear();
    endTiles.clear();
    for (auto& [big, pieces] : bigObjectDictionary) {
        pieces.clear();
        if (BigObject* b = big.get()) engine::GameObject::Destroy(b->gameObject());
    }
    bigObjectDictionary.clear();
    for (const auto& h : tileDictionary.Ordered()) {
        if (GameTile* cell = h.get()) {
            engine::GameObject::Destroy(cell->gameObject());
            cell->Clear();
        }
    }
    // Emptied only after the walk above, which goes over the dictionary's own list. It also gives
    // the dictionary a new revision number, so anything remembered by the old number no longer
    // matches.
    tileDictionary.clear();
    for (auto& path : endToStartTiles) path.clear();
    endToStartTiles.clear();
    for (const auto& rope : connections)
        if (ObConnection* c = rope.get()) engine::GameObject::Destroy(c->gameObject());
    connections.clear();
    connectionUnions.clear();
    for (auto& [at, wall] : barricadesVerticalObjs) engine::GameObject::Destroy(wall.get());
    barricadesVerticalObjs.clear();
    for (auto& [at, wall] : barricadesHorizontalObjs) engine::GameObject::Destroy(wall.get());
    barricadesHorizontalObjs.clear();
    for (const auto& rail : rails)
        if (Rail* r = rail.get()) engine::GameObject::Destroy(r->gameObject());
    rails.clear();
    railUnions.clear();
    for (const auto& gear : gears)
        if (Gear* g = gear.get()) engine::GameObject::Destroy(g->gameObject());
    gears.clear();
    for (auto& obj : etcObjects) engine::GameObject::Destroy(obj.get());
    etcObjects.clear();
    tablets.clear();
    tunnels.clear();
    // Goes back to the first section of the play order. The order itself, the window's position
    // and the relic drop count are not touched here.
    preMapNumber = 0;
    StopAllCoroutines();
}

// ---------------------------------------------------------------- damage routing

// The marks are cleared on the dictionary's cells, which the listed cells cover (every cell with
// a mark up is listed): nothing reads a mark in between, so the order of the writes is free.
void TileManager::TileBombEnd() {
    MarkedCells::Visit([this](GameTile* cell) {
        // The visit is not limited to this board, so a cell that the dictionary does not hold
        // keeps its mark.
        if (tileDictionary.Holds(cell)) cell->IsDamagedThisTurn = false;
    });
    for (auto& [big, pieces] : bigObjectDictionary)
        if (BigObject* b = big.get()) b->EndBomb();
}

bool TileManager::IsBombing() const {
    // A cheap way out: when no cell at all reports a blast, the walk is skipped. Otherwise the
    // walk decides, as only blasts on this board's cells count.
    if (!GameTile::AnyBombing()) return false;
    for (const auto& h : tileDictionary.Ordered())
        if (const GameTile* cell = h.get(); cell && cell->IsBombing()) return true;
    return false;
}

void TileManager::ClearBombCondition() {
    MarkedCells::Visit([this](GameTile* cell) {
        if (tileDictionary.Holds(cell)) cell->IsBombActive = false;
    });
}

void TileManager::EndBombStep() {
    MarkedCells::Visit([this](GameTile* cell) {
        // The return leaves the visitor for this one cell only; the visit goes on with the next.
        if (!tileDictionary.Holds(cell)) return;
        cell->IsDamagedThisTurn = false;
        cell->IsBombActive = false;
    });
    for (auto& [big, pieces] : bigObjectDictionary)
        if (BigObject* b = big.get()) b->EndBomb();
}

// The order of the list matters. A free jam cell ahead of a piece without a cell gives yes, while
// the same two the other way round give no. An empty list gives no.
bool TileManager::IsJamTiles(const BlockList& blocks) const {
    for (const auto& h : blocks) {
        const GameBlock* b = h.get();
        const GameTile* cell = b ? b->Tile() : nullptr;
        if (!cell) return false;
        if (cell->IsFreeJam()) return true;
    }
    return false;
}

namespace {
// The big object whose pieces hold the block: the last such when several do.
template <class Dictionary>
BigObject* OwnerOf(const Dictionary& dictionary, const GameBlock* block) {
    // There is no early exit, so a later match replaces an earlier one. Entries whose big object
    // is gone are passed over, and null means that the block belongs to none.
    BigObject* owner = nullptr;
    for (const auto& [big, pieces] : dictionary)
        for (const auto& piece : pieces)
            if (piece.get() == block && big.get()) owner = big.get();
    return owner;
}
}  // namespace

// A block that has left its cell is ignored, because the big object needs the position of the hit.
// A block that is part of no big object does nothing here either.
void TileManager::BigSidePop(GameBlock* block, EColor color, EDirection direction) {
    if (!block || !block->Tile()) return;
    if (BigObject* big = OwnerOf(bigObjectDictionary, block)) big->SidePop(color, direction, block->Tile()->Matrix());
}

void TileManager::BigBombPop(GameBlock* block) {
    if (!block || !block->Tile()) return;
    if (BigObject* big = OwnerOf(bigObjectDictionary, block)) big->BombPop(block->Tile()->Matrix());
}

void TileManager::BigClear(BigObject* bigObj) {
    if (!bigObj) return;
    auto it = std::find_if(bigObjectDictionary.begin(), bigObjectDictionary.end(),
                           [bigObj](const auto& e) { return e.first.get() == bigObj; });
    // An object that is not registered is left alone: neither its pieces nor its game object are
    // touched.
    if (it == bigObjectDictionary.end()) return;
    const BlockList pieces = it->second;  // a piece's Clear must not change the walk
    for (const auto& h : pieces) {
        GameBlock* piece = h.get();
        if (!piece) continue;
        // The cell lets go of the piece before the piece is cleared, while the piece can still say
        // which cell it is on.
        if (GameTile* cell = piece->Tile()) cell->RemoveBlock(piece);
        piece->Clear();
    }
    // Searched for a second time because clearing the pieces may have changed the list, which
    // would leave the first iterator invalid.
    it = std::find_if(bigObjectDictionary.begin(), bigObjectDictionary.end(),
                      [bigObj](const auto& e) { return e.first.get() == bigObj; });
    if (it != bigObjectDictionary.end()) bigObjectDictionary.erase(it);
    engine::GameObject::Destroy(bigObj->gameObject());
}

// Takes the tablet off the list only; its game object is not destroyed here. A null argument could
// match a handle whose tablet is gone, so the pointer is tested before anything is erased.
void TileManager::TabletClear(Tablet* tablet) {
    auto it = std::find_if(tablets.begin(), tablets.end(), [tablet](const auto& h) { return h.get() == tablet; });
    if (tablet && it != tablets.end()) tablets.erase(it);
}

// Relies on the stored order of the pieces: it gives the first one still alive and compares no
// positions. If the top left piece has gone, the next one in the list is returned.
GameBlock* TileManager::GetLeftTopBlockInBigObjOrNull(const BigObject* bigObj) const {
    for (const auto& [big, pieces] : bigObjectDictionary) {
        if (!bigObj || big.get() != bigObj) continue;
        for (const auto& piece : pieces)
            if (GameBlock* b = piece.get()) return b;
        return nullptr;
    }
    return nullptr;
}

// Big objects that are already gone do not hold the answer back, so a board without any gives
// true.
bool TileManager::CheckEndBigAnim() const {
    for (const auto& [big, pieces] : bigObjectDictionary)
        if (const BigObject* b = big.get(); b && !b->IsEndAnim) return false;
    return true;
}

// ---------------------------------------------------------------- boosters

namespace {
// The armed booster takes this block.
bool TakesBooster(EUseItem item, const GameBlock* block) {
    // A block without a cell takes no booster, since the effect is applied through the cell.
    if (!block->Tile()) return false;
    switch (item) {
        case EUseItem::HAMMER: return block->property.popProperty.Break;
        case EUseItem::CROSS:
        case EUseItem::BOMB: return true;
        case EUseItem::COLOR: {
            // This is a range test on the numeric values, so it depends on the order of EID: a
            // kind added between NORMAL and FISH would be accepted here and would also need a case
            // in ColourCombineOf.
            const auto kind = static_cast<int>(block->id);
            return kind >= static_cast<int>(EID::NORMAL) && kind <= static_cast<int>(EID::FISH);
        }
        default: return false;
    }
}

// One of the player's boosters is used up; a count never goes below 0.
void SpendBooster(PlayerData& player, EUseItem item) {
    // Stops at zero: 3 becomes 2, and 0 stays 0.
    const auto less = [](int n) { return std::max(0, n - 1); };
    switch (item) {
        case EUseItem::HAMMER: player.SetItemHammer(less(player.ItemHammer())); break;
        case EUseItem::CROSS: player.SetItemCross(less(player.ItemCross())); break;
        case EUseItem::BOMB: player.SetItemBomb(less(player.ItemBomb())); break;
        case EUseItem::COLOR: player.SetItemColor(less(player.ItemColor())); break;
        default: break;
    }
}

// The tapped block's kind chooses the combination, as if a colour bomb had been swapped with it. A
// kind without a case gives NONE.
ECombine ColourCombineOf(EID id) {
    switch (id) {
        case EID::NORMAL: return ECombine::RAINBOW_NORMAL;
        case EID::HORIZONTAL:
        case EID::VERTICAL: return ECombine::RAINBOW_DIRECTION;
        case EID::RHOMBUS: return ECombine::RAINBOW_RHOMBUS;
        case EID::X: return ECombine::RAINBOW_X;
        case EID::FISH: return ECombine::RAINBOW_FISH;
        case EID::COLOR_BOMB: return ECombine::RAINBOW_RAINBOW;
        default: return ECombine::NONE;
    }
}
}  // namespace

void TileManager::ClickBlock(GameBlock* block) {
    // Taps count only while the turn loop waits for input. When no state name is available the
    // test is skipped and the tap goes through.
    if (const auto state = TurnLoopSeam::GetStateName(); state && *state != "WAITUSERINPUT") return;
    StageManager* stage = StageManager::GetInstance();
    if (!stage || !block) return;
    // Copied now and passed on by value, because ItemCoroutine cancels the selection before it
    // applies the effect.
    const EUseItem item = stage->SelectItem;
    if (!TakesBooster(item, block)) return;
    if (PlayerData* player = PlayerData::GetInstance()) {
        // Paid before the animation starts. If the block is gone by the time of the effect, the
        // booster is not given back.
        SpendBooster(*player, item);
        stage->SetUI();
    }
    // Raised before the effect is started, so the first wait in ItemCoroutine cannot pass before
    // the animation has played.
    ++AnimationManager::AnimCount;
    stage->isTurnDuring = true;
    if (AnimationManager* effects = AnimationManager::GetInstance()) {
        switch (item) {
            case EUseItem::HAMMER: effects->ShowHammer(block); break;
            case EUseItem::CROSS: effects->ShowCross(block); break;
            case EUseItem::BOMB: effects->ShowCircle(block); break;
            default: effects->ShowRainbow(block); break;
        }
    } else {
        AnimationManager::Lower(AnimationManager::AnimCount);  // no animation to end it
    }
    StartCoroutine(ItemCoroutine(block, item));
}

// Takes a handle and not a pointer: the block may be destroyed during the waits, and the handle
// then reads as null.
engine::Routine TileManager::ItemCoroutine(GameBlock::Ref held, EUseItem useItem) {
    BoardSound::Play("CashBlockSelect");
    if (StageManager* stage = StageManager::GetInstance()) {
        stage->CancelItem();
        stage->CloseItemPopup();
    }
    co_await engine::WaitUntil([] { return AnimationManager::AnimCount == 0; });

    GameBlock* block = held.get();
    GameTile* cell = block ? block->Tile() : nullptr;
    BlockManager* blocks = BlockManager::GetInstance();
    // The block must stand on a cell that is still the board's own. Looking the position up again
    // catches a cell that has been replaced at the same place.
    if (!cell || GetTileOrNull(cell->Matrix()) != cell) {
        // The block went away during the animation: no effect, but the turn still goes on.
        engine::Log::Info("TileManager: the booster's block has left the board; nothing to use it on");
    } else {
        // Read before any pop, as the steps below may clear the block while the combination still
        // needs its colour.
        const EColor color = block->color;
        switch (useItem) {
            case EUseItem::HAMMER:
                BoardSound::Play("UseHammer");
                cell->BombPop();
                break;
            case EUseItem::CROSS:
                if (blocks) blocks->MoneyItemJamApply(cell);
                // A RHOMBUS block widens the cross to BIG_CROSS; any other block gives the plain
                // one.
                cell->RegisterCombinePop(block->id == EID::RHOMBUS ? ECombine::BIG_CROSS : ECombine::CROSS, color);
                block->BombPop();
                break;
            case EUseItem::BOMB:
                if (blocks) blocks->MoneyItemJamApply(cell);
                cell->RegisterCombinePop(ECombine::ACTIVE_GREATBOMB, color);
                break;
            case EUseItem::COLOR: {
                if (blocks) blocks->MoneyItemJamApply(cell);
                const ECombine combine = ColourCombineOf(block->id);
                // The colour bomb is taken off the board before the combination starts, and the
                // cell's place is stored as SwapPosition, since no swap took place that could have
                // set it.
                if (combine == ECombine::RAINBOW_RAINBOW) {
                    block->Remove();
                    block->Clear();
                    cell->RemoveBlock(block);
                    const engine::Vec3 at = cell->GetWorldPosition();
                    if (blocks) blocks->SwapPosition = {at.x, at.y};
                }
                cell->RegisterCombinePop(combine, color);
                break;
            }
            default: break;
        }
    }

    // The effect may have started animations of its own, so the counter is waited for again.
    co_await engine::WaitUntil([] { return AnimationManager::AnimCount == 0; });
    if (useItem == EUseItem::BOMB) {
        // The centre, which the great bomb's waves never reach.
        block = held.get();
        if (GameTile* centre = block ? block->Tile() : nullptr) centre->BombPop();
    }
    // The rainbow effect has a counter of its own and blasts are tracked on the cells, so each
    // gets its own wait. The board may only start to fall after all three are over.
    co_await engine::WaitUntil([] { return AnimationManager::RainbowCount == 0; });
    co_await engine::WaitUntil([this] { return !IsBombing(); });
    // Also reached when the block was gone; otherwise the turn begun in ClickBlock would never go
    // on.
    TurnLoopSeam::ChangeToDropState();
}

// ---------------------------------------------------------------- geometry and queries

Vector2Int TileManager::GetTileBalence() const {
    // Measures how far the filled part of the record's first section lies off centre, by comparing
    // the empty lines at opposite edges.
    const StageMapData* record = CurrentRecord();
    if (!record) return {0, 0};
    const auto rowEmpty = [&](int y) {
        for (int x = 0; x < kSection; ++x)
            if (!IsVoidValue(*record, static_cast<std::size_t>(y * kSection + x))) return false;
        return true;
    };
    const auto columnEmpty = [&](int x) {
        for (int y = 0; y < kSection; ++y)
            if (!IsVoidValue(*record, static_cast<std::size_t>(y * kSection + x))) return false;
        return true;
    };
    const auto count = [](int first, int step, const auto& empty) {
        int n = 0;
        for (int i = first; n < 4 && empty(i); i += step) ++n;
        return n;
    };
    // The signs differ by axis: rows are top minus bottom, columns are right minus left. With two
    // empty rows on top, none at the bottom, one empty column on the left and three on the right,
    // the result is {2, 2}.
    const int by = count(0, 1, rowEmpty) - count(8, -1, rowEmpty);
    const int bx = count(8, -1, columnEmpty) - count(0, 1, columnEmpty);
    return {bx, by};
}




// A missing cell gives the origin, which cannot be told from a cell that really lies there; use
// GetTileOrNull where that matters.
engine::Vec3 TileManager::GetTilePosition(Vector2Int position) const {
    const GameTile* cell = GetTileOrNull(position);
    return cell ? cell->GetPosition() : engine::Vec3{0, 0, 0};
}

// The neighbour by coordinates alone: walls are not considered, for which there is CheckBarricade.
// A start position outside the board gives null even if the neighbour exists.
GameTile* TileManager::GetConnectedTileOrNull(Vector2Int position, EDirection direction) const {
    if (!GetTileOrNull(position)) return nullptr;
    const GridStep step = StepOf(direction);
    return GetTileOrNull({position.x + step.dx, position.y + step.dy});
}

engine::SpritePtr TileManager::GetTileSpriteOrNull(int kind) const {
    if (kind < 0 || kind >= static_cast<int>(tileSprites.size())) return nullptr;
    return tileSprites[static_cast<size_t>(kind)];
}

// Rows are counted downward, so the lowest cell is the one with the greatest y. A column with no
// cell in the window gives null.
GameTile* TileManager::GetUnderTile(int x) const {
    GameTile* best = nullptr;
    for (const auto& h : tileDictionary.Ordered()) {
        GameTile* cell = h.get();
        if (!cell || !IsPreViewTile(cell) || cell->Matrix().x != x) continue;
        if (!best || cell->Matrix().y > best->Matrix().y) best = cell;
    }
    return best;
}

GameTile* TileManager::GetLeftTile(int y) const {
    GameTile* best = nullptr;
    for (const auto& h : tileDictionary.Ordered()) {
        GameTile* cell = h.get();
        if (!cell || !IsPreViewTile(cell) || cell->Matrix().y != y) continue;
        if (!best || cell->Matrix().x < best->Matrix().x) best = cell;
    }
    return best;
}

// Covers the whole board, including cells outside the shown window.
void TileManager::SwapReset() {
    for (const auto& h : tileDictionary.Ordered())
        if (GameTile* cell = h.get()) cell->IsSwap = false;
}

// The position narrows only part of the work. Walls and tunnel markers all change together, rails
// and big objects change only when they sit at that position, and each gear is handed the position
// to decide for itself.
void TileManager::SetSpecialHighlight(bool value, Vector2Int position) {
    const auto lift = [value](engine::GameObject* obj) {
        if (!obj) return;
        if (auto* h = obj->GetComponent<Highlight>()) {
            h->Init();
            h->SetHighlight(value);
        }
    };
    for (auto& [at, wall] : barricadesVerticalObjs) lift(wall.get());
    for (auto& [at, wall] : barricadesHorizontalObjs) lift(wall.get());
    for (auto& marker : tunnels) lift(marker.get());
    for (const auto& rail : rails)
        if (Rail* r = rail.get(); r && r->railOnMatrix.matrix == position) r->SetHighlight(value);
    for (auto& [big, pieces] : bigObjectDictionary)
        if (BigObject* b = big.get(); b && b->leftTopPosition == position) b->SetHighlight(value);
    for (const auto& gear : gears)
        if (Gear* g = gear.get()) g->SetHighlight(position, value);
}

// Each wall is stored once, under the cell below it or to its right. Going DOWN from {3, 4}
// therefore looks up the horizontal wall at {3, 5}, the same one that UP from {3, 5} finds. A wall
// whose object is gone no longer blocks.
bool TileManager::CheckBarricade(Vector2Int position, EDirection direction) const {
    const auto has = [](const auto& walls, Vector2Int key) {
        auto it = walls.find(key);
        return it != walls.end() && it->second.get() != nullptr;
    };
    switch (direction) {
        case EDirection::UP: return has(barricadesHorizontalObjs, position);
        case EDirection::DOWN: return has(barricadesHorizontalObjs, {position.x, position.y + 1});
        case EDirection::RIGHT: return has(barricadesVerticalObjs, {position.x + 1, position.y});
        // LEFT ends up here, and so does any direction without a case of its own.
        default: return has(barricadesVerticalObjs, position);
    }
}

// ---------------------------------------------------------------- rails and gears

void TileManager::SetRailUnion() { railsAndGears_.SetRailUnion(); }
bool TileManager::MovingRail() { return railsAndGears_.MovingRail(); }
void TileManager::MovingGear() { railsAndGears_.MovingGear(); }






// ---------------------------------------------------------------- section window and tour

bool TileManager::IsPreViewTile(const GameTile* cell) const { return window_.IsPreViewTile(cell); }
bool TileManager::IsPreViewPosition(Vector2Int position) const { return window_.IsPreViewPosition(position); }
void TileManager::MaskWindow() { window_.MaskWindow(); }
int TileManager::GetPreViewTile(int tileKind) const { return window_.GetPreViewTile(tileKind); }
void TileManager::SetCameraPosition() { window_.SetCameraPosition(); }
void TileManager::StartMultiCameraWork() { window_.StartMultiCameraWork(); }
void TileManager::GoNextMap() { window_.GoNextMap(); }
bool TileManager::IsTabletInPreViewTile() const { return window_.IsTabletInPreViewTile(); }
bool TileManager::IsBigObjInPreViewTile(EID kind) const { return window_.IsBigObjInPreViewTile(kind); }
bool TileManager::CheckRelicMultimap(EID kind) { return window_.CheckRelicMultimap(kind); }








}  // namespace game

// ---------------------------------------------------------------- drop paths and falling

namespace game {

void TileManager::ConnectEndToStartTile() { falling_.ConnectEndToStartTile(); }
bool TileManager::IsExistEndToStartTile(const GameTile* cell) const { return falling_.IsExistEndToStartTile(cell); }
GameTile* TileManager::GetNextTileOrNull(const GameTile* cell) const { return falling_.GetNextTileOrNull(cell); }
GameTile* TileManager::GetPreviousTileOrNull(const GameTile* cell) const { return falling_.GetPreviousTileOrNull(cell); }
bool TileManager::CheckDrop() { return falling_.CheckDrop(); }
bool TileManager::CheckDirectionDrop(EDirection side) { return falling_.CheckDirectionDrop(side); }
bool TileManager::CheckNotBlockState(GameTile* target, GameTile* source, EDirection side) const {
    return falling_.CheckNotBlockState(target, source, side);
}
bool TileManager::DropCheck() { return falling_.DropCheck(); }
void TileManager::Drop() { falling_.Drop(); }
void TileManager::EndDropMarks(const std::vector<GameBlock*>& blocks) { falling_.EndDrop(blocks); }
bool TileManager::IsAbleToCreateBlock() const { return falling_.IsAbleToCreateBlock(); }












// ---------------------------------------------------------------- refill and relics

void TileManager::CreateBlock() { falling_.CreateBlock(); }
void TileManager::CreateBlockTest() { falling_.CreateBlockTest(); }
void TileManager::RelicException() { falling_.RelicException(); }
bool TileManager::CheckRelicDrop() const { return falling_.CheckRelicDrop(); }
void TileManager::RelicRemove() { falling_.RelicRemove(); }









// ---------------------------------------------------------------- gravity arrows

void TileManager::ShowGravity() { CreateGravityCoroutine(); }

void TileManager::CreateGravityCoroutine() {
    const StageManager* stage = StageManager::GetInstance();
    if (stage && stage->IsTutorialActive()) return;
    StartCoroutine(GravityRoutine());
}

// Starts with the START cells and replaces them, wave by wave, with the cells one step further
// down their paths. It ends when no cell has a next one.
engine::Routine TileManager::GravityRoutine() {
    // Their room is kept memory: the arrows come back every few seconds.
    engine::RecycledVector<engine::Handle<GameTile>> wave(startTiles.begin(), startTiles.end());
    engine::RecycledVector<engine::Handle<GameTile>> next;  // the two trade places, keeping their room
    next.reserve(wave.size());
    // Paths hold each cell once; more waves than cells means the data goes round in a circle.
    for (std::size_t waves = 0; !wave.empty() && waves <= tileDictionary.size(); ++waves) {
        next.clear();
        // Fetched again for each wave, since the pool may not outlive the wait. Without a pool no
        // arrows appear, but the waves still run on.
        DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
        for (const auto& h : wave) {
            const GameTile* cell = h.get();
            if (!cell) continue;
            if (engine::GameObject* arrow = pool ? pool->GetObjectForType("GravityObj", false) : nullptr) {
                arrow->SetPosition(cell->GetWorldPosition());
                // The unturned arrow stands for DOWN, and the other directions are turned from
                // there.
                switch (cell->DropDirection()) {
                    case EDirection::UP: arrow->SetLocalRotationZ(180); break;
                    case EDirection::LEFT: arrow->SetLocalRotationZ(270); break;
                    case EDirection::RIGHT: arrow->SetLocalRotationZ(90); break;
                    default: arrow->SetLocalRotationZ(0); break;
                }
            }
            GameTile* down = GetNextTileOrNull(cell);
            // Void cells get no arrow, so they are stepped over in their own drop direction until
            // a cell that is not void turns up. The step count ends a ring of void cells: after as
            // many steps as the board has cells, the path is given up.
            for (std::size_t steps = 0; down && down->TileKind() == ETileKind::VOID; ++steps)
                down = steps < tileDictionary.size() ? down->GetConnectTileOrNull(down->DropDirection()) : nullptr;
            if (down) next.emplace_back(down);
        }
        co_await engine::WaitForSeconds(kGravityWaveSeconds);
        // The old wave becomes the spare list, which is emptied at the top of the next round.
        wave.swap(next);
    }
}

}  // namespace game
