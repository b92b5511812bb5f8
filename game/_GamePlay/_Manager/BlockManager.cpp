#include "_GamePlay/_Manager/BlockManager.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>

#include "_GamePlay/AutoTargetBomb.h"
#include "_GamePlay/BoardDataSource.h"
#include "_GamePlay/BoardSound.h"
#include "_GamePlay/DummyObject.h"
#include "_GamePlay/GameTile.h"
#include "_GamePlay/_GameBlock/BigObject.h"
#include "_GamePlay/_GameBlock/BombTimer.h"
#include "_GamePlay/HintInfo.h"
#include "_GamePlay/MissionKind.h"
#include "_GamePlay/_GameBlock/BigObject.h"
#include "_GamePlay/_GameBlock/GameBlock.h"
#include "_GamePlay/StageManager.h"
#include "_GamePlay/_Manager/AnimationManager.h"
#include "_GamePlay/_Manager/AutoTargetGetter.h"
#include "_GamePlay/_Manager/ObstacleTurn.h"
#include "_GamePlay/_Manager/TileManager.h"
#include "_GamePlay/LogicStates/PopLogic.h"
#include "_GamePlay/_Manager/LogicManager.h"
#include "_Module/DynamicObjectPool.h"
#include "_Module/Moving.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SpriteRenderer.h"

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
    InitCombine();
    InitBlockKind();
    bigObjList = {EID::BIG_SIDE, EID::BIG_SIDE_COLOR, EID::BIG_SIDE_DIRECTION, EID::GEAR};
    bigSizeDictionary = {{EID::BIG_SIDE, {2, 2}},
                         {EID::BIG_SIDE_COLOR, {2, 2}},
                         {EID::BIG_SIDE_DIRECTION, {2, 2}},
                         {EID::GEAR, {3, 3}}};
    IsEndObstacleActive = true;
    FireworkCount = 0;
    if (!autoTargetGetter) autoTargetGetter = gameObject()->GetComponent<AutoTargetGetter>();
    if (!autoTargetGetter) autoTargetGetter = gameObject()->AddComponent<AutoTargetGetter>();
    autoTargetGetter->Init();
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
    itemList.clear();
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
    if (AutoTargetGetter* getter = autoTargetGetter.get()) getter->Clear();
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
    if (AutoTargetGetter* getter = autoTargetGetter.get()) getter->EndTurn();
}

void BlockManager::ResetFishPosition() {
    if (AutoTargetGetter* getter = autoTargetGetter.get()) getter->EndTurn();
}

void BlockManager::MoneyItemJamApply(GameTile* cell) {
    if (cell && cell->IsFreeJam()) hasJamInCombine = true;
}

// ---------------------------------------------------------------- colour-bomb lightning

void BlockManager::RegisterRainbow(EColor color, EID targetID, GameBlock* block, bool isJam) {
    if (!block) return;
    if (color == EColor::NONE) {
        color = GetMostColor();
        targetID = EID::NORMAL;
    }
    block->StartRainbow(GetBlocksToUsingColor(color, block), targetID, isJam);
}

EColor BlockManager::GetMostColor() const {
    const TileManager* board = TileManager::GetInstance();
    const auto visible = [board](const GameBlock* b) { return b->Tile() && (!board || board->IsPreViewTile(b->Tile())); };
    EColor best = EColor::NONE;
    int bestCount = 0;
    for (EColor c : {EColor::RED, EColor::YELLOW, EColor::GREEN, EColor::BLUE, EColor::PURPLE, EColor::ORANGE}) {
        int n = 0;
        for (const GameBlock* b : LiveBlocks())
            if (b->color == c && visible(b)) ++n;
        if (n > bestCount) {
            best = c;
            bestCount = n;
        }
    }
    return best;
}

std::vector<GameBlock*> BlockManager::GetBlocksToUsingColor(EColor color, const GameBlock* except) const {
    const TileManager* board = TileManager::GetInstance();
    std::vector<GameBlock*> out;
    for (GameBlock* b : LiveBlocks()) {
        const GameTile* cell = b->Tile();
        if (b == except || !cell || (board && !board->IsPreViewTile(cell))) continue;
        if (b->color == color && cell->IsPopAble() && b->property.popProperty.ColorPop) out.push_back(b);
    }
    return out;
}

// ---------------------------------------------------------------- homing fish

void BlockManager::ActiveAutoTargetBomb(GameTile* startTile, EColor color, ECombine combine) {
    DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
    engine::GameObject* obj = pool && startTile ? pool->GetObjectForType("AutoTargetBomb", false) : nullptr;
    AutoTargetBomb* fish = obj ? obj->GetComponent<AutoTargetBomb>() : nullptr;
    if (!fish) {
        // The launch was counted already; a fish that cannot fly must not keep the board waiting.
        engine::Log::Warn("BlockManager: no 'AutoTargetBomb' to launch; the fish is dropped");
        if (obj) engine::GameObject::Destroy(obj);
        AnimationManager::Lower(AnimationManager::AutoTargetBombCount);
        return;
    }
    const engine::Vec3 at = startTile->GetWorldPosition();
    const bool spread = startTile->IsFreeJam();
    fish->Setting(at.x, at.y, color, combine, spread);
    fish->TakeCount();
    const Vector2Int cell = GetAutoTargetVector2Int(spread);
    const TileManager* board = TileManager::GetInstance();
    fish->SetTarget(board ? board->GetTileOrNull(cell) : nullptr);
}

Vector2Int BlockManager::GetAutoTargetVector2Int(bool isFreejam) {
    AutoTargetGetter* getter = autoTargetGetter.get();
    return getter ? getter->GetAutoTargetPosition(blockList, isFreejam) : AutoTargetGetter::kNoCell;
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

}  // namespace

