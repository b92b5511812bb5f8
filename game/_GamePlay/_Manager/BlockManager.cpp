#include "_GamePlay/_Manager/BlockManager.h"

#include <algorithm>

#include "_GamePlay/BoardDataSource.h"
#include "_GamePlay/GameTile.h"
#include "_GamePlay/_GameBlock/BigObject.h"
#include "_GamePlay/_GameBlock/BombTimer.h"
#include "_GamePlay/_GameBlock/GameBlock.h"
#include "_GamePlay/StageManager.h"
#include "_GamePlay/_Manager/TileManager.h"
#include "_Module/DynamicObjectPool.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace game {

namespace {

struct TemplateChoice {
    const char* name;
    bool reuse;
};

// The template of a kind that has block data.
TemplateChoice TemplateOfKindWithData(EID id) {
    switch (id) {
        case EID::OAK: return {"Dice", true};
        case EID::BANDAGE: return {"Cloud", true};
        case EID::GIFTBOX: return {"GiftBox", true};
        case EID::CHAMELEON: return {"ChameleonBlock", true};
        case EID::RELIC_IN_INVISIBLE_BOX: return {"bckIce", true};
        case EID::GEAR_CORE: return {"GearCore", true};
        case EID::ACTINIARIA: return {"Actiniaria", true};
        case EID::CLAM: return {"Clam", true};
        case EID::TURN_BOX: return {"TurnBox", true};
        case EID::FIZZ: return {"bckBombBox", true};
        case EID::DOUBLE: return {"bckDouble", true};
        case EID::CONNECTION: return {"ObConnection", true};
        case EID::CREATOR_LAVA: return {"bckLavaCreator", true};
        case EID::CREATOR_BOMB: return {"ObBombCreator", true};
        case EID::FACTION: return {"Faction", true};
        case EID::COIN_BOX: return {"bckCoinBox", true};
        default: return {"bckObstacle", false};
    }
}

const char* BigObjectTemplate(EID id) {
    switch (id) {
        case EID::BIG_SIDE: return "bckBig";
        case EID::BIG_SIDE_COLOR: return "bckBigColor";
        case EID::BIG_SIDE_DIRECTION: return "bckBigDirection";
        case EID::GEAR: return "Gear";
        case EID::TABLET: return "Tablet22";
        default: return nullptr;
    }
}

}  // namespace

std::vector<GameBlock*> BlockManager::LiveBlocks() const {
    std::vector<GameBlock*> out;
    out.reserve(blockList.size());
    for (const auto& h : blockList)
        if (GameBlock* b = h.get()) out.push_back(b);
    return out;
}

void BlockManager::Init() {
    if (!spriteContainer) spriteContainer = SpriteContainer::FindInScene();
    RelicCoolTime1 = RelicCoolTime2 = 1;
    for (const auto& key : kCombineKeys) combines.emplace(key.itemSum, key.combine);
    InitBlockKind();
    bigObjList = {EID::BIG_SIDE, EID::BIG_SIDE_COLOR, EID::BIG_SIDE_DIRECTION, EID::GEAR};
    bigSizeDictionary = {{EID::BIG_SIDE, {2, 2}},
                         {EID::BIG_SIDE_COLOR, {2, 2}},
                         {EID::BIG_SIDE_DIRECTION, {2, 2}},
                         {EID::GEAR, {3, 3}}};
    IsEndObstacleActive = true;
    FireworkCount = 0;
}

void BlockManager::InitBlockKind() {
    blockKindList[EBlockKind::NORMAL] = {EID::NORMAL};
    blockKindList[EBlockKind::BOMB] = {EID::HORIZONTAL, EID::VERTICAL,  EID::X,
                                       EID::RHOMBUS,    EID::COLOR_BOMB, EID::FISH,
                                       EID::BOOSTER_ASTERISK, EID::BOOSTER_GREATBOMB};
    blockKindList[EBlockKind::OBSTACLE] = {
        EID::OAK,          EID::BOX,          EID::BOX_COLOR,  EID::GLASS_COLOR,       EID::LAVA,
        EID::ICE,          EID::BIG_SIDE,     EID::BIG_SIDE_COLOR, EID::BIG_SIDE_DIRECTION, EID::JAIL,
        EID::TIMEBOMB_ICE, EID::TIMEBOMB_LAVA, EID::SHIELD,    EID::ACTINIARIA,        EID::CLAM,
        EID::BANDAGE,      EID::CONNECTION,   EID::CREATOR_LAVA, EID::CREATOR_BOMB,    EID::METAL_OAK,
        EID::FACTION,      EID::COIN_BOX};
}

