// The refill and the relics of BoardFalling: the new pieces on the START cells, the relics'
// targets, their spawning on special cells and their leaving at the END cells.

#include <algorithm>

#include "_GamePlay/ArrowController.h"
#include "_GamePlay/BoardDataSource.h"
#include "_GamePlay/BombDecoration.h"
#include "_GamePlay/GameTile.h"
#include "_GamePlay/SpecialTileItemList.h"
#include "_GamePlay/StageManager.h"
#include "_GamePlay/_GameBlock/GameBlock.h"
#include "_GamePlay/_Manager/BlockManager.h"
#include "_GamePlay/_Manager/BoardBuilder.h"
#include "_GamePlay/_Manager/BoardFalling.h"
#include "_GamePlay/_Manager/TileManager.h"
#include "engine/Random.h"

namespace game {

namespace {

bool IsRelic(EID id) { return id == EID::DROP_RELIC1 || id == EID::DROP_RELIC2 || id == EID::DROP_RELIC3; }

// Both pickers use this to force EColor::NONE on these kinds. A kind not listed here whose row has
// no colour takes the plain piece's colour instead.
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
    // Empty entries are skipped and the first match ends the search, even with a count of 0. A
    // kind with no mission also gives 0.
    for (const auto& m : stage.preMissions)
        if (m && m->ID == id) return m->count;
    return 0;
}

// Extra weight of a DROP_RELIC3 row by the moves since the last one; from 5 moves on the row
// takes every roll.
constexpr int kRelic3Bonus[] = {0, 5, 10, 30, 50};
// Must stay equal to the number of entries in kRelic3Bonus: the table is indexed only by move
// counts below this value.
constexpr int kRelic3Sure = 5;

}  // namespace

bool BoardFalling::IsAbleToCreateBlock() const {
    for (const auto& h : board_.startTiles)
        if (const GameTile* cell = h.get(); cell && cell->IsCreateBlock()) return true;
    return false;
}

// Returns null, with the cell untouched, when there is no block manager or it gives no piece for
// the id, so a caller that uses the result has to test it.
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

// Picks a row of the cell's table by weight. The plain piece is the fallback for a missing table,
// a roll that no row takes, or a stage already cleared.
BlockInfo BoardFalling::SpecialTilePick(GameTile* cell, const BlockInfo& plain) {
    const StageManager* stage = StageManager::GetInstance();
    const SpecialTileItemList* tables = SpecialTileItemList::GetInstance();
    const auto rows = tables ? tables->GetSpecialItems(cell->SpecialTileValue) : std::nullopt;
    if (!rows) return plain;
    // Each row takes a slice of 0 to 99 as wide as its persent. With rows of 30 and 20, a roll of
    // 35 becomes 5 after the first and -15 after the second, which is chosen; 50 and above choose
    // nothing.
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
    // A missing stage does not block the pick here, unlike in RelicTilePick, where it forces the
    // plain piece.
    if (!chosen || (stage && stage->IsStageClear())) return plain;
    BlockInfo out = chosen->blockInfo;
    if (IsColourless(out.ID)) out.color = EColor::NONE;
    else if (out.color == EColor::NONE) out.color = plain.color;
    return out;
}