void BlockManager::BeginSearch(bool isFirst) {
    searchFirst_ = isFirst;
    if (++searchStamp_ == 0) {  // wrapped: forget every entry
        for (auto& e : searchCells_) e.stamp = 0;
        searchStamp_ = 1;
    }
    const TileManager* board = searchBoard_ = TileManager::GetInstance();
    const Vector2Int sections = board ? board->map99Matrix : Vector2Int{0, 0};
    const int columns = std::max(0, sections.x) * 9, rows = std::max(0, sections.y) * 9;
    if (columns != searchColumns_ || searchCells_.size() != static_cast<std::size_t>(columns * rows)) {
        searchColumns_ = columns;
        searchCells_.assign(static_cast<std::size_t>(columns * rows), SearchCell{});
    }
}

// Most asks hit a cell already asked in this search; only the first one does the work.
inline BlockManager::SearchCell& BlockManager::Probe(GameTile* cell) {
    const Vector2Int m = cell->Matrix();
    const auto i = static_cast<std::size_t>(m.y) * static_cast<std::size_t>(searchColumns_) + static_cast<std::size_t>(m.x);
    if (m.x >= 0 && m.x < searchColumns_ && m.y >= 0 && i < searchCells_.size()) {
        SearchCell& e = searchCells_[i];
        return e.stamp == searchStamp_ ? e : Learn(e, cell, searchStamp_);
    }
    return Learn(searchSpare_, cell, 0);
}

// A cell is usable when it is pop-able and, unless the start board is built, in the window.
BlockManager::SearchCell& BlockManager::Learn(SearchCell& e, GameTile* cell, std::uint32_t stamp) {
    e.stamp = stamp;
    e.popAble = cell->IsPopAble();
    e.usable = e.popAble && (searchFirst_ || !searchBoard_ || searchBoard_->IsPreViewTile(cell));
    e.normal = cell->NormalBlock();
    e.handsOn = cell->IsDropAble(cell->DropDirection());
    e.willFall = -1;
    return e;
}

// IsDropAbleMaybe starts by asking whether the block's cell can hand it on, so it never holds
// for a block that cannot fall now; testing that first keeps the path walk off a settled board.
inline bool BlockManager::WillFall(GameBlock* block, GameTile* cell) {
    SearchCell& e = Probe(cell);
    if (!e.handsOn || !block->IsDropAble()) return false;
    if (block != e.normal) return block->IsDropAbleMaybe();
    if (e.willFall < 0) e.willFall = block->IsDropAbleMaybe() ? 1 : 0;
    return e.willFall == 1;
}

bool BlockManager::PopCheck(bool isFirst) {
    BeginSearch(isFirst);
    inSearch_ = true;
    bool found = false;
    // The search adds and removes no block, so the registry can be walked by index.
    for (std::size_t i = 0; i < blockList.size(); ++i) {
        GameBlock* seed = blockList[i].get();
        if (!seed) continue;
        GameTile* seedCell = seed->Tile();
        if (!seedCell) continue;
        const SearchCell& at = Probe(seedCell);
        // Settled: IsDropAbleMaybe cannot hold either when the block cannot fall now.
        if (!at.usable || (at.handsOn && seed->IsDropAble())) continue;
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
                if (!cell) continue;
                const SearchCell& e = Probe(cell);
                GameBlock* next = e.normal;
                if (!e.usable || !next || next->IsCombine) continue;
                const bool canFall = e.handsOn && next->IsDropAble();
                if (canFall && WillFall(next, cell)) break;
                if (next->id == EID::COLOR_BOMB || canFall || next->color != colour || next->IsMatchMark) continue;
                group.push_back(next);
                next->IsMatchMark = true;
            }
        }
        // Smaller groups are dropped; their marks keep them from seeding again in this search.
        if (group.size() >= 3 && NormalPopCheck(group, isFirst)) found = true;
    }
    inSearch_ = false;
    searchBoard_ = nullptr;
    return found;
}

bool BlockManager::NormalPopCheck(const std::vector<GameBlock*>& group, bool isFirst) {
    const bool ownSearch = !inSearch_ || isFirst != searchFirst_;
    if (ownSearch) BeginSearch(isFirst);
    const bool accepted = HasRunOrSquare(group);
    if (ownSearch) searchBoard_ = nullptr;
    if (!accepted) return false;
    auto& kept = popList.emplace_back();
    kept.reserve(group.size());
    for (GameBlock* b : group) kept.emplace_back(b);
    return true;
}

// FishCheck on what the search already knows of the cells.
namespace {
// Some member has members below, right and below-right of it: the group holds a 2x2 square.
template <class IsMember>
bool HoldsSquare(const std::vector<GameBlock*>& group, IsMember isMember) {
    for (const GameBlock* member : group) {
        const GameTile* cell = member->Tile();
        if (cell && isMember(cell->GetConnectTileOrNull(EDirection::DOWN)) &&
            isMember(cell->GetConnectTileOrNull(EDirection::RIGHT)) &&
            isMember(cell->GetConnectTileOrNull(EDirection::DOWN_RIGHT)))
            return true;
    }
    return false;
}
}  // namespace

bool BlockManager::HasSquare(const std::vector<GameBlock*>& group) {
    return HoldsSquare(group, [this, &group](GameTile* cell) {
        if (!cell) return false;
        const SearchCell& e = Probe(cell);
        return e.popAble && e.normal && std::find(group.begin(), group.end(), e.normal) != group.end();
    });
}

