/*
 * Each homing launch asks for one cell, and the search falls through three tiers, moving on
 * whenever a tier yields kNoCell. The first two tiers collect candidate cells and share one pick,
 * which skips cells in preAutoTargetVectorList; the last tier takes a random normal block's cell
 * without looking at that list. The result is recorded there, so later launches spread out until
 * EndTurn empties it. Init has to fill the kind table first: with an empty table the mission and
 * obstacle tiers find nothing.
 */
#include "_GamePlay/_Manager/AutoTargetGetter.h"

#include <algorithm>
#include <utility>

#include "_GamePlay/GameTile.h"
#include "_GamePlay/_GameBlock/GameBlock.h"
#include "_GamePlay/_Manager/BlockManager.h"
#include "_GamePlay/StageManager.h"
#include "_GamePlay/_Manager/TileManager.h"
#include "engine/Random.h"

namespace game {

namespace {
// Without a board manager any existing cell passes; a null cell fails either way, so callers may
// hand in a lookup's result unchecked.
bool Visible(const GameTile* cell) {
    const TileManager* board = TileManager::GetInstance();
    return cell && (!board || board->IsPreViewTile(cell));
}
}  // namespace

void AutoTargetGetter::Init() {
    // Emptied first because emplace keeps an entry that is already there. A mission whose kind is
    // missing from the table is skipped as a target.
    missionTypeIDListDictionary.clear();
    for (EID id : {EID::NORMAL, EID::RELIC_IN_INVISIBLE_BOX, EID::TABLET_FLOOR, EID::TABLET, EID::BIG_SIDE,
                   EID::COIN_BOX, EID::GOLD, EID::GLASS_COLOR, EID::CLAM, EID::BIG_SIDE_COLOR, EID::CHAMELEON,
                   EID::TURN_BOX, EID::DOUBLE, EID::ACTINIARIA})
        missionTypeIDListDictionary.emplace(id, ETargetType::DESTROY);
    missionTypeIDListDictionary.emplace(EID::JAM, ETargetType::SPREAD);
    for (EID id : {EID::DROP_RELIC1, EID::DROP_RELIC2, EID::DROP_RELIC3})
        missionTypeIDListDictionary.emplace(id, ETargetType::MOVE);
    // These kinds add no candidates as missions; they are reached through GetMatrixObstacleBlock,
    // whether or not a mission asks for them.
    for (EID id : {EID::BOX, EID::JAIL, EID::SHIELD, EID::LAVA, EID::BANDAGE, EID::CREATOR_LAVA, EID::TIMEBOMB_ICE,
                   EID::METAL_BOX, EID::GIFTBOX, EID::OAK, EID::BOX_COLOR, EID::FIZZ})
        missionTypeIDListDictionary.emplace(id, ETargetType::OBSTACLE);
}

void AutoTargetGetter::Clear() {
    missionTypeIDListDictionary.clear();
    preAutoTargetVectorList.clear();
}

Vector2Int AutoTargetGetter::GetAutoTargetPosition(const BlockList& blocks, bool isSpread) {
    Vector2Int cell = GetMatrixMissionBlock(blocks, isSpread);
    if (cell == kNoCell) cell = GetMatrixObstacleBlock(blocks);
    if (cell == kNoCell) {
        const BlockManager* manager = BlockManager::GetInstance();
        const GameBlock* b = manager ? manager->GetRandomNormalBlockOrNull() : nullptr;
        cell = b && b->Tile() ? b->Tile()->Matrix() : kNoCell;
    }
    preAutoTargetVectorList.push_back(cell);
    return cell;
}

Vector2Int AutoTargetGetter::GetMatrixMissionBlock(const BlockList& blocks, bool isSpread) const {
    std::vector<Vector2Int> candidates;
    const StageManager* stage = StageManager::GetInstance();
    const TileManager* board = TileManager::GetInstance();
    if (!stage) return kNoCell;
    for (const auto& mission : stage->preMissions) {
        if (!mission || mission->count == 0) continue;
        auto entry = missionTypeIDListDictionary.find(mission->ID);
        if (entry == missionTypeIDListDictionary.end()) continue;
        switch (entry->second) {
            case ETargetType::SPREAD:
                // Jam missions count only for a launch that starts on jam. Then the cell of any
                // visible block without jam will do, whatever the block's kind.
                if (!isSpread) break;
                for (const auto& h : blocks) {
                    const GameBlock* b = h.get();
                    const GameTile* cell = b ? b->Tile() : nullptr;
                    if (Visible(cell) && !cell->IsFreeJam()) candidates.push_back(cell->Matrix());
                }
                break;
            case ETargetType::DESTROY:
                for (const auto& h : blocks) {
                    const GameBlock* b = h.get();
                    const GameTile* cell = b ? b->Tile() : nullptr;
                    if (!b || b->id != mission->ID || !Visible(cell)) continue;
                    // The kind alone is not enough for three of them: a normal block must have the
                    // mission's colour, a turn box must be red at the moment, and a tablet needs a
                    // block at FLOOR depth in its cell.
                    if (b->id == EID::NORMAL && b->color != mission->color) continue;
                    if (b->id == EID::TURN_BOX && b->color != EColor::RED) continue;
                    if (b->id == EID::TABLET && !cell->GetBlockOrNULL(EDepth::FLOOR)) continue;
                    candidates.push_back(cell->Matrix());
                }
                break;
            case ETargetType::MOVE:
                for (const auto& h : blocks) {
                    const GameBlock* b = h.get();
                    const GameTile* cell = b ? b->Tile() : nullptr;
                    if (!b || b->id != mission->ID || !Visible(cell) || !board) continue;
                    // A drop relic is helped by clearing its way, so the target is the next cell
                    // and not the relic's own. A missing next cell fails Visible.
                    const GameTile* next = board->GetNextTileOrNull(cell);
                    if (Visible(next) && next->IsBombPopAble()) candidates.push_back(next->Matrix());
                }
                break;
            case ETargetType::OBSTACLE: break;
        }
        // The break inside the switch leaves only the switch; this one ends the mission loop.
        // Candidates from earlier missions stay in the draw.
        if (entry->second == ETargetType::SPREAD && isSpread && !candidates.empty()) break;
    }
    return Choose(std::move(candidates));
}

Vector2Int AutoTargetGetter::GetMatrixObstacleBlock(const BlockList& blocks) const {
    std::vector<Vector2Int> candidates;
    for (const auto& kind : blocks) {
        const GameBlock* b = kind.get();
        if (!b) continue;
        auto entry = missionTypeIDListDictionary.find(b->id);
        if (entry == missionTypeIDListDictionary.end() || entry->second != ETargetType::OBSTACLE) continue;
        // The inner pass runs once per block of the kind, so the weight grows with the square of
        // the count: 3 boxes and 1 jail, all visible, give 9 box entries and 1 jail entry, a 9 in
        // 10 chance for a box.
        for (const auto& h : blocks) {
            const GameBlock* same = h.get();
            if (same && same->id == b->id && Visible(same->Tile())) candidates.push_back(same->Tile()->Matrix());
        }
    }
    return Choose(std::move(candidates));
}

Vector2Int AutoTargetGetter::Choose(std::vector<Vector2Int> candidates) const {
    // Returning before the seed is drawn means an empty list uses up nothing from the run's
    // source.
    if (candidates.empty()) return kNoCell;
    // A generator of its own, seeded from the run's source, so a run stays repeatable.
    engine::SeededRandom deal(engine::Random::Source().NextU32());
    // Shuffles from the back: with 3 entries, slot 2 swaps with one of slots 0 to 2, then slot 1
    // with slot 0 or 1. Repeated cells keep their weight.
    for (int n = static_cast<int>(candidates.size()); n >= 2; --n)
        std::swap(candidates[static_cast<size_t>(deal.Range(0, n))], candidates[static_cast<size_t>(n - 1)]);
    for (const Vector2Int& cell : candidates)
        if (std::find(preAutoTargetVectorList.begin(), preAutoTargetVectorList.end(), cell) ==
            preAutoTargetVectorList.end())
            return cell;
    return kNoCell;
}

}  // namespace game
