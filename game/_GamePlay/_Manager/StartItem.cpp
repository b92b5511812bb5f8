/*
 * Places a reward item or a board booster on a random plain block of the shown window. Both paths
 * share PickTarget, which filters the block list through Qualifies. Add leaves the block as it is
 * and hands the target, kind and colour to a flying icon, whereas AddBooster changes the block's
 * kind first and then plays an animation over it. When a sprite or template is missing, Add gives
 * up with the block unchanged, while AddBooster shows the new piece directly.
 */
#include "_GamePlay/_Manager/StartItem.h"

#include <utility>
#include <vector>

#include "_GamePlay/BoosterController.h"
#include "_GamePlay/CountedEffect.h"
#include "_GamePlay/GameTile.h"
#include "_GamePlay/RewardAdsGetItem.h"
#include "_GamePlay/_GameBlock/GameBlock.h"
#include "_GamePlay/_Manager/AnimationManager.h"
#include "_GamePlay/_Manager/BlockManager.h"
#include "_GamePlay/_Manager/TileManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Templates.h"

namespace game {

EID StartItem::Kind(int ranNum) {
    switch (ranNum) {
        case 0: return EID::VERTICAL;
        case 1: return EID::HORIZONTAL;
        case 2: return EID::RHOMBUS;
        case 3: return EID::COLOR_BOMB;
        default: return EID::NONE;
    }
}

// The cell is passed separately so that a caller can ask about a cell it remembered: a block that
// has since moved elsewhere fails the first test.
bool StartItem::Qualifies(const GameBlock& block, const GameTile* cell) {
    if (!cell || block.Tile() != cell || block.id != EID::NORMAL) return false;
    if (block.isMoving || block.isDropMoving || block.IsMatchMark || block.IsCombine) return false;
    const TileManager* board = TileManager::GetInstance();
    // A cell covered by a top block is refused, and without a board nothing qualifies.
    return board && board->IsPreViewTile(cell) && !cell->GetTopBlockOrNull() && cell->IsPopAble() &&
           cell->IsSwapAble(EDirection::NONE);
}

// Candidates are gathered first and one is drawn by index, so each qualifying block is equally
// likely.
GameBlock* StartItem::PickTarget(const BlockManager& blocks) {
    std::vector<GameBlock*> candidates;
    for (const auto& h : blocks.blockList)
        if (GameBlock* b = h.get(); b && Qualifies(*b, b->Tile())) candidates.push_back(b);
    if (candidates.empty()) return nullptr;
    return candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

void StartItem::Add(BlockManager& blocks, int ranNum) {
    GameBlock* target = PickTarget(blocks);
    const EID kind = Kind(ranNum);
    // An unknown number ends here without a warning, since no item was due; the later exits log
    // the lost item.
    if (kind == EID::NONE) return;
    if (!target) {
        engine::Log::Warn("Reward item {} lost: no plain block to place it on", static_cast<int>(kind));
        return;
    }
    // The colour bomb's sprite is looked up without a colour, the other kinds' with the target's
    // own.
    engine::SpritePtr sprite =
        blocks.GetBlockSprite(kind, kind == EID::COLOR_BOMB ? EColor::NONE : target->color.value(), 1);
    if (!sprite) {
        engine::Log::Warn("Reward item {} lost: no sprite for it", static_cast<int>(kind));
        return;
    }
    // An item already held by the block manager is used first; a new one is instantiated only when
    // there is none and the template exists.
    if (!blocks.rewardChangeItem && engine::Templates::Has(BlockManager::kRewardChangeItem))
        if (engine::GameObject* g = engine::Templates::Instantiate(BlockManager::kRewardChangeItem))
            blocks.rewardChangeItem = g->GetComponent<RewardAdsGetItem>();
    RewardAdsGetItem* item = blocks.rewardChangeItem.get();
    if (!item) {
        engine::Log::Warn("Reward item {} lost: no \"{}\" template to fly it", static_cast<int>(kind),
                          BlockManager::kRewardChangeItem);
        return;
    }
    blocks.rewardChangeItem.reset();  // the flight removes its object when it lands
    item->SetProperty(target, kind, target->color);
    // Tile() cannot be null here, because Qualifies accepted this block only with a cell earlier
    // in the same call.
    const engine::Vec3 end = target->Tile()->GetWorldPosition();
    item->StartAnim(std::move(sprite), {0, 0.4f}, end.xy(), 0.5f);
}

void StartItem::AddBooster(BlockManager& blocks, EID kind) {
    // Refused before a target is picked, so a wrong kind never alters a block.
    if (!IsBoardBooster(kind)) {
        engine::Log::Warn("Board booster {} refused: only the great bomb and the asterisk are placed", static_cast<int>(kind));
        return;
    }
    GameBlock* target = PickTarget(blocks);
    if (!target) {
        engine::Log::Warn("Board booster {} lost: no plain block to place it on", static_cast<int>(kind));
        return;
    }
    // The block is the booster from now on; it keeps its picture until the animation ends.
    target->Setting(target->color, kind, 1, 0);
    engine::SpritePtr sprite = blocks.GetBlockSprite(kind, EColor::NONE, 1);
    engine::GameObject* flight = nullptr;
    // The template is instantiated only when there is a sprite to show, which avoids creating an
    // object just to destroy it.
    if (sprite && engine::Templates::Has(blocks.BoosterChangeItem))
        flight = engine::Templates::Instantiate(blocks.BoosterChangeItem, blocks.gameObject());
    BoosterController* booster = flight ? flight->GetComponent<BoosterController>() : nullptr;
    if (!booster) {
        engine::Log::Warn("Board booster {}: no {} to show it; the block shows it at once", static_cast<int>(kind),
                          sprite ? "\"" + blocks.BoosterChangeItem + "\" template" : std::string("sprite"));
        // The template was there but carries no BoosterController, so the fresh object is of no
        // use and must not stay in the scene.
        if (flight) engine::GameObject::Destroy(flight);
        target->ApplySprite();
        return;
    }
    // No swap and no hint while it plays: its end gives the board back.
    blocks.IsSwapAble = false;
    // Swaps are switched off and the count raised only after the last early return, so a failed
    // start leaves the board playable with nothing to undo.
    ++AnimationManager::AnimCount;
    CountedEffect::Hold(flight);
    booster->StartAnimation(target, kind, std::move(sprite));
}

}  // namespace game