void BlockManager::Clear() {
    clearBombCount = 0;
    StopAllCoroutines();
    firstBlock.reset();
    secondBlock.reset();
    ClearPopCondition();
    combines.clear();
    popList.clear();
    blockKindList.clear();
    giftList.clear();
    // Each block's Clear takes it out of blockList, so walk a copy.
    const auto copy = LiveBlocks();
    for (GameBlock* b : copy) b->Clear();
    combine = ECombine::NONE;
    hasJamInCombine = false;
    FireworkCount = 0;
    swapCount = 0;
    rainbowBoxList.clear();
    blockList.clear();
    bigObjList.clear();
    bigSizeDictionary.clear();
}

EBlockKind BlockManager::GetBlockKind(EID id) const {
    for (const auto& [kind, ids] : blockKindList)
        if (std::find(ids.begin(), ids.end(), id) != ids.end()) return kind;
    return EBlockKind::NONE;
}

bool BlockManager::IsBigBlock(EID id) const {
    return std::find(bigObjList.begin(), bigObjList.end(), id) != bigObjList.end();
}

Vector2Int BlockManager::GetBigObjSize(EID id) const {
    auto it = bigSizeDictionary.find(id);
    return it == bigSizeDictionary.end() ? Vector2Int{0, 0} : it->second;
}

engine::GameObject* BlockManager::GetBigObject(EID id) const {
    const char* name = BigObjectTemplate(id);
    DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
    if (!name || !pool) return nullptr;
    return pool->GetObjectForType(name, false);
}

engine::SpritePtr BlockManager::GetBigSideColorSprite(EColor color) const {
    const auto i = static_cast<int>(color);
    if (color == EColor::NONE || i < 0 || i >= static_cast<int>(bigSideColorPartSprite.size())) return nullptr;
    return bigSideColorPartSprite[static_cast<size_t>(i)];
}

bool BlockManager::IsJamHater(EID id) {
    switch (id) {
        case EID::BOX:
        case EID::OAK:
        case EID::ICE:
        case EID::BOX_COLOR:
        case EID::GLASS_COLOR:
        case EID::LAVA:
        case EID::JAIL:
        case EID::BANDAGE:
        case EID::GIFTBOX:
        case EID::CHAMELEON:
        case EID::SHIELD:
        case EID::CLAM:
        case EID::CONNECTION:
        case EID::METAL_OAK: return true;
        default: return false;
    }
}

GameBlock* BlockManager::GetGameBlockOrNull(EID id) {
    const TemplateChoice choice =
        BoardDataSource::ObstacleData(id) ? TemplateOfKindWithData(id) : TemplateChoice{"bckNormal", true};
    DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
    engine::GameObject* obj = pool ? pool->GetObjectForType(choice.name, choice.reuse) : nullptr;
    if (!obj) return nullptr;
    auto* block = obj->GetComponent<GameBlock>();
    if (!block) {
        engine::Log::Warn("BlockManager: template '{}' has no block", choice.name);
        pool->PoolObject(obj, false);
        return nullptr;
    }
    block->Init();
    blockList.emplace_back(block);
    if (id == EID::TIMEBOMB_ICE || id == EID::TIMEBOMB_LAVA) {
        if (engine::GameObject* counter = pool->GetObjectForType("TimeBombText", false)) {
            if (auto* timer = counter->GetComponent<BombTimer>()) timer->Init(obj);
            else counter->SetParent(obj, false);
        }
    }
    return block;
}

bool BlockManager::IsTakenNew(const std::string& templateName) { return templateName == "bckObstacle"; }

void BlockManager::AddOpenBox(GameTile* tile, const BlockInfo& info) {
    if (!tile) return;
    for (const auto& [cell, reward] : giftList)
        if (cell.get() == tile) return;
    giftList.emplace_back(tile, info);
}

void BlockManager::AddRainbowBox(BigObject* bigObject) {
    if (!bigObject) return;
    for (const auto& h : rainbowBoxList)
        if (h.get() == bigObject) return;
    rainbowBoxList.emplace_back(bigObject);
}

void BlockManager::AddBlock(GameBlock* block) {
    if (!block) return;
    for (const auto& h : blockList)
        if (h.get() == block) return;
    blockList.emplace_back(block);
}

void BlockManager::RemoveBlockFromList(GameBlock* block) {
    if (!block) return;
    auto it = std::find_if(blockList.begin(), blockList.end(), [block](const auto& h) { return h.get() == block; });
    if (it != blockList.end()) blockList.erase(it);
}