bool BlockManager::HasRunOrSquare(const std::vector<GameBlock*>& group) {
    if (group.size() >= 4 && HasSquare(group)) return true;
    // A member about to fall rejects the group in the first direction already, before any
    // direction could accept it; the members a run may start from are the same in every
    // direction. So both are settled once.
    auto& starts = runStarts_;
    starts.clear();
    for (GameBlock* member : group) {
        GameTile* memberCell = member->Tile();
        if (!memberCell) continue;
        if (WillFall(member, memberCell)) return false;
        const SearchCell& own = Probe(memberCell);
        if (own.usable && !own.handsOn) starts.emplace_back(member, memberCell);
    }
    for (EDirection d : kStraight) {
        bool success = false;
        // Every member is looked at even after a run is found: a block about to fall anywhere
        // beside the group still rejects it.
        for (const auto& [member, memberCell] : starts) {
            GameTile* cell = memberCell->GetConnectTileOrNull(d);
            if (!cell) continue;
            const SearchCell* e = &Probe(cell);
            GameBlock* next = e->normal;
            if (!e->usable || !next) continue;
            if (WillFall(next, cell)) return false;
            if (e->handsOn && next->IsDropAble()) continue;
            int n = 2;
            for (;;) {
                if (next->color != member->color) {
                    --n;
                    break;
                }
                cell = cell->GetConnectTileOrNull(d);
                if (!cell) break;
                e = &Probe(cell);
                if (!e->usable || !(next = e->normal)) break;
                if (WillFall(next, cell)) return false;
                ++n;
            }
            if (n >= 3) success = true;
        }
        if (success) return true;
    }
    return false;
}

