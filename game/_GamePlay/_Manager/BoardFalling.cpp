#include "_GamePlay/_Manager/BoardFalling.h"

#include <algorithm>
#include <unordered_set>

#include "_GamePlay/ArrowController.h"
#include "_GamePlay/BoardDataSource.h"
#include "_GamePlay/BoardRevision.h"
#include "_GamePlay/BombDecoration.h"
#include "_GamePlay/GameTile.h"
#include "_GamePlay/SpecialTileItemList.h"
#include "_GamePlay/StageManager.h"
#include "_GamePlay/_GameBlock/GameBlock.h"
#include "_GamePlay/_Manager/BlockManager.h"
#include "_GamePlay/_Manager/BoardBuilder.h"
#include "_GamePlay/_Manager/TileManager.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Runtime.h"

namespace game {

namespace {

EDirection SideDropDirectionOf(EDirection drop, EDirection side) {
    const bool right = side == EDirection::RIGHT;
    switch (drop) {
        case EDirection::UP: return right ? EDirection::UP_LEFT : EDirection::UP_RIGHT;
        case EDirection::LEFT: return right ? EDirection::DOWN_LEFT : EDirection::UP_LEFT;
        case EDirection::RIGHT: return right ? EDirection::UP_RIGHT : EDirection::DOWN_RIGHT;
        case EDirection::DOWN: return right ? EDirection::DOWN_RIGHT : EDirection::DOWN_LEFT;
        default: return EDirection::NONE;
    }
}

bool IsRelic(EID id) { return id == EID::DROP_RELIC1 || id == EID::DROP_RELIC2 || id == EID::DROP_RELIC3; }

bool IsColourless(EID id) {
    switch (id) {
        case EID::COLOR_BOMB:
        case EID::DROP_RELIC1:
        case EID::DROP_RELIC2:
        case EID::SHIELD:
        case EID::DROP_RELIC3: return true;
        default: return false;
    }
}

// What the first mission of the kind still asks for.
int RemainingCount(const StageManager& stage, EID id) {
    for (const auto& m : stage.preMissions)
        if (m && m->ID == id) return m->count;
    return 0;
}

// Extra weight of a DROP_RELIC3 row by the moves since the last one; from 5 moves on the row
// takes every roll.
constexpr int kRelic3Bonus[] = {0, 5, 10, 30, 50};
constexpr int kRelic3Sure = 5;

}  // namespace

GameTile* BoardFalling::StraightDestination(GameTile* cell) const {
    if (!cell) return nullptr;
    if (GameTile* exit = cell->ExitTile()) return exit;
    return GameTile::PassLadders(cell->GetConnectTileOrNull(cell->DropDirection()));
}

void BoardFalling::ConnectEndToStartTile() {
    BoardRevision::Bump();
    board_.endToStartTiles.clear();
    indexed_ = false;  // the new list may reuse the old one's storage and size
    std::unordered_set<const GameTile*> visited;
    for (const auto& h : board_.startTiles) {
        TileManager::TileList path;
        for (GameTile* cell = h.get(); cell;) {
            path.emplace_back(cell);
            visited.insert(cell);
            if (cell->TileKind() == ETileKind::END) break;
            GameTile* next = StraightDestination(cell);
            if (!next || next->TileKind() == ETileKind::VOID || visited.count(next)) break;
            cell = next;
        }
        std::reverse(path.begin(), path.end());
        board_.endToStartTiles.push_back(std::move(path));
    }
    for (const auto& h : board_.endTiles) {
        GameTile* end = h.get();
        if (!end || IsExistEndToStartTile(end)) continue;
        TileManager::TileList path{engine::Handle<GameTile>(end)};
        std::unordered_set<const GameTile*> onPath{end};
        GameTile* cell = end;
        while (static_cast<int>(path.size()) < TileManager::kMaxUpstreamCells) {
            GameTile* up = nullptr;
            if (GameTile* entrance = cell->EntranceTile()) {
                if (entrance->ExitTile() == cell) up = entrance;
            } else if (GameTile* behind = cell->GetConnectTileOrNull(cell->ReverseDirection())) {
                if (behind->GetConnectTileOrNull(behind->DropDirection()) == cell) up = behind;
            }
            if (!up) break;
            // A tunnel that leads back onto its own straight run would repeat cells for ever.
            if (!onPath.insert(up).second) {
                engine::Log::Warn("TileManager: the drop path into END cell ({}, {}) runs in a circle; cut at ({}, {})",
                                  end->Matrix().x, end->Matrix().y, up->Matrix().x, up->Matrix().y);
                break;
            }
            path.emplace_back(up);
            cell = up;
        }
        board_.endToStartTiles.push_back(std::move(path));
    }
    indexed_ = false;
}

bool BoardFalling::IsExistEndToStartTile(const GameTile* cell) const { return PlaceOf(cell) != nullptr; }

void BoardFalling::IndexPaths() const {
    const auto& paths = board_.endToStartTiles;
    ++placeStamp_;
    if (placeStamp_ == 0) ++placeStamp_;  // 0 is the stamp of a cell never indexed
    for (std::size_t p = 0; p < paths.size(); ++p) {
        for (std::size_t i = 0; i < paths[p].size(); ++i) {
            GameTile* c = paths[p][i].get();
            if (!c || c->pathPlace.stamp == placeStamp_) continue;  // the first place counts
            c->pathPlace = {placeStamp_, static_cast<int>(p), static_cast<int>(i)};
        }
    }
    indexedCount_ = paths.size();
    indexedData_ = paths.data();
    indexed_ = true;
}

const GameTile::PathPlace* BoardFalling::PlaceOf(const GameTile* cell) const {
    if (!cell) return nullptr;
    const auto& paths = board_.endToStartTiles;
    if (!indexed_ || indexedCount_ != paths.size() || indexedData_ != paths.data()) IndexPaths();
    const GameTile::PathPlace& place = cell->pathPlace;
    if (place.stamp != placeStamp_) return nullptr;
    return &place;
}

GameTile* BoardFalling::GetNextTileOrNull(const GameTile* cell) const {
    const GameTile::PathPlace* place = PlaceOf(cell);
    if (!place || place->index == 0) return nullptr;
    return board_.endToStartTiles[static_cast<std::size_t>(place->path)][static_cast<std::size_t>(place->index - 1)].get();
}

GameTile* BoardFalling::GetPreviousTileOrNull(const GameTile* cell) const {
    const GameTile::PathPlace* place = PlaceOf(cell);
    if (!place) return nullptr;
    const auto& path = board_.endToStartTiles[static_cast<std::size_t>(place->path)];
    const auto i = static_cast<std::size_t>(place->index);
    return i + 1 < path.size() ? path[i + 1].get() : nullptr;
}

// ---------------------------------------------------------------- the marking passes
//
// The passes ask the same two things of every cell over and over: whether it can hand its
// normal piece on (IsDropAble NONE) and whether it can take a falling one (IsDroppedAble). A
// run of passes learns both once per cell, keeps them on the cell, and learns the second again
// for the cells that hold a piece when the piece is marked: nothing else changes while the
// passes run. Cells with a tunnel exit (their first answer follows the exit's second) and
// cells holding a piece that belongs to another cell (a piece passing through a tunnel) are
// always asked.

namespace {
bool HoldsOthersPiece(const GameTile* cell) {
    for (const auto& h : cell->blocks)
        if (const GameBlock* b = h.get(); b && b->property.depth == EDepth::NORMAL && b->Tile() != cell) return true;
    return false;
}
}  // namespace

void BoardFalling::BeginPasses() {
    inPasses_ = true;
    if (++factsStamp_ == 0) ++factsStamp_;
    walls_ = TileManager::GetInstance();
    for (const auto& h : board_.tileDictionary.Ordered()) {
        GameTile* c = h.get();
        if (!c || c->ExitTile() || HoldsOthersPiece(c)) continue;
        c->fallFacts = {factsStamp_, c->IsDropAble(EDirection::NONE), c->IsDroppedAble()};
    }
    passCells_.clear();
    passPaths_.clear();
    for (const auto& path : board_.endToStartTiles) {
        PassPath p{passCells_.size(), path.size(), true};
        for (const auto& h : path) {
            GameTile* c = h.get();
            passCells_.push_back(c);
            if (c && c->ExitTile()) p.plain = false;
        }
        passPaths_.push_back(p);
    }
}

void BoardFalling::EndPasses() {
    inPasses_ = false;
    if (++factsStamp_ == 0) ++factsStamp_;  // what the cells hold now matches no run
}

bool BoardFalling::Known(const GameTile* cell) const { return inPasses_ && cell->fallFacts.stamp == factsStamp_; }

bool BoardFalling::HandsOn(const GameTile* cell) const {
    return Known(cell) ? cell->fallFacts.handsOn : cell->IsDropAble(EDirection::NONE);
}

bool BoardFalling::Takes(const GameTile* cell) const {
    return Known(cell) ? cell->fallFacts.takes : cell->IsDroppedAble();
}

// IsDropAble(own drop direction), as GameTile answers it for a cell without a tunnel exit.
bool BoardFalling::HandsOnStraight(const GameTile* cell) const {
    const EDirection way = cell->DropDirection();
    if (!Known(cell)) return cell->IsDropAble(way);
    if (!cell->fallFacts.handsOn) return false;
    if (way == EDirection::NONE) return true;
    const GameTile* target = GameTile::PassLadders(cell->GetConnectTileOrNull(way));
    if (!target || !Takes(target)) return false;
    return !(walls_ && walls_->CheckBarricade(cell->Matrix(), way));
}

void BoardFalling::Mark(GameTile* cell, GameBlock* block) {
    block->IsDropped = true;
    if (Known(cell)) cell->fallFacts.takes = cell->IsDroppedAble();
    if (GameTile* owner = block->Tile(); owner && owner != cell && Known(owner))
        owner->fallFacts.takes = owner->IsDroppedAble();
}

bool BoardFalling::CheckDrop() {
    const bool alone = !inPasses_;
    if (alone) BeginPasses();
    const bool marked = StraightPass();
    if (alone) EndPasses();
    return marked;
}

bool BoardFalling::CheckDirectionDrop(EDirection side) {
    const bool alone = !inPasses_;
    if (alone) BeginPasses();
    const bool marked = SidePass(side);
    if (alone) EndPasses();
    return marked;
}

bool BoardFalling::StraightPass() {
    bool marked = false;
    for (const PassPath& p : passPaths_) {
        GameTile* const* path = passCells_.data() + p.first;
        // Element 0 is where blocks come to rest.
        for (std::size_t i = 1; i < p.count; ++i) {
            GameTile* cell = path[i];
            if (!cell || !HandsOnStraight(cell)) continue;
            GameTile* destination = StraightDestination(cell);
            if (!destination || !Takes(destination)) continue;
            if (GameBlock* b = cell->NormalBlock()) {
                Mark(cell, b);
                marked = true;
            }
        }
    }
    return marked;
}

bool BoardFalling::StraightWayOpens(GameTile* const* path, std::size_t i) const {
    for (std::size_t j = i; j-- > 0;) {
        const GameTile* down = path[j];
        if (!down) return false;
        if (Takes(down)) return true;
        if (!HandsOn(down)) return false;
    }
    return false;
}

bool BoardFalling::SidePass(EDirection side) {
    bool marked = false;
    for (const PassPath& p : passPaths_) {
        GameTile* const* path = passCells_.data() + p.first;
        // Without tunnel entrances on the path, a cell's answers below change only when the cell
        // itself is marked, so the walk downstream of step 4 is carried along from cell to cell:
        // `opensBelow` is its answer from the cell before the one looked at.
        bool opensBelow = false;
        for (std::size_t i = 0; i < p.count; ++i) {
            GameTile* cell = path[i];
            GameTile* next = i > 0 ? path[i - 1] : nullptr;
            const bool nextTakes = next && Takes(next);
            if (p.plain && i > 0) opensBelow = next && (nextTakes || (HandsOn(next) && opensBelow));
            if (!cell || !HandsOn(cell)) continue;
            if (nextTakes) continue;
            if (cell->ExitTile()) continue;
            // Only when the straight way stays shut further down.
            if (p.plain ? opensBelow : StraightWayOpens(path, i)) continue;
            const EDirection way = SideDropDirectionOf(cell->DropDirection(), side);
            GameTile* target = cell->GetConnectTileOrNull(way);
            if (!target || !Takes(target) || !CheckNotBlockState(target, cell, side)) continue;
            if (const GameBlock* there = target->NormalBlock(); there && !there->IsDropped) continue;
            cell->SideDropDirection = way;
            cell->IsSideDrop = true;
            if (GameBlock* b = cell->NormalBlock()) Mark(cell, b);
            marked = true;
        }
    }
    return marked;
}

bool BoardFalling::CheckNotBlockState(GameTile* target, GameTile* source, EDirection side) const {
    if (!target || !source || !Takes(target) || target->TileKind() == ETileKind::START) return false;
    GameTile* up = GetPreviousTileOrNull(target);
    if (!up) return true;
    const auto wallOnDrop = [this](const GameTile* c) { return board_.CheckBarricade(c->Matrix(), c->DropDirection()); };
    const auto wallOnSide = [this, side](const GameTile* c) { return board_.CheckBarricade(c->Matrix(), side); };
    if (const GameTile* next = GetNextTileOrNull(source)) {
        if (wallOnSide(source) && wallOnSide(next)) return false;
        if (wallOnDrop(up) && wallOnSide(next)) return false;
    }
    if (up->TileKind() == ETileKind::VOID) return true;
    if (wallOnDrop(source) && wallOnDrop(up)) return false;
    if (wallOnDrop(source) && wallOnSide(source)) return false;
    // Upstream of the target: a block coming down its own path wins the cell.
    GameTile* cell = up;
    for (std::size_t steps = 0; cell->TileKind() != ETileKind::START; ++steps) {
        if (HandsOnStraight(cell)) return false;
        if (cell->NormalBlock()) return true;
        GameTile* above = GetPreviousTileOrNull(cell);
        if (!above || steps > board_.tileDictionary.size()) return true;
        cell = above;
    }
    if (const GameBlock* b = cell->NormalBlock()) {
        if (!b->IsDropAble() || !HandsOn(cell)) return true;
    }
    // Otherwise a new block will come in from the START cell, unless a cover keeps it out.
    for (const auto& h : cell->blocks)
        if (const GameBlock* b = h.get(); b && b->property.depth == EDepth::TOP && !b->property.moveProperty.AnotherDrop)
            return true;
    return false;
}

bool BoardFalling::DropCheck() {
    // A check that marks nothing changes nothing, so its answer holds until the board changes.
    const auto& paths = board_.endToStartTiles;
    const NothingFalls now{BoardRevision::Now(), engine::Runtime::destroyGeneration(), paths.size(), paths.data()};
    if (nothingFalls_ && *nothingFalls_ == now) return false;
    nothingFalls_.reset();
    BeginPasses();
    bool any = false;
    const auto sides = [this] {
        if (SidePass(EDirection::LEFT)) return true;
        return SidePass(EDirection::RIGHT);
    };
    any = sides() || any;
    any = StraightPass() || any;
    any = sides() || any;
    EndPasses();
    if (!any) nothingFalls_ = now;
    return any;
}

void BoardFalling::Drop() {
    // Plain pointers are safe for the length of one step: a destroy only takes effect at the
    // end of the frame. The two lists are kept for the next step (a nested call makes its own).
    std::vector<GameTile*> frontier = std::move(frontierScratch_);
    std::vector<GameTile*> wave = std::move(waveScratch_);
    frontier.clear();
    for (const auto& h : board_.endTiles)
        if (GameTile* cell = h.get()) frontier.push_back(cell);
    // A path holds each cell once, so no well-formed board needs more rounds than it has cells.
    for (std::size_t round = 0; !frontier.empty() && round <= board_.tileDictionary.size(); ++round) {
        wave.swap(frontier);
        frontier.clear();
        for (GameTile* cell : wave) {
            cell->Drop();
            if (GameTile* up = GetPreviousTileOrNull(cell)) frontier.push_back(up);
        }
    }
    frontierScratch_ = std::move(frontier);
    waveScratch_ = std::move(wave);
}

bool BoardFalling::IsAbleToCreateBlock() const {
    for (const auto& h : board_.startTiles)
        if (const GameTile* cell = h.get(); cell && cell->IsCreateBlock()) return true;
    return false;
}

GameBlock* BoardFalling::MakeStartBlock(GameTile* cell, EColor color, EID id, int hp, int etc) {
    BlockManager* blocks = BlockManager::GetInstance();
    GameBlock* piece = blocks ? blocks->GetGameBlockOrNull(id) : nullptr;
    if (!piece) return nullptr;
    piece->Init();
    piece->Setting(color, id, hp, etc);
    piece->SetProperty(BoardDataSource::ObstacleData(id));
    piece->SetStartTile(cell);
    piece->ApplySprite();
    return piece;
}

BlockInfo BoardFalling::SpecialTilePick(GameTile* cell, const BlockInfo& plain) {
    const StageManager* stage = StageManager::GetInstance();
    const SpecialTileItemList* tables = SpecialTileItemList::GetInstance();
    const auto rows = tables ? tables->GetSpecialItems(cell->SpecialTileValue) : std::nullopt;
    if (!rows) return plain;
    int roll = engine::Random::Range(0, 100);
    const SpecialItemStatus* chosen = nullptr;
    for (const auto& row : *rows) {
        if (!row) continue;
        roll -= row->persent;
        if (roll < 0) {
            chosen = row.get();
            break;
        }
    }
    if (!chosen || (stage && stage->IsStageClear())) return plain;
    BlockInfo out = chosen->blockInfo;
    if (IsColourless(out.ID)) out.color = EColor::NONE;
    else if (out.color == EColor::NONE) out.color = plain.color;
    return out;
}

BlockInfo BoardFalling::RelicTilePick(GameTile* cell, const BlockInfo& plain) {
    const StageManager* stage = StageManager::GetInstance();
    const SpecialTileItemList* tables = SpecialTileItemList::GetInstance();
    const auto rows = tables ? tables->GetSpecialItems(cell->SpecialTileValue) : std::nullopt;
    if (!rows) return BlockInfo{plain.ID, plain.color, 1, 0};
    int roll = engine::Random::Range(0, 100);
    const SpecialItemStatus* chosen = nullptr;
    for (const auto& row : *rows) {
        if (!row) continue;
        int weight = row->persent;
        if (row->blockInfo.ID == EID::DROP_RELIC3) {
            const int moves = std::max(0, board_._dropReclicCount);
            weight = moves >= kRelic3Sure ? 100 : row->persent + kRelic3Bonus[moves];
        }
        roll -= weight;
        if (roll < 0) {
            chosen = row.get();
            break;
        }
    }
    BlockInfo out = plain;
    if (chosen) {
        out = chosen->blockInfo;
        if (IsColourless(out.ID)) out.color = EColor::NONE;
        else if (out.color == EColor::NONE) out.color = plain.color;
    }
    if (!chosen || !stage || stage->IsMissionClear(EID::DROP_RELIC3) || stage->IsStageClear()) out = plain;
    if (stage && stage->IsMissionBeing(EID::DROP_RELIC3)) {
        // Enough of them already on their way: hold back until some are collected.
        const BlockManager* blocks = BlockManager::GetInstance();
        const int onBoard = blocks ? static_cast<int>(blocks->GetBlocksToUseID(EID::DROP_RELIC3).size()) : 0;
        if (onBoard >= std::max(1, RemainingCount(*stage, EID::DROP_RELIC3) / 2)) {
            board_._dropReclicCount = 0;
            if (out.ID == EID::DROP_RELIC3) out = plain;
        }
    } else if (out.ID == EID::DROP_RELIC3) {
        out = plain;
    }
    if (out.ID == EID::DROP_RELIC3) board_._dropReclicCount = 0;
    return out;
}

void BoardFalling::CreateBlock() {
    BlockManager* blocks = BlockManager::GetInstance();
    StageManager* stage = StageManager::GetInstance();
    if (!blocks || !stage) return;

    EID relic = EID::NONE;
    if (stage->IsMissionBeing(EID::DROP_RELIC1) && !stage->IsMissionClear(EID::DROP_RELIC1) && blocks->RelicCoolTime1 < 1)
        relic = EID::DROP_RELIC1;
    if (stage->IsMissionBeing(EID::DROP_RELIC2) && !stage->IsMissionClear(EID::DROP_RELIC2) && blocks->RelicCoolTime2 < 1)
        relic = EID::DROP_RELIC2;
    if (relic != EID::NONE) {
        std::vector<GameTile*> candidates;
        for (const auto& h : board_.startTiles)
            if (GameTile* cell = h.get(); cell && cell->IsCreateBlock() && !cell->IsSpecialTile) candidates.push_back(cell);
        if (!candidates.empty()) {
            GameTile* cell = candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
            MakeStartBlock(cell, EColor::NONE, relic, 1, 0);
            (relic == EID::DROP_RELIC1 ? blocks->RelicCoolTime1 : blocks->RelicCoolTime2) = 2;
        }
    }

    const int colours = stage->GetBlockColorCount();
    for (const auto& h : board_.startTiles) {
        GameTile* cell = h.get();
        if (!cell || !cell->IsCreateBlock()) continue;
        const BlockInfo plain = stage->GetBlockInfo();
        if (!cell->IsSpecialTile) {
            const int c = static_cast<int>(plain.color);
            const EColor color = c >= 0 && c < colours ? plain.color : static_cast<EColor>(engine::Random::Range(0, colours));
            MakeStartBlock(cell, color, plain.ID, 1, plain.ETC);
            continue;
        }
        if (cell->SpecialTileValue == 1 || cell->SpecialTileValue == 2) {
            const BlockInfo pick = RelicTilePick(cell, plain);
            MakeStartBlock(cell, pick.color, pick.ID, pick.HP, pick.ETC);
            continue;
        }
        const BlockInfo pick = SpecialTilePick(cell, plain);
        GameBlock* piece = MakeStartBlock(cell, pick.color, pick.ID, pick.HP, pick.ETC);
        if (piece) BombDecoration::Attach(*piece);
    }
}

void BoardFalling::CreateBlockTest() {
    if (IsAbleToCreateBlock()) CreateBlock();
}

void BoardFalling::RelicException() {
    const StageManager* stage = StageManager::GetInstance();
    if (!stage || !(stage->IsMissionBeing(EID::DROP_RELIC1) || stage->IsMissionBeing(EID::DROP_RELIC2) ||
                    stage->IsMissionBeing(EID::DROP_RELIC3)))
        return;
    for (const auto& h : board_.endTiles)
        if (const GameTile* cell = h.get(); cell && cell->IsRelicTarget) return;
    for (const auto& h : board_.endTiles) {
        GameTile* cell = h.get();
        if (!cell) continue;
        cell->IsRelicTarget = true;
        engine::GameObject* arrow = board_.NewObject("Arrow", cell);
        if (!arrow) continue;
        if (auto* controller = arrow->GetComponent<ArrowController>()) controller->tile = cell;
        switch (cell->DropDirection()) {
            case EDirection::UP: BoardBuilder::Place(arrow, {0, 0.4f}, 180.0f); break;
            case EDirection::LEFT: BoardBuilder::Place(arrow, {-0.4f, 0}, 270.0f); break;
            case EDirection::RIGHT: BoardBuilder::Place(arrow, {0.4f, 0}, 90.0f); break;
            case EDirection::DOWN: BoardBuilder::Place(arrow, {0, -0.4f}, std::nullopt); break;
            default: break;
        }
    }
}

bool BoardFalling::CheckRelicDrop() const {
    for (const auto& h : board_.tileDictionary.Ordered()) {
        const GameTile* cell = h.get();
        if (!cell || !cell->IsRelicTarget) continue;
        if (const GameBlock* b = cell->NormalBlock(); b && IsRelic(b->id) && !b->isDropMoving) return true;
    }
    return false;
}

void BoardFalling::RelicRemove() {
    for (const auto& h : board_.tileDictionary.Ordered()) {
        GameTile* cell = h.get();
        if (!cell || !cell->IsRelicTarget) continue;
        GameBlock* relic = cell->NormalBlock();
        if (!relic || !IsRelic(relic->id) || relic->isDropMoving) continue;
        relic->Remove();
        cell->RemoveBlock(relic);
        relic->Clear();
    }
}

}  // namespace game