// Same weighted roll as SpecialTilePick, but the DROP_RELIC3 row grows with the move counter, and
// the result is then held against the mission's state and the relics already on the board.
BlockInfo BoardFalling::RelicTilePick(GameTile* cell, const BlockInfo& plain) {
    const StageManager* stage = StageManager::GetInstance();
    const SpecialTileItemList* tables = SpecialTileItemList::GetInstance();
    const auto rows = tables ? tables->GetSpecialItems(cell->SpecialTileValue) : std::nullopt;
    // Without a table only the id and colour of the plain piece are kept, with 1 hit point and no
    // extra value. The later fallbacks return it with its own HP and ETC.
    if (!rows) return BlockInfo{plain.ID, plain.color, 1, 0};
    int roll = engine::Random::Range(0, 100);
    const SpecialItemStatus* chosen = nullptr;
    for (const auto& row : *rows) {
        if (!row) continue;
        int weight = row->persent;
        if (row->blockInfo.ID == EID::DROP_RELIC3) {
            // A negative counter is read as 0, which keeps the index below inside the bonus table.
            const int moves = std::max(0, board_._dropReclicCount);
            // With persent 10 and 3 moves the weight is 10 + 30 = 40. At 5 moves it is 100, more
            // than any roll, though rows listed earlier still get their share first.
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
    // Drops the pick of whatever kind, not just a relic, once the DROP_RELIC3 mission or the whole
    // stage is clear.
    if (!chosen || !stage || stage->IsMissionClear(EID::DROP_RELIC3) || stage->IsStageClear()) out = plain;
    if (stage && stage->IsMissionBeing(EID::DROP_RELIC3)) {
        // Enough of them already on their way: hold back until some are collected.
        const BlockManager* blocks = BlockManager::GetInstance();
        const int onBoard = blocks ? static_cast<int>(blocks->GetBlocksToUseID(EID::DROP_RELIC3).size()) : 0;
        // With 7 still to collect the limit is 7 / 2 = 3 on the board. With 1 left the division
        // gives 0, and the lower bound of 1 still lets one appear. At the limit the counter
        // restarts even if another kind was picked.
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

// Places at most one DROP_RELIC1 or DROP_RELIC2 first, while the ordinary start cells are still
// open to it, then fills the cells that still answer IsCreateBlock.
void BoardFalling::CreateBlock() {
    BlockManager* blocks = BlockManager::GetInstance();
    StageManager* stage = StageManager::GetInstance();
    if (!blocks || !stage) return;

    EID relic = EID::NONE;
    if (stage->IsMissionBeing(EID::DROP_RELIC1) && !stage->IsMissionClear(EID::DROP_RELIC1) && blocks->RelicCoolTime1 < 1)
        relic = EID::DROP_RELIC1;
    // When both relics are due this second test wins. The first one's cool time is left alone, so
    // it remains due.
    if (stage->IsMissionBeing(EID::DROP_RELIC2) && !stage->IsMissionClear(EID::DROP_RELIC2) && blocks->RelicCoolTime2 < 1)
        relic = EID::DROP_RELIC2;
    if (relic != EID::NONE) {
        std::vector<GameTile*> candidates;
        for (const auto& h : board_.startTiles)
            if (GameTile* cell = h.get(); cell && cell->IsCreateBlock() && !cell->IsSpecialTile) candidates.push_back(cell);
        // With no free ordinary cell the cool time is not restarted, so the relic is tried again
        // on a later call. The test also keeps the random index off an empty list.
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
        // Drawn for special cells too, where it serves as the fallback piece and colour.
        const BlockInfo plain = stage->GetBlockInfo();
        if (!cell->IsSpecialTile) {
            const int c = static_cast<int>(plain.color);
            // A colour outside the stage's range is replaced by a random one inside it: with 5
            // colours, a value of 6 or -1 becomes one of 0 to 4.
            const EColor color = c >= 0 && c < colours ? plain.color : static_cast<EColor>(engine::Random::Range(0, colours));
            MakeStartBlock(cell, color, plain.ID, 1, plain.ETC);
            continue;
        }
        // These two values go through the relic rules; the other special cells use the plain table
        // pick and may get a bomb decoration.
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

// Marks the END cells as relic targets and gives them arrows, only when the stage has a relic
// mission.
void BoardFalling::RelicException() {
    const StageManager* stage = StageManager::GetInstance();
    if (!stage || !(stage->IsMissionBeing(EID::DROP_RELIC1) || stage->IsMissionBeing(EID::DROP_RELIC2) ||
                    stage->IsMissionBeing(EID::DROP_RELIC3)))
        return;
    // One marked cell means the setup was done already; going on would add a second arrow to each
    // cell.
    for (const auto& h : board_.endTiles)
        if (const GameTile* cell = h.get(); cell && cell->IsRelicTarget) return;
    for (const auto& h : board_.endTiles) {
        GameTile* cell = h.get();
        if (!cell) continue;
        // Set before the arrow is made, so the cell collects relics even if no arrow can be
        // created.
        cell->IsRelicTarget = true;
        engine::GameObject* arrow = board_.NewObject("Arrow", cell);
        if (!arrow) continue;
        if (auto* controller = arrow->GetComponent<ArrowController>()) controller->tile = cell;
        // The arrow sits 0.4 from the cell's centre on the side the piece leaves by, turned to
        // match; DOWN passes no rotation.
        switch (cell->DropDirection()) {
            case EDirection::UP: BoardBuilder::Place(arrow, {0, 0.4f}, 180.0f); break;
            case EDirection::LEFT: BoardBuilder::Place(arrow, {-0.4f, 0}, 270.0f); break;
            case EDirection::RIGHT: BoardBuilder::Place(arrow, {0.4f, 0}, 90.0f); break;
            case EDirection::DOWN: BoardBuilder::Place(arrow, {0, -0.4f}, std::nullopt); break;
            default: break;
        }
    }
}

// What the list reads: which cells the dictionary holds and in what order (its revision), and
// each one's relic-target flag (counted by RelicTargetRevision). A cell destroyed since reads
// as null, as it does in the dictionary.
const std::vector<engine::Handle<GameTile>>& BoardFalling::RelicTargets() const {
    const RelicKey now{RelicTargetRevision::Now(), board_.tileDictionary.Revision()};
    // The reference handed out is to the member itself, so a later call under a changed key
    // rewrites the list a caller may still hold.
    if (relicKey_ && *relicKey_ == now) return relicTargets_;
    relicKey_ = now;
    relicTargets_.clear();
    for (const auto& h : board_.tileDictionary.Ordered())
        if (const GameTile* cell = h.get(); cell && cell->IsRelicTarget) relicTargets_.push_back(h);
    return relicTargets_;
}

// Applies the same tests as RelicRemove, without changing anything: true means a relic has come to
// rest on a target and can be collected.
bool BoardFalling::CheckRelicDrop() const {
    for (const auto& h : RelicTargets()) {
        const GameTile* cell = h.get();
        if (!cell || !cell->IsRelicTarget) continue;
        if (const GameBlock* b = cell->NormalBlock(); b && IsRelic(b->id) && !b->isDropMoving) return true;
    }
    return false;
}

// By place in the list, which nothing in the walk changes (a relic leaving changes no flag).
void BoardFalling::RelicRemove() {
    const auto& targets = RelicTargets();
    for (std::size_t i = 0; i < targets.size(); ++i) {
        GameTile* cell = targets[i].get();
        if (!cell || !cell->IsRelicTarget) continue;
        GameBlock* relic = cell->NormalBlock();
        // A relic still moving is left for a later call, once it has landed.
        if (!relic || !IsRelic(relic->id) || relic->isDropMoving) continue;
        relic->Remove();
        cell->RemoveBlock(relic);
        // Clear comes last and still uses the piece, so neither of the two calls before it may
        // destroy it.
        relic->Clear();
    }
}

}  // namespace game