bool BlockManager::FishCheck(const std::vector<GameBlock*>& group) {
    return HoldsSquare(group, [&group](const GameTile* cell) {
        if (!cell || !cell->IsPopAble()) return false;
        const GameBlock* b = cell->NormalBlock();
        return b && std::find(group.begin(), group.end(), b) != group.end();
    });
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

// ---------------------------------------------------------------- swap and combinations

namespace {

// A block's value in a pair sum; none for kinds that never combine.
std::optional<std::int32_t> PairValue(EID id) {
    switch (id) {
        case EID::NORMAL: return static_cast<std::int32_t>(EItem::NONE);
        case EID::HORIZONTAL: return static_cast<std::int32_t>(EItem::HORIZONTAL_BOMB);
        case EID::VERTICAL: return static_cast<std::int32_t>(EItem::VERTICAL_BOMB);
        case EID::RHOMBUS: return static_cast<std::int32_t>(EItem::RHOMBUS_BOMB);
        case EID::X: return static_cast<std::int32_t>(EItem::X_BOMB);
        case EID::COLOR_BOMB: return static_cast<std::int32_t>(EItem::COLOR_BOMB);
        case EID::FISH: return static_cast<std::int32_t>(EItem::FISH);
        case EID::BOOSTER_ASTERISK: return static_cast<std::int32_t>(EItem::BOOSTER_ASTERISK);
        case EID::BOOSTER_GREATBOMB: return static_cast<std::int32_t>(EItem::BOOSTER_GREATBOMB);
        default: return std::nullopt;
    }
}

// The combinations that a colour bomb plays on its own cell with its partner's colour.
bool IsRainbowWithPartner(ECombine c) {
    return c == ECombine::RAINBOW_NORMAL || c == ECombine::RAINBOW_DIRECTION || c == ECombine::RAINBOW_RHOMBUS ||
           c == ECombine::RAINBOW_X || c == ECombine::RAINBOW_FISH;
}

}  // namespace

void BlockManager::InitCombine() {
    for (const auto& key : kCombineKeys) combines.emplace(key.itemSum, key.combine);
}

bool BlockManager::SwapOkay() const {
    const TileManager* board = TileManager::GetInstance();
    return !StageManager::isAnimOn && SwapsAllowed() && IsMovingEnd() && !(board && board->IsBombing()) &&
           AnimationManager::AnimCount == 0;
}

void BlockManager::InputSwapBlock(GameBlock* first, GameBlock* second) {
    firstBlock = first;
    secondBlock = second;
}

bool BlockManager::IsSwapEnd() const { return swapCount == 0 && firstBlock && secondBlock; }

bool BlockManager::IsCombineBlocks() {
    const GameBlock* first = firstBlock.get();
    const GameBlock* second = secondBlock.get();
    if (!first || !second) return false;
    const auto a = PairValue(first->id), b = PairValue(second->id);
    if (!a || !b) return false;
    auto it = combines.find(*a + *b);
    if (it == combines.end()) return false;
    combine = it->second;
    return true;
}

void BlockManager::ActiveCombine() {
    GameBlock* first = firstBlock.get();
    GameBlock* second = secondBlock.get();
    if (!first || !second) return;
    first->IsCombine = second->IsCombine = true;
    GameTile* firstCell = first->Tile();
    GameTile* secondCell = second->Tile();
    if ((firstCell && firstCell->IsFreeJam()) || (secondCell && secondCell->IsFreeJam())) {
        hasJamInCombine = true;
        if (firstCell) firstCell->RegisterJamPop();
        if (secondCell) secondCell->RegisterJamPop();
    }
    if (IsRainbowWithPartner(combine)) {
        // Both blocks stay; the colour-bomb run takes over from the bomb's cell.
        const bool firstIsBomb = first->id == EID::COLOR_BOMB;
        GameTile* bombCell = firstIsBomb ? firstCell : secondCell;
        if (bombCell) bombCell->RegisterCombinePop(combine, firstIsBomb ? second->color : first->color);
        return;
    }
    if (combine == ECombine::RAINBOW_RAINBOW && firstCell && secondCell) {
        const engine::Vec3 a = firstCell->GetWorldPosition(), b = secondCell->GetWorldPosition();
        SwapPosition = {(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f};
        IsSwapHorizontal = firstCell->Matrix().x != secondCell->Matrix().x;
    }
    const EColor colour = first->color;
    if (firstCell) firstCell->RemoveBlock(first);
    if (secondCell) secondCell->RemoveBlock(second);
    if (firstCell) firstCell->RegisterCombinePop(combine, colour);
    first->Clear();
    second->Clear();
    hasJamInCombine = false;
}

void BlockManager::ReverseSwap() {
    GameBlock* first = firstBlock.get();
    GameBlock* second = secondBlock.get();
    if (!first || !second) return;
    BoardSound::Play("BlockSwap");
    GameTile* firstCell = first->Tile();
    GameTile* secondCell = second->Tile();
    // Not through Swap: an input lock that began meanwhile must not leave the pair swapped
    // with no move spent.
    first->SwapMove(secondCell);
    second->SwapMove(firstCell);
    ClearSwapBlock();
    if (StageManager* stage = StageManager::GetInstance()) stage->isTurnDuring = false;
}

void BlockManager::ClearSwapBlock() {
    firstBlock.reset();
    secondBlock.reset();
}

// ---------------------------------------------------------------- special creation

void BlockManager::Pop() {
    // Every group is analysed before anything pops.
    std::vector<ItemBlockList> results;
    std::vector<GameBlock*> group;
    for (const auto& handles : popList) {
        group.clear();
        for (const auto& h : handles)
            if (GameBlock* b = h.get()) group.push_back(b);
        if (group.empty()) continue;
        auto found = group.front()->ItemCreateCheck(group);
        std::move(found.begin(), found.end(), std::back_inserter(results));
    }
    const TileManager* board = TileManager::GetInstance();
    for (const ItemBlockList& r : results) {
        const auto& consumed = r.removeBlocks;
        if (r.eItem == EItem::NONE) {
            const bool jam = board && board->IsJamTiles(consumed);
            for (const auto& h : consumed) {
                GameBlock* b = h.get();
                if (!b) continue;
                if (jam) b->JamPop();
                b->Pop(true);
            }
            continue;
        }
        const bool lostCell = std::any_of(consumed.begin(), consumed.end(), [](const auto& h) { return !h || !h->Tile(); });
        if (lostCell) continue;
        const bool jam = board && board->IsJamTiles(consumed);
        // A plain swapped block among the consumed ones becomes the special.
        const auto swappedPlain = [&consumed](const engine::Handle<GameBlock>& swapped) -> GameBlock* {
            GameBlock* b = swapped.get();
            if (!b || b->id != EID::NORMAL) return nullptr;
            return std::any_of(consumed.begin(), consumed.end(), [b](const auto& h) { return h.get() == b; }) ? b : nullptr;
        };
        GameBlock* master = r.masterBlock.get();
        if (GameBlock* b = swappedPlain(firstBlock)) master = b;
        if (GameBlock* b = swappedPlain(secondBlock)) master = b;
        if (master) master->SetMasterBlock(r.eItem);
        for (const auto& h : consumed) {
            GameBlock* b = h.get();
            if (!b) continue;
            if (jam) b->JamPop();
            b->ItemCreatePop(master);
        }
    }
    popList.clear();
}

void BlockManager::AddCreateItem(const ItemInfo& info) {
    for (const ItemInfo& queued : itemList)
        if (queued.matrix == info.matrix) return;
    itemList.push_back(info);
}

namespace {
// A new effect or decoration object of the template, or null when the pool has none.
engine::GameObject* NewEffect(const char* name) {
    DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
    return pool ? pool->GetObjectForType(name, false) : nullptr;
}
}  // namespace

void BlockManager::CreateSpecialBlock() {
    for (const ItemInfo& info : itemList) {
        GameBlock* block = info.block.get();
        if (!block) continue;
        block->Setting(info.color, info.ID, 1, 0);
        block->ApplySprite();
        const GameTile* cell = block->Tile();
        if (!cell) continue;
        if (engine::GameObject* effect = NewEffect("Particle_ChangeItem")) effect->SetPosition(cell->GetWorldPosition());
        if (auto* dummy = block->gameObject()->GetComponentInChildren<DummyObject>(true)) {
            dummy->Clear();
            DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
            if (!pool || !pool->PoolObject(dummy->gameObject(), false)) engine::GameObject::Destroy(dummy->gameObject());
        }
        // The rhombus and the colour bomb show their picture on a decoration child.
        const char* decoration = info.ID == EID::RHOMBUS ? "CircleBombDummy" : info.ID == EID::COLOR_BOMB ? "RainbowDummy" : nullptr;
        if (!decoration) continue;
        engine::GameObject* obj = NewEffect(decoration);
        if (!obj) continue;
        obj->SetParent(block->gameObject(), false);
        obj->SetLocalPosition({0, 0, 0});
        engine::SpriteRenderer* own = block->Renderer();
        if (info.ID == EID::RHOMBUS)
            if (auto* r = obj->GetComponent<engine::SpriteRenderer>(); r && own) r->sprite = own->sprite;
        if (own) own->sprite = nullptr;
    }
    itemList.clear();
}

void BlockManager::SetNotMasterBlock() {
    for (const auto& h : blockList)
        if (GameBlock* b = h.get()) b->isMasterBlock = false;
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

// ---------------------------------------------------------------- hint search

namespace game {

namespace {

EItem ItemOfKind(EID id) {
    switch (id) {
        case EID::NORMAL: return EItem::NONE;
        case EID::HORIZONTAL: return EItem::HORIZONTAL_BOMB;
        case EID::VERTICAL: return EItem::VERTICAL_BOMB;
        case EID::RHOMBUS: return EItem::RHOMBUS_BOMB;
        case EID::X: return EItem::X_BOMB;
        case EID::COLOR_BOMB: return EItem::COLOR_BOMB;
        case EID::FISH: return EItem::FISH;
        default: return static_cast<EItem>(0);
    }
}

// The block can leave its cell in the coming gravity step.
bool AboutToFall(const GameBlock* block, const GameTile* cell) {
    return block->IsDropAble() && cell->IsDropAble(cell->DropDirection());
}

bool IsSpecialKind(EID id) { return id >= EID::HORIZONTAL && id <= EID::FISH; }
bool IsPairKind(EID id) { return id >= EID::NORMAL && id <= EID::FISH; }

// A quarter turn clockwise on screen.
EDirection TurnClockwise(EDirection d) {
    switch (d) {
        case EDirection::UP: return EDirection::RIGHT;
        case EDirection::RIGHT: return EDirection::DOWN;
        case EDirection::DOWN: return EDirection::LEFT;
        case EDirection::LEFT: return EDirection::UP;
        default: return EDirection::NONE;
    }
}

// The colour bomb with a plain block is the weakest pair.
int CombineRank(ECombine c) { return c == ECombine::RAINBOW_NORMAL ? 0 : static_cast<int>(c); }

// Pattern kinds in the order the answer prefers them.
constexpr EItem kPatternOrder[] = {EItem::COLOR_BOMB,    EItem::RHOMBUS_BOMB,    EItem::X_BOMB,
                                   EItem::VERTICAL_BOMB, EItem::HORIZONTAL_BOMB, EItem::FISH};

int PatternSlot(EItem item) {
    for (int i = 0; i < static_cast<int>(std::size(kPatternOrder)); ++i)
        if (kPatternOrder[i] == item) return i;
    return -1;
}

struct HintCandidate {
    EItem item = EItem::NONE;
    ECombine combine = ECombine::NONE;
    GameBlock* center = nullptr;
    EDirection centerDirection = EDirection::NONE;
    GameBlock* mover = nullptr;
    EDirection moverDirection = EDirection::NONE;
    std::array<GameBlock*, 5> listed{};
    int count = 0;
};

// What the search asks of one cell, worked out once per call. Cells are named by their index
// in the board grid so that the walks stay inside one small table.
struct HintCellFacts {
    GameTile* cell = nullptr;
    bool known = false;
    bool inWindow = false;
    std::array<int, 4> next{-1, -1, -1, -1};  // straight neighbours by direction; -1 none
    GameBlock* normal = nullptr;
    bool settled = false;           // the NORMAL-layer block stays put
    GameBlock* standing = nullptr;  // normal, when also pop-able and in the window
    std::array<std::int8_t, 5> swap{-1, -1, -1, -1, -1};  // by direction, NONE last; -1 not asked yet
};

// One call of the hint search. Raw pointers are fine: the board does not change during it.
class HintSearch {
public:
    HintSearch(const BlockManager& manager, const TileManager* board) : manager_(manager), board_(board) {
        if (board_) {
            columns_ = 9 * std::max(1, board_->map99Matrix.x);
            rows_ = 9 * std::max(1, board_->map99Matrix.y);
        }
        facts_.resize(static_cast<std::size_t>(columns_ * rows_));
        if (board_)
            for (const auto& h : board_->tileDictionary.Ordered()) IndexOf(h.get());
    }

    std::shared_ptr<HintInfo> Run() {
        const auto& list = manager_.blockList;
        for (std::size_t i = 0; i < list.size(); ++i) {
            GameBlock* b = list[i].get();
            if (!b) continue;
            const int c = IndexOf(b->Tile());
            if (c < 0) continue;
            // Only the piece that actually swaps stands for its cell.
            const HintCellFacts& f = At(c);
            if (f.normal != b || !f.inWindow || !SwapAble(c, EDirection::NONE)) continue;
            if (IsSpecialKind(b->id)) Combinations(b, c);
            // Past a real combination or a colour-bomb pattern no later pattern changes the answer.
            if (bestRank_ > 0 || hasKind_[0]) continue;
            for (EDirection d : kStraight) Patterns(b, c, d);
        }
        if (bestRank_ > 0) return ToInfo(bestCombine_);
        for (std::size_t k = 0; k < std::size(kPatternOrder); ++k)
            if (hasKind_[k]) return ToInfo(firstOfKind_[k]);
        if (bestRank_ == 0) return ToInfo(bestCombine_);
        if (hasPlain_) return ToInfo(bestPlain_);
        return nullptr;
    }

private:
    // The cell's grid index, registering the cell; -1 for none.
    int IndexOf(GameTile* cell) {
        if (!cell) return -1;
        const Vector2Int m = cell->Matrix();
        if (m.x < 0 || m.y < 0 || m.x >= columns_ || m.y >= rows_) return -1;
        const int i = m.y * columns_ + m.x;
        facts_[static_cast<std::size_t>(i)].cell = cell;
        return i;
    }

    const HintCellFacts& At(int i) {
        const HintCellFacts& f = facts_[static_cast<std::size_t>(i)];
        return f.known ? f : Learn(i);
    }

    const HintCellFacts& Learn(int i) {
        HintCellFacts& f = facts_[static_cast<std::size_t>(i)];
        f.known = true;
        GameTile* cell = f.cell;
        f.inWindow = !board_ || board_->IsPreViewTile(cell);
        // The board links every cell to the cells beside it on the grid (TileManager::ConnectTile);
        // with the whole board registered up front the links are read off the table.
        const Vector2Int m = cell->Matrix();
        for (EDirection d : kStraight) {
            const GridStep step = StepOf(d);
            const int x = m.x + step.dx, y = m.y + step.dy;
            int j = -1;
            if (!board_) {
                j = IndexOf(cell->GetConnectTileOrNull(d));
            } else if (x >= 0 && y >= 0 && x < columns_ && y < rows_ &&
                       facts_[static_cast<std::size_t>(y * columns_ + x)].cell) {
                j = y * columns_ + x;
            }
            f.next[static_cast<std::size_t>(d)] = j;
        }
        f.normal = cell->NormalBlock();
        f.settled = f.normal && !AboutToFall(f.normal, cell);
        f.standing = f.settled && f.inWindow && cell->IsPopAble() ? f.normal : nullptr;
        return f;
    }

    int Next(int i, EDirection d) { return i < 0 ? -1 : At(i).next[static_cast<std::size_t>(d)]; }

    bool SwapAble(int i, EDirection d) {
        At(i);
        HintCellFacts& f = facts_[static_cast<std::size_t>(i)];
        const std::size_t k = d == EDirection::NONE ? 4 : static_cast<std::size_t>(d);
        if (f.swap[k] < 0) f.swap[k] = f.cell->IsSwapAble(d) ? 1 : 0;
        return f.swap[k] == 1;
    }

    // The cell's NORMAL-layer block when the cell can pop, lies in the window and the block
    // stays put.
    GameBlock* Standing(int i) { return i < 0 ? nullptr : At(i).standing; }

    // Up to two blocks of the colour outwards from c; at[k] is the block, cells[k] its cell.
    struct Streak {
        std::array<GameBlock*, 2> at{};
        std::array<int, 2> cells{-1, -1};
        int n = 0;
        GameBlock* first() const { return at[0]; }
    };

    Streak RunOf(int c, EDirection dir, EColor colour) {
        Streak run;
        int cell = c;
        for (int k = 0; k < 2; ++k) {
            cell = Next(cell, dir);
            GameBlock* b = Standing(cell);
            if (!b || b->color != colour) break;
            run.cells[static_cast<std::size_t>(run.n)] = cell;
            run.at[static_cast<std::size_t>(run.n++)] = b;
        }
        return run;
    }

    // The fourth block of a square. It does not move, so it has to be able to match, not to swap.
    GameBlock* CornerOrNull(int i, EColor colour) {
        GameBlock* b = Standing(i);
        return b && b->color == colour ? b : nullptr;
    }

    void Combinations(GameBlock* b, int cell) {
        for (EDirection e : kStraight) {
            const int c = Next(cell, e);
            if (c < 0) continue;
            const HintCellFacts& f = At(c);
            if (!f.inWindow || !f.settled || !IsPairKind(f.normal->id) || !SwapAble(c, ReverseOf(e))) continue;
            GameBlock* n = f.normal;
            const int sum = static_cast<int>(ItemOfKind(b->id)) + static_cast<int>(ItemOfKind(n->id));
            auto it = manager_.combines.find(sum);
            const ECombine combine = it == manager_.combines.end() ? CombineOfSum(sum) : it->second;
            if (combine == ECombine::NONE) continue;
            const int rank = CombineRank(combine);
            if (rank <= bestRank_) continue;
            bestRank_ = rank;
            bestCombine_ = HintCandidate{};
            bestCombine_.item = static_cast<EItem>(0);
            bestCombine_.combine = combine;
            bestCombine_.center = b;
            bestCombine_.centerDirection = e;
            bestCombine_.mover = n;
            bestCombine_.moverDirection = ReverseOf(e);
            bestCombine_.listed = {b, n};
            bestCombine_.count = 2;
        }
    }

    void Patterns(GameBlock* b, int c, EDirection d) {
        const EDirection back = ReverseOf(d);
        const EDirection s1 = TurnClockwise(d);
        const EDirection s2 = ReverseOf(s1);
        const int aheadCell = Next(c, d);
        GameBlock* t = Standing(aheadCell);
        if (!t || t->color == b->color) return;
        const EColor colour = t->color;
        GameBlock* t2 = Standing(Next(aheadCell, d));
        if (t2 && t2->color != colour) t2 = nullptr;
        const Streak rb = RunOf(c, back, colour);
        const Streak r1 = RunOf(c, s1, colour);
        const Streak r2 = RunOf(c, s2, colour);
        // A mover swaps into c; asked only when needed.
        const auto allowed = [this](const Streak& r, EDirection move) { return r.n > 0 && SwapAble(r.cells[0], move); };
        const auto fromBack = [&](EItem item, std::initializer_list<GameBlock*> listed) {
            Offer(item, b, back, rb.first(), d, listed);
        };
        const auto fromS1 = [&](EItem item, std::initializer_list<GameBlock*> listed) {
            Offer(item, b, s1, r1.first(), s2, listed);
        };
        const auto fromS2 = [&](EItem item, std::initializer_list<GameBlock*> listed) {
            Offer(item, b, s2, r2.first(), s1, listed);
        };

        if (!t2) {
            // A square beside the line ahead, on the s2 side.
            if (r2.n > 0) {
                if (GameBlock* corner = CornerOrNull(Next(aheadCell, s2), colour)) {
                    if (rb.n > 0) {
                        if (allowed(rb, d)) return fromBack(EItem::FISH, {t, rb.first(), r2.first(), corner});
                    } else if (allowed(r1, s2)) {
                        return fromS1(EItem::FISH, {t, r1.first(), r2.first(), corner});
                    }
                }
            }
            // No square: a line of three across c still counts, or a board with a move would
            // be taken for one without.
            if (rb.n > 0 && allowed(r1, s2)) fromS1(EItem::NONE, {t, r1.first(), rb.first()});
            return;
        }

        if (rb.n == 2) {
            if (r1.n > 0 && allowed(r1, s2))
                return fromS1(EItem::COLOR_BOMB, {t, t2, rb.at[0], rb.at[1], r1.first()});
        } else if (r1.n == 2) {
            if (allowed(rb, d)) return fromBack(EItem::RHOMBUS_BOMB, {t, t2, r1.at[0], r1.at[1], rb.first()});
            if (allowed(r2, s1)) return fromS2(EItem::RHOMBUS_BOMB, {t, t2, r1.at[0], r1.at[1], r2.first()});
        } else if (r1.n == 1 && rb.n > 0 && r2.n > 0 && allowed(rb, d)) {
            return fromBack(EItem::RHOMBUS_BOMB, {t, t2, r1.first(), r2.first(), rb.first()});
        } else if (rb.n > 0) {
            // Four along d: the line bomb stands across them.
            const EItem line =
                d == EDirection::LEFT || d == EDirection::RIGHT ? EItem::VERTICAL_BOMB : EItem::HORIZONTAL_BOMB;
            if (allowed(r1, s2)) return fromS1(line, {t, t2, rb.first(), r1.first()});
            if (allowed(r2, s1)) return fromS2(line, {t, t2, rb.first(), r2.first()});
        } else if (r1.n > 0 && r2.n > 0) {
            if (GameBlock* corner = CornerOrNull(Next(aheadCell, s1), colour); corner && allowed(r2, s1))
                return fromS2(EItem::FISH, {t, t2, r1.first(), r2.first(), corner});
            if (GameBlock* corner = CornerOrNull(Next(aheadCell, s2), colour); corner && allowed(r1, s2))
                return fromS1(EItem::FISH, {t, t2, r1.first(), r2.first(), corner});
        }
        if (allowed(r1, s2)) return fromS1(EItem::NONE, {t, t2, r1.first()});
        if (allowed(r2, s1)) return fromS2(EItem::NONE, {t, t2, r2.first()});
        if (allowed(rb, d)) fromBack(EItem::NONE, {t, t2, rb.first()});
    }

    void Offer(EItem item, GameBlock* center, EDirection centerDirection, GameBlock* mover, EDirection moverDirection,
               std::initializer_list<GameBlock*> listed) {
        const int slot = PatternSlot(item);
        if (slot >= 0 && hasKind_[static_cast<std::size_t>(slot)]) return;
        // A plain match matters only while nothing better has turned up.
        if (slot < 0 && (bestRank_ >= 0 || anyKind_)) return;
        HintCandidate c;
        c.item = item;
        c.center = center;
        c.centerDirection = centerDirection;
        c.mover = mover;
        c.moverDirection = moverDirection;
        for (GameBlock* k : listed) c.listed[static_cast<std::size_t>(c.count++)] = k;
        if (slot >= 0) {
            hasKind_[static_cast<std::size_t>(slot)] = true;
            anyKind_ = true;
            firstOfKind_[static_cast<std::size_t>(slot)] = c;
            return;
        }
        const int score = Score(c);
        if (!hasPlain_ || score > bestPlainScore_) {
            hasPlain_ = true;
            bestPlainScore_ = score;
            bestPlain_ = c;
        }
    }

    // Side damage a match of `colour` next to the block would do.
    static int SideWorth(const GameBlock* b, EColor colour) {
        const BlockPopProperty& pop = b->property.popProperty;
        int worth = pop.SidePop || pop.SideColorPop ? 10 : 0;
        if (pop.SideColorPop && b->color == colour) worth += 10;
        return worth;
    }

    int Score(const HintCandidate& c) const {
        int score = 0;
        int jams = 0;
        for (int i = 0; i < c.count; ++i) {
            const GameBlock* k = c.listed[static_cast<std::size_t>(i)];
            score += 5;
            if (!k->Tile()) continue;
            // The moved block is scored where it will stand.
            const GameTile* p = k == c.mover ? c.center->Tile() : k->Tile();
            if (!p) continue;
            for (EDirection dir : kStraight) {
                const GameTile* q = p->GetConnectTileOrNull(dir);
                const GameBlock* top = q ? q->GetBlockOrNULL(EDepth::TOP) : nullptr;
                if (!top) continue;
                score += SideWorth(top, k->color);
                const GameBlock* under = q->NormalBlock();
                if (under && manager_.GetBlockKind(under->id) == EBlockKind::OBSTACLE) score += SideWorth(under, k->color);
            }
            if (const GameBlock* floor = p->GetBlockOrNULL(EDepth::FLOOR)) {
                if (floor->property.popProperty.Break) score += 10;
                if (floor->id == EID::JAM) ++jams;
            }
        }
        if (jams >= 1 && jams < c.count) score += 10 * (c.count - jams);
        return score;
    }

    static std::shared_ptr<HintInfo> ToInfo(const HintCandidate& c) {
        auto info = std::make_shared<HintInfo>();
        info->eItem = c.item;
        info->combine = c.combine;
        info->centerBlock = c.center;
        info->centerBlockDirection = c.centerDirection;
        info->moveBlock = c.mover;
        info->moveBlockDirection = c.moverDirection;
        info->blocks.reserve(static_cast<std::size_t>(c.count));
        for (int i = 0; i < c.count; ++i) info->blocks.emplace_back(c.listed[static_cast<std::size_t>(i)]);
        return info;
    }

    const BlockManager& manager_;
    const TileManager* board_;
    int columns_ = 9;
    int rows_ = 9;
    std::vector<HintCellFacts> facts_;
    HintCandidate bestCombine_;
    int bestRank_ = -1;
    std::array<HintCandidate, std::size(kPatternOrder)> firstOfKind_{};
    std::array<bool, std::size(kPatternOrder)> hasKind_{};
    bool anyKind_ = false;
    HintCandidate bestPlain_;
    int bestPlainScore_ = 0;
    bool hasPlain_ = false;
};

}  // namespace

std::shared_ptr<HintInfo> BlockManager::HintCheck() { return HintSearch(*this, TileManager::GetInstance()).Run(); }

// ---------------------------------------------------------------- obstacle state services

namespace {
// Marks the obstacle routine's end however it ends: done, or stopped with the board.
// A routine replaced by a newer one leaves the mark to the newer.
struct ObstacleEnd {
    engine::Handle<BlockManager> manager;
    std::uint32_t run;
    const std::uint32_t* current;
    ~ObstacleEnd() {
        if (BlockManager* m = manager.get(); m && run == *current) m->IsEndObstacleActive = true;
    }
};

// What the turn waits for after each board routine. A counter left below 0 by a stray release
// must not hold the turn for ever.
bool BoardAtRest() {
    const BlockManager* blocks = BlockManager::GetInstance();
    const TileManager* board = TileManager::GetInstance();
    return (!blocks || blocks->IsMovingEnd()) && (!board || board->IsRailEnd) && AnimationManager::FactionCount <= 0;
}
}  // namespace

void BlockManager::StartObstacleRoutine(engine::Routine routine) {
    // A routine still running hands over: its end mark comes first, then the new turn's.
    StopCoroutine(obstacleRoutine_);
    ++obstacleRun_;
    IsEndObstacleActive = false;
    obstacleRoutine_ = StartCoroutine(std::move(routine));
    if (obstacleRoutine_ == 0) IsEndObstacleActive = true;  // an inactive manager runs nothing
}

void BlockManager::ActiveObstacle() { StartObstacleRoutine(ActiveObstacleCoroutine()); }

engine::Routine BlockManager::ActiveObstacleCoroutine() {
    ObstacleEnd end{engine::Handle<BlockManager>(this), obstacleRun_, &obstacleRun_};
    ObstacleTurn(*this, TileManager::GetInstance()).Act();
    co_await engine::WaitUntil([] { return AnimationManager::AnimCount <= 0; });
    if (TileManager* board = TileManager::GetInstance(); board && board->MovingRail())
        co_await engine::WaitForSeconds(0.05f);
    co_await engine::WaitUntil(BoardAtRest);
    if (TileManager* board = TileManager::GetInstance()) board->MovingGear();
    co_await engine::WaitUntil(BoardAtRest);
}

void BlockManager::ActiveRainbowBox() { StartObstacleRoutine(ActiveRainbowBoxCoroutine()); }

engine::Routine BlockManager::ActiveRainbowBoxCoroutine() {
    ObstacleEnd end{engine::Handle<BlockManager>(this), obstacleRun_, &obstacleRun_};
    if (!rainbowBoxList.empty()) {
        BigObject* box = rainbowBoxList.front().get();
        rainbowBoxList.erase(rainbowBoxList.begin());
        TileManager* board = TileManager::GetInstance();
        if (board && box) {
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
        if (onBoard < std::max(1, stillNeeded)) --RelicCoolTime1;
    }
    if (RelicCoolTime2 > 0 && GetBlocksToUseID(EID::DROP_RELIC2).empty()) --RelicCoolTime2;
}

void BlockManager::CreateGiftBlock() {
    const auto gifts = std::move(giftList);
    giftList.clear();
    for (const auto& [handle, reward] : gifts) {
        GameTile* cell = handle.get();
        // Something that came into the cell meanwhile keeps it: a second piece on its layer
        // would push it off the board without leaving the registry.
        if (!cell || cell->NormalBlock()) continue;
        GameBlock* block = GetGameBlockOrNull(reward.ID);
        if (!block) continue;
        block->Setting(reward.color, reward.ID, 1, 0);
        block->SetProperty(BoardDataSource::ObstacleData(reward.ID));
        block->ApplySprite();
        block->SetTile(cell);
        block->SetPosition(nullptr);
        const char* decoration = reward.ID == EID::RHOMBUS       ? "CircleBombDummy"
                                 : reward.ID == EID::COLOR_BOMB ? "RainbowDummy"
                                                                 : nullptr;
        if (!decoration) continue;
        engine::GameObject* obj = NewEffect(decoration);
        if (!obj) continue;
        obj->SetParent(block->gameObject(), false);
        obj->SetLocalPosition({0, 0, 0});
        engine::SpriteRenderer* own = block->Renderer();
        if (auto* r = obj->GetComponent<engine::SpriteRenderer>(); r && own) r->sprite = own->sprite;
        if (own) own->sprite = nullptr;
    }
}

void BlockManager::DestroyInvisibleBox() {
    const TileManager* board = TileManager::GetInstance();
    std::vector<GameBlock::Ref> boxes;
    for (GameBlock* b : GetBlocksToUseID(EID::INVISIBLE_BOX))
        if (b->Tile() && board && board->IsPreViewTile(b->Tile())) boxes.emplace_back(b);
    for (const auto& ref : boxes) {
        GameBlock* box = ref.get();
        if (!box) continue;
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
bool InWindow(const GameBlock* b) {
    const GameTile* cell = b ? b->Tile() : nullptr;
    const TileManager* board = TileManager::GetInstance();
    return cell && (!board || board->IsPreViewTile(cell));
}
bool IsFiredByBonus(EID id) {
    return id == EID::HORIZONTAL || id == EID::VERTICAL || id == EID::RHOMBUS || id == EID::X ||
           id == EID::FISH;
}
}  // namespace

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
    if (!moving) return;
    ++FireworkCount;
    const int index = engine::Random::Range(0, static_cast<int>(targets.size()));
    GameBlock* target = targets[static_cast<size_t>(index)];
    target->Setting(target->color, index % 2 == 1 ? EID::VERTICAL : EID::HORIZONTAL, 1, 0);
    if (stage) stage->AddScore(StageManager::kMissileScore);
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
            if (!p || !p->PoolObject(m, false)) engine::GameObject::Destroy(m);
        }
        FireworkCount = std::max(0, FireworkCount - 1);
    }, 0.4f);
}

void BlockManager::ShowClearBomb() {
    ++clearBombCount;
    StartCoroutine(ClearBombStep(clearBombCount));
}

engine::Routine BlockManager::ClearBombStep(int step) {
    std::vector<engine::Handle<GameBlock>> bombs;
    for (GameBlock* b : LiveBlocks())
        if (b->id == EID::COLOR_BOMB && InWindow(b)) bombs.emplace_back(b);
    firstBlock.reset();
    secondBlock.reset();
    if (!bombs.empty()) {
        GameBlock* chosen = bombs[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(bombs.size())))].get();
        // Never ORANGE: the colour is drawn from the first five.
        const EColor colour = static_cast<EColor>(engine::Random::Range(0, 5));
        if (chosen)
            if (GameTile* cell = chosen->Tile()) cell->RegisterCombinePop(ECombine::RAINBOW_NORMAL, colour);
    }
    co_await engine::WaitUntil([] { return AnimationManager::AnimCount == 0; });
    std::vector<engine::Handle<GameBlock>> listed;
    for (GameBlock* b : LiveBlocks())
        if (IsFiredByBonus(b->id) && InWindow(b)) listed.emplace_back(b);
    if (static_cast<int>(listed.size()) < step) {
        for (auto& h : listed)
            if (GameBlock* b = h.get()) b->Pop(true);
    } else {
        std::vector<bool> popped(listed.size(), false);
        for (int i = 0; i < step; ++i) {
            const auto k = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(listed.size())));
            if (popped[k]) continue;  // the draw still counts
            popped[k] = true;
            if (GameBlock* b = listed[k].get()) b->Pop(true);
        }
    }
    if (auto* logic = LogicManager::GetInstance())
        logic->ChangeLogicState(std::make_shared<LogicStates::PopLogic>());
}

bool BlockManager::IsActiveBomb() const {
    for (GameBlock* b : LiveBlocks()) {
        const int id = static_cast<int>(b->id);
        if (id >= 1 && id <= 6 && InWindow(b)) return true;
    }
    return false;
}

}  // namespace game