engine::SpritePtr BlockManager::GetBlockSprite(EID id, EColor color, int hp) const {
    const SpriteContainer* sprites = spriteContainer.get();
    return sprites ? sprites->GetSpriteOrNull(id, color, hp) : nullptr;
}

engine::SpritePtr BlockManager::GetMissionSprite(EID id) const {
    const SpriteContainer* sprites = spriteContainer.get();
    return sprites ? sprites->GetMissionImage(id) : nullptr;
}

std::vector<GameBlock*> BlockManager::GetBlocksToUseID(EID id) const {
    std::vector<GameBlock*> out;
    for (GameBlock* b : LiveBlocks())
        if (b->id == id) out.push_back(b);
    return out;
}

int BlockManager::GetCountToUseIDandPreview(EID id) const {
    const TileManager* board = TileManager::GetInstance();
    int n = 0;
    for (GameBlock* b : LiveBlocks())
        if (b->id == id && b->Tile() && board && board->IsPreViewTile(b->Tile())) ++n;
    return n;
}

GameBlock* BlockManager::GetRandomNormalBlockOrNull() const {
    const TileManager* board = TileManager::GetInstance();
    std::vector<GameBlock*> candidates;
    for (GameBlock* b : LiveBlocks()) {
        GameTile* cell = b->Tile();
        if (b->id == EID::NORMAL && cell && board && board->IsPreViewTile(cell) && !cell->GetTopBlockOrNull())
            candidates.push_back(b);
    }
    if (candidates.empty()) return nullptr;
    return candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

void BlockManager::BombEnd() {
    for (GameBlock* b : LiveBlocks()) b->IsBombed = false;
}

void BlockManager::HighlightOff() {
    for (GameBlock* b : LiveBlocks()) b->SetHighlight(false);
}

void BlockManager::SetBlockCollider(bool value) {
    for (GameBlock* b : LiveBlocks()) b->SetColliderEnable(value);
}

void BlockManager::SetBlockPosition() {
    for (GameBlock* b : LiveBlocks()) b->SetTilePosition();
}

void BlockManager::ClearPopCondition() {
    popList.clear();
    for (const auto& h : blockList) {
        if (GameBlock* b = h.get()) {
            b->isPopConditionClear = false;
            b->IsMatchMark = false;
        }
    }
}

// ---------------------------------------------------------------- match finding

namespace {

constexpr EDirection kStraight[] = {EDirection::UP, EDirection::LEFT, EDirection::RIGHT, EDirection::DOWN};

bool IsUsable(const GameTile* cell, bool isFirst, const TileManager* board) {
    return cell && cell->IsPopAble() && (isFirst || !board || board->IsPreViewTile(cell));
}

// The block can leave its cell in the coming gravity step.
bool CanFallNow(const GameBlock* block, const GameTile* cell) {
    return block->IsDropAble() && cell->IsDropAble(cell->DropDirection());
}

// IsDropAbleMaybe starts by asking whether the block's cell can hand it on, so it never holds
// without CanFallNow; testing that first keeps the path walk off a settled board.
bool WillFall(const GameBlock* block, bool canFallNow) { return canFallNow && block->IsDropAbleMaybe(); }

}  // namespace

bool BlockManager::PopCheck(bool isFirst) {
    const TileManager* board = TileManager::GetInstance();
    bool found = false;
    // The search adds and removes no block, so the registry can be walked by index.
    for (std::size_t i = 0; i < blockList.size(); ++i) {
        GameBlock* seed = blockList[i].get();
        if (!seed) continue;
        GameTile* seedCell = seed->Tile();
        // A block that cannot leave its cell now is settled (see WillFall).
        if (!IsUsable(seedCell, isFirst, board) || CanFallNow(seed, seedCell)) continue;
        if (seed->IsMatchMark || seed->IsCombine || seed->id == EID::COLOR_BOMB) continue;

        std::vector<GameBlock*>& group = groupScratch_;
        group.clear();
        group.push_back(seed);
        seed->IsMatchMark = true;
        const EColor colour = seed->color;
        for (std::size_t m = 0; m < group.size(); ++m) {
            const GameTile* memberCell = group[m]->Tile();
            if (!memberCell) continue;
            for (EDirection d : kStraight) {
                GameTile* cell = memberCell->GetConnectTileOrNull(d);
                if (!IsUsable(cell, isFirst, board)) continue;
                GameBlock* next = cell->NormalBlock();
                if (!next || next->IsCombine) continue;
                const bool canFall = CanFallNow(next, cell);
                if (WillFall(next, canFall)) break;
                if (next->id == EID::COLOR_BOMB || canFall || next->color != colour || next->IsMatchMark) continue;
                group.push_back(next);
                next->IsMatchMark = true;
            }
        }
        // Smaller groups are dropped; their marks keep them from seeding again in this search.
        if (group.size() >= 3 && NormalPopCheck(group, isFirst)) found = true;
    }
    return found;
}

bool BlockManager::NormalPopCheck(const std::vector<GameBlock*>& group, bool isFirst) {
    const TileManager* board = TileManager::GetInstance();
    bool accepted = group.size() >= 4 && FishCheck(group);
    for (std::size_t k = 0; !accepted && k < std::size(kStraight); ++k) {
        const EDirection d = kStraight[k];
        bool success = false;
        // Every member is looked at even after a run is found: a block about to fall anywhere
        // beside the group still rejects it.
        for (GameBlock* member : group) {
            const GameTile* memberCell = member->Tile();
            if (memberCell && WillFall(member, CanFallNow(member, memberCell))) return false;
            if (!IsUsable(memberCell, isFirst, board) || memberCell->IsDropAble(memberCell->DropDirection())) continue;
            GameTile* cell = memberCell->GetConnectTileOrNull(d);
            if (!IsUsable(cell, isFirst, board)) continue;
            GameBlock* next = cell->NormalBlock();
            if (!next) continue;
            const bool canFall = CanFallNow(next, cell);
            if (WillFall(next, canFall)) return false;
            if (canFall) continue;
            int n = 2;
            for (;;) {
                if (next->color != member->color) {
                    --n;
                    break;
                }
                cell = cell->GetConnectTileOrNull(d);
                if (!IsUsable(cell, isFirst, board) || !(next = cell->NormalBlock())) break;
                if (WillFall(next, CanFallNow(next, cell))) return false;
                ++n;
            }
            if (n >= 3) success = true;
        }
        accepted = success;
    }
    if (!accepted) return false;
    auto& kept = popList.emplace_back();
    kept.reserve(group.size());
    for (GameBlock* b : group) kept.emplace_back(b);
    return true;
}

bool BlockManager::FishCheck(const std::vector<GameBlock*>& group) {
    const auto isMember = [&group](const GameTile* cell) {
        if (!cell || !cell->IsPopAble()) return false;
        const GameBlock* b = cell->NormalBlock();
        return b && std::find(group.begin(), group.end(), b) != group.end();
    };
    for (const GameBlock* member : group) {
        const GameTile* cell = member->Tile();
        if (cell && isMember(cell->GetConnectTileOrNull(EDirection::DOWN)) &&
            isMember(cell->GetConnectTileOrNull(EDirection::RIGHT)) &&
            isMember(cell->GetConnectTileOrNull(EDirection::DOWN_RIGHT)))
            return true;
    }
    return false;
}

void BlockManager::ChangeColorToMapSetting(const std::vector<Vector2Int>& fixedCells) {
    const StageManager* stage = StageManager::GetInstance();
    for (const auto& group : popList) {
        for (const auto& h : group) {
            GameBlock* b = h.get();
            if (!b || !stage) continue;
            // One draw per block and pass, also for blocks that keep their colour.
            const EColor drawn = stage->GetBlockInfo().color;
            if (drawn == EColor::NONE || drawn == b->color) continue;
            const GameTile* cell = b->Tile();
            if (cell && std::find(fixedCells.begin(), fixedCells.end(), cell->Matrix()) != fixedCells.end()) continue;
            b->Setting(drawn, b->id, b->hp, b->etc);
            b->ApplySprite();
        }
    }
    popList.clear();
}

bool BlockManager::IsMovingEnd() const {
    for (GameBlock* b : LiveBlocks())
        if (b->isMoving) return false;
    return true;
}

bool BlockManager::IsDropMoving() const {
    for (GameBlock* b : LiveBlocks())
        if (b->isDropMoving) return true;
    return false;
}

void BlockManager::EndDrop() {
    for (GameBlock* b : LiveBlocks()) {
        b->IsDropped = false;
        GameTile* cell = b->Tile();
        if (!cell) continue;
        const GameTile* below = cell->GetConnectTileOrNull(cell->DropDirection());
        if (below && below->TileKind() != ETileKind::START && below->IsDropAble(below->DropDirection()))
            b->IsDropped = true;
    }
}

void BlockManager::EndBlockSwap() {
    --swapCount;
    if (TileManager* board = TileManager::GetInstance()) board->SwapReset();
}

}  // namespace game
