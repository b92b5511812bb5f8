/*
 * Keeps the registry of live blocks and answers the board's questions about it, from creating a
 * block out of a pooled template to counting, searching and resetting marks. A swap is stored as a
 * pair, looked up as a combination by the sum of two values, then played or reversed. Match
 * finding, special creation and hints are passed on to helper objects. Init fills the lookup
 * tables and Clear empties them, so Init must run again before the next board. The costly walks
 * over the registry are skipped while revision counters show nothing has changed, which holds only
 * if each joining block is counted in registryJoins_.
 */
#include "_GamePlay/_Manager/BlockManager.h"

#include <algorithm>
#include <optional>

#include "_GamePlay/AutoTargetBomb.h"
#include "_GamePlay/BoardDataSource.h"
#include "_GamePlay/BoardSound.h"
#include "_GamePlay/GameTile.h"
#include "_GamePlay/_GameBlock/BigObject.h"
#include "_GamePlay/_GameBlock/BombTimer.h"
#include "_GamePlay/HintInfo.h"
#include "_GamePlay/RewardAdsGetItem.h"
#include "_GamePlay/_GameBlock/GameBlock.h"
#include "_GamePlay/StageManager.h"
#include "_GamePlay/_Manager/AnimationManager.h"
#include "_GamePlay/_Manager/AutoTargetGetter.h"
#include "_GamePlay/_Manager/HintSearch.h"
#include "_GamePlay/_Manager/StartItem.h"
#include "_GamePlay/_Manager/TileManager.h"
#include "_Module/DynamicObjectPool.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Templates.h"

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
        // Kinds with block data but no case of their own share this template. It is the one choice
        // here that passes false to the pool, and IsTakenNew names the same template, so the two
        // have to change together.
        default: return {"bckObstacle", false};
    }
}

const char* BigObjectTemplate(EID id) {
    switch (id) {
        case EID::BIG_SIDE: return "bckBig";
        case EID::BIG_SIDE_COLOR: return "bckBigColor";
        case EID::BIG_SIDE_DIRECTION: return "bckBigDirection";
        case EID::GEAR: return "Gear";
        // TABLET has a big template, but Init puts it in neither bigObjList nor bigSizeDictionary,
        // so IsBigBlock answers false for it and GetBigObjSize gives 0 by 0.
        case EID::TABLET: return "Tablet22";
        default: return nullptr;
    }
}

}  // namespace

// A snapshot of plain pointers with dead handles left out. Blocks may join or leave the registry
// while a caller walks it, but the pointers are not tracked, so the result should not be kept
// beyond the walk.
std::vector<GameBlock*> BlockManager::LiveBlocks() const {
    std::vector<GameBlock*> out;
    out.reserve(blockList.size());
    for (const auto& h : blockList)
        if (GameBlock* b = h.get()) out.push_back(b);
    return out;
}

void BlockManager::Init() {
    // A container that is already linked is kept; the scene is searched only when there is none.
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
    // An existing component is looked for before one is added, so repeated Init calls do not stack
    // up getters. Its own Init runs each time because Clear empties its table.
    if (!autoTargetGetter) autoTargetGetter = gameObject()->GetComponent<AutoTargetGetter>();
    if (!autoTargetGetter) autoTargetGetter = gameObject()->AddComponent<AutoTargetGetter>();
    autoTargetGetter->Init();
}

// The lists are assigned, not appended, so running this twice does no harm. A kind found in none
// of them, such as GIFTBOX or GEAR, gets NONE from GetBlockKind.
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
    // Coroutines stop before anything is emptied, so none of them resumes against a half-cleared
    // board.
    StopAllCoroutines();
    firstBlock.reset();
    secondBlock.reset();
    // Runs while the blocks are still registered, since the walk reaches their match marks through
    // the registry.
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
    // Drops whatever is still listed after the blocks' own Clear, dead handles included, which the
    // snapshot above left out.
    blockList.Clear();
    bigObjList.clear();
    bigSizeDictionary.clear();
    // This empties the getter's kind table along with the taken cells; Init refills the table.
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

// Kinds without an entry give 0 by 0, so a caller can tell them from a real size without asking
// IsBigBlock first.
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
    // The colour's numeric value is the index into the sprite list. NONE is refused by name and
    // the rest by range, so a list shorter than the colours gives null instead of reading past its
    // end.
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

// Takes an object from the pool, checks that it carries a block, initialises it and registers it.
// On failure the result is null and nothing has joined the registry. The id chooses the template
// and the timer but is not handed to the block here, so the caller still has to set the block's
// kind.
GameBlock* BlockManager::GetGameBlockOrNull(EID id) {
    // Block data decides first: a kind without any is drawn as bckNormal even if
    // TemplateOfKindWithData has a case for it.
    const TemplateChoice choice =
        BoardDataSource::ObstacleData(id) ? TemplateOfKindWithData(id) : TemplateChoice{"bckNormal", true};
    DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
    engine::GameObject* obj = pool ? pool->GetObjectForType(choice.name, choice.reuse) : nullptr;
    if (!obj) return nullptr;
    auto* block = obj->GetComponent<GameBlock>();
    if (!block) {
        engine::Log::Warn("BlockManager: template '{}' has no block", choice.name);
        // The object goes back to the pool, so a broken template does not leave a stray object in
        // the scene.
        pool->PoolObject(obj, false);
        return nullptr;
    }
    block->Init();
    blockList.Add(block);
    // The new block may carry marks that no revision has counted. Raising this makes the next
    // ClearPopCondition and EndDrop walk again instead of trusting their last result.
    ++registryJoins_;
    // Time bombs also get a counter object. A counter with a BombTimer is given the block's
    // object; one without is merely parented to it. If the pool has no such template, the block is
    // still returned, without a counter.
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
    // One reward per cell: a second call for the same cell is ignored and the first reward stays.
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
    // Adding a block twice has no effect, and registryJoins_ rises only for a real join, so a
    // repeated call does not cost the next walks their shortcut.
    for (const auto& h : blockList)
        if (h.get() == block) return;
    blockList.Add(block);
    ++registryJoins_;
}

void BlockManager::RemoveBlockFromList(GameBlock* block) {
    // Leaving is not counted in registryJoins_: a removal cannot put an unknown mark on the blocks
    // that remain.
    if (block) blockList.Remove(block);
}

engine::SpritePtr BlockManager::GetBlockSprite(EID id, EColor color, int hp) const {
    const SpriteContainer* sprites = spriteContainer.get();
    return sprites ? sprites->GetSpriteOrNull(id, color, hp) : nullptr;
}

engine::SpritePtr BlockManager::GetMissionSprite(EID id) const {
    const SpriteContainer* sprites = spriteContainer.get();
    return sprites ? sprites->GetMissionImage(id) : nullptr;
}

// Adds and removes no block: the registry is walked in place.
std::vector<GameBlock*> BlockManager::GetBlocksToUseID(EID id) const {
    std::vector<GameBlock*> out;
    for (const auto& h : blockList)
        if (GameBlock* b = h.get(); b && b->id == id) out.push_back(b);
    return out;
}

int BlockManager::GetCountToUseIDandPreview(EID id) const {
    const TileManager* board = TileManager::GetInstance();
    int n = 0;
    for (GameBlock* b : LiveBlocks())
        if (b->id == id && b->Tile() && board && board->IsPreViewTile(b->Tile())) ++n;
    return n;
}

// The last resort of the homing target search. Blocks with something on top of their cell are left
// out, and the result is null when there is no board or no block qualifies.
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

void BlockManager::AddStartItem(int ranNum) { StartItem::Add(*this, ranNum); }

void BlockManager::AddBoosterItem(EID kind) { StartItem::AddBooster(*this, kind); }

// Clearing a mark adds and removes no block: the registry is walked in place.
void BlockManager::BombEnd() {
    for (const auto& h : blockList)
        if (GameBlock* b = h.get()) b->IsBombed = false;
}

// Every piece with a mark up is listed by MarkedBlocks: with none such, the walk would write
// nothing.
void BlockManager::EndBombStep() {
    if (!MarkedBlocks::AnyUp()) return;
    for (const auto& h : blockList) {
        if (GameBlock* b = h.get()) {
            b->IsBombed = false;
            // The end of a bomb step drops the master marks too; BombEnd leaves them up.
            b->isMasterBlock = false;
        }
    }
}

void BlockManager::HighlightOff() {
    for (GameBlock* b : LiveBlocks()) b->SetHighlight(false);
}

void BlockManager::SetBlockCollider(bool value) {
    for (GameBlock* b : LiveBlocks()) b->SetColliderEnable(value);
}

void BlockManager::SetBlockPosition() {
    for (GameBlock* b : LiveBlocks()) b->SetTilePosition();
    // Putting the blocks back on their tiles also frees the target cells handed out so far, so
    // later homing launches may choose them again. ResetFishPosition does this part alone.
    if (AutoTargetGetter* getter = autoTargetGetter.get()) getter->EndTurn();
}

void BlockManager::ResetFishPosition() {
    if (AutoTargetGetter* getter = autoTargetGetter.get()) getter->EndTurn();
}

void BlockManager::MoneyItemJamApply(GameTile* cell) {
    // Raises the flag and never lowers it: a cell without jam leaves an earlier true in place.
    if (cell && cell->IsFreeJam()) hasJamInCombine = true;
}

// ---------------------------------------------------------------- colour-bomb lightning

void BlockManager::RegisterRainbow(EColor color, EID targetID, GameBlock* block, bool isJam) {
    if (!block) return;
    // NONE asks for the most frequent visible colour, and the target kind then becomes NORMAL
    // whatever the caller passed.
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
    // Counts blocks of any kind that carry the colour. Only a strictly larger count replaces the
    // best, so a tie goes to the colour listed first: 3 red, 5 blue and 5 orange give BLUE. With
    // no coloured block in view the result is NONE.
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
        // The exception keeps the colour bomb that asks out of its own target list. Blocks without
        // a cell or outside the visible area are passed over.
        if (b == except || !cell || (board && !board->IsPreViewTile(cell))) continue;
        if (b->color == color && cell->IsPopAble() && b->property.popProperty.ColorPop) out.push_back(b);
    }
    return out;
}

// ---------------------------------------------------------------- homing fish

void BlockManager::ActiveAutoTargetBomb(GameTile* startTile, EColor color, ECombine combine) {
    // A null start cell takes no object from the pool, so it ends in the same branch as a missing
    // template and still settles the launch's count.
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
    // Read once and used twice: the fish is told that it starts on jam, and the target search then
    // allows jam missions.
    const bool spread = startTile->IsFreeJam();
    fish->Setting(at.x, at.y, color, combine, spread);
    fish->TakeCount();
    const Vector2Int cell = GetAutoTargetVector2Int(spread);
    const TileManager* board = TileManager::GetInstance();
    // When no target was found the cell is (-1, -1), which is looked up like any other; without a
    // board the lookup is skipped. SetTarget can therefore be handed null.
    fish->SetTarget(board ? board->GetTileOrNull(cell) : nullptr);
}

Vector2Int BlockManager::GetAutoTargetVector2Int(bool isFreejam) {
    AutoTargetGetter* getter = autoTargetGetter.get();
    return getter ? getter->GetAutoTargetPosition(blockList, isFreejam) : AutoTargetGetter::kNoCell;
}

// When no mark has changed and no block has joined the registry since the last walk, every
// registered block's marks are clear already. When the last match search's marks are the only
// ones set since, the search clears those alone. It is told what the walk undid, so that it can
// keep its answer when the walk undid exactly its own marks.
bool BlockManager::MarksKnownClear() const {
    return marksClearAt_ == MarkRevision::Now() && joinsWhenClear_ == registryJoins_;
}

void BlockManager::ClearPopCondition() {
    // The groups are dropped even when the marks are known to be clear, so popList is empty after
    // each call.
    popList.clear();
    if (MarksKnownClear()) return;
    const std::uint64_t before = MarkRevision::Now();
    // The search clears its own marks if it can answer for all of them; a false result means that
    // marks from elsewhere may be up, and the whole registry is walked.
    if (!match_.ClearOwnMarks()) {
        for (GameBlock* b : blockList.Pointers()) {
            if (b) {
                b->isPopConditionClear = false;
                b->IsMatchMark = false;
            }
        }
    }
    // Read after the clearing, because lowering marks can itself move the revision. If it goes
    // from 40 to 43, 43 is stored, and a call that still finds 43 and no new joins returns early.
    // Storing 40 would force a needless walk.
    marksClearAt_ = MarkRevision::Now();
    joinsWhenClear_ = registryJoins_;
    match_.MarksCleared(before, marksClearAt_);
}

// ---------------------------------------------------------------- match finding

bool BlockManager::PopCheck(bool isFirst) { return match_.PopCheck(isFirst); }
bool BlockManager::NormalPopCheck(const std::vector<GameBlock*>& group, bool isFirst) {
    return match_.NormalPopCheck(group, isFirst);
}
bool BlockManager::FishCheck(const std::vector<GameBlock*>& group) { return MatchSearch::FishCheck(group); }

// Draws new colours for the blocks of the groups in popList, so it depends on a match check having
// filled that list. Blocks on the fixed cells keep their colour. Without a stage nothing is
// recoloured, yet the list is still emptied.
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
            // Only the colour changes; kind, hit points and etc are passed back as they were. The
            // sprite is applied afterwards because it depends on the new colour.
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
        // A normal block has a value of its own, so a special next to a normal block can still
        // find an entry. Kinds that fall to the default stop the lookup before any sum is formed.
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
    // Emplace keeps the first entry, so if two keys shared a sum, the later one would be ignored.
    // Clear empties the table, and Init brings it back.
    for (const auto& key : kCombineKeys) combines.emplace(key.itemSum, key.combine);
}

bool BlockManager::SwapOkay() const {
    const TileManager* board = TileManager::GetInstance();
    // The flags are tested before IsMovingEnd, which walks the registry. Of the effect counters
    // only AnimCount holds back a swap here.
    return !StageManager::isAnimOn && SwapsAllowed() && IsMovingEnd() && !(board && board->IsBombing()) &&
           AnimationManager::AnimCount == 0;
}

void BlockManager::InputSwapBlock(GameBlock* first, GameBlock* second) {
    firstBlock = first;
    secondBlock = second;
}

// True once the moves counted in swapCount have ended and both blocks of the pair are still there;
// after ClearSwapBlock it stays false until a new pair is entered.
bool BlockManager::IsSwapEnd() const { return swapCount == 0 && firstBlock && secondBlock; }

// More than a question: on success it stores the combination that ActiveCombine plays, so it has
// to run first. When it returns false, combine keeps its earlier value.
bool BlockManager::IsCombineBlocks() {
    const GameBlock* first = firstBlock.get();
    const GameBlock* second = secondBlock.get();
    if (!first || !second) return false;
    const auto a = PairValue(first->id), b = PairValue(second->id);
    if (!a || !b) return false;
    // A sum does not depend on order, so one entry covers both directions of the swap.
    auto it = combines.find(*a + *b);
    if (it == combines.end()) return false;
    combine = it->second;
    return true;
}

// Plays the stored combination in one of two ways. A colour bomb with a partner keeps both blocks
// and hands over to the bomb's cell; any other combination takes both blocks off the board and
// plays from the first block's cell.
void BlockManager::ActiveCombine() {
    GameBlock* first = firstBlock.get();
    GameBlock* second = secondBlock.get();
    if (!first || !second) return;
    first->IsCombine = second->IsCombine = true;
    GameTile* firstCell = first->Tile();
    GameTile* secondCell = second->Tile();
    // Jam under either block is enough: both cells are then registered for it, so the jam reaches
    // the clean one as well.
    if ((firstCell && firstCell->IsFreeJam()) || (secondCell && secondCell->IsFreeJam())) {
        hasJamInCombine = true;
        if (firstCell) firstCell->RegisterJamPop();
        if (secondCell) secondCell->RegisterJamPop();
    }
    if (IsRainbowWithPartner(combine)) {
        // Both blocks stay; the colour-bomb run takes over from the bomb's cell.
        const bool firstIsBomb = first->id == EID::COLOR_BOMB;
        GameTile* bombCell = firstIsBomb ? firstCell : secondCell;
        // The colour passed on is the partner's, not the bomb's. The return below skips the
        // removal and leaves hasJamInCombine as it is while the run goes on.
        if (bombCell) bombCell->RegisterCombinePop(combine, firstIsBomb ? second->color : first->color);
        return;
    }
    if (combine == ECombine::RAINBOW_RAINBOW && firstCell && secondCell) {
        // Taken while both cells are at hand: the midpoint of the pair and its direction. Cells at
        // world (0, 0) and (1, 0) give (0.5, 0). Matrix cells (3, 4) and (4, 4) differ in x, so
        // the swap counts as horizontal; (3, 4) and (3, 5) do not.
        const engine::Vec3 a = firstCell->GetWorldPosition(), b = secondCell->GetWorldPosition();
        SwapPosition = {(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f};
        IsSwapHorizontal = firstCell->Matrix().x != secondCell->Matrix().x;
    }
    const EColor colour = first->color;
    // Both blocks leave their cells before the combination is registered, so it no longer finds
    // them there. Their own Clear comes last, and the colour it needs was copied beforehand.
    if (firstCell) firstCell->RemoveBlock(first);
    if (secondCell) secondCell->RemoveBlock(second);
    if (firstCell) firstCell->RegisterCombinePop(combine, colour);
    first->Clear();
    second->Clear();
    // Lowered only after RegisterCombinePop, so the flag is still up during that call.
    hasJamInCombine = false;
}

void BlockManager::ReverseSwap() {
    GameBlock* first = firstBlock.get();
    GameBlock* second = secondBlock.get();
    if (!first || !second) return;
    BoardSound::Play("BlockSwap");
    // Both cells are read before either block moves; after the first SwapMove, asking a block for
    // its cell could already give the new one.
    GameTile* firstCell = first->Tile();
    GameTile* secondCell = second->Tile();
    // Not through Swap: an input lock that began meanwhile must not leave the pair swapped
    // with no move spent.
    first->SwapMove(secondCell);
    second->SwapMove(firstCell);
    ClearSwapBlock();
    // The attempt made no combination or match to play out, so the turn is marked as no longer
    // running. The pair was forgotten just before, which makes IsSwapEnd false again.
    if (StageManager* stage = StageManager::GetInstance()) stage->isTurnDuring = false;
}

void BlockManager::ClearSwapBlock() {
    firstBlock.reset();
    secondBlock.reset();
}

// ---------------------------------------------------------------- special creation

void BlockManager::Pop() { creation_.Pop(); }
void BlockManager::AddCreateItem(const ItemInfo& info) { creation_.AddCreateItem(info); }
void BlockManager::CreateSpecialBlock() { creation_.CreateSpecialBlock(); }
void BlockManager::SetNotMasterBlock() { creation_.SetNotMasterBlock(); }






// These three add and remove no block, so they walk the registry in place.
bool BlockManager::IsMovingEnd() const {
    // Looks at isMoving alone, while IsDropMoving looks at isDropMoving; the two flags are read
    // separately. An empty registry counts as finished.
    for (const auto& h : blockList)
        if (const GameBlock* b = h.get(); b && b->isMoving) return false;
    return true;
}

bool BlockManager::IsDropMoving() const {
    for (const auto& h : blockList)
        if (const GameBlock* b = h.get(); b && b->isDropMoving) return true;
    return false;
}

// What a block's fall mark is worked out from is counted by BoardRevision (its cell, the
// stacks and the pieces' layers, move flags and fall marks, the cells' shape and the walls a
// board puts up) or by the destroys (a piece or cell gone, walls taken down). A walk that changed
// none of it left every registered block's mark as the walk works it out; with nothing counted
// since and no block joined, the next walk would change nothing either.
BlockManager::EndDropKey BlockManager::EndDropNow() const {
    // The board's address is part of the key, so a result from one board, or from having none, is
    // not reused for another.
    return {BoardRevision::Now(), BoardRevision::DestroyedNow(), registryJoins_, TileManager::GetInstance()};
}

void BlockManager::EndDrop() {
    const EndDropKey before = EndDropNow();
    if (quietEndDrop_ && *quietEndDrop_ == before) return;
    EndDropWalk();
    // Equal keys before and after mean that the walk changed nothing. Say the revision is 12 and
    // the walk flips a mark, making it 13: the keys differ and the next call walks again. If that
    // walk leaves 13 standing, the key is kept and a third call returns at once.
    const EndDropKey after = EndDropNow();
    if (after == before) quietEndDrop_ = after;
    else quietEndDrop_.reset();
}

void BlockManager::EndDropWalk() {
    if (TileManager* board = TileManager::GetInstance()) {
        // The plain pointers hold for the walk: it writes fall marks only, which neither
        // change the registry nor destroy anything.
        board->EndDropMarks(blockList.Pointers());
        return;
    }
    // The way without a board: each block is judged by itself from the cell below it.
    for (std::size_t i = 0; i < blockList.size(); ++i) {
        GameBlock* b = blockList[i].get();
        if (!b) continue;
        // Lowered first, so a block without a cell, or with no cell below, ends up unmarked and
        // does not keep an old mark.
        b->IsDropped = false;
        GameTile* cell = b->Tile();
        if (!cell) continue;
        // Below follows the cell's own drop direction, and the cell found there is then asked
        // about its own direction, which may differ. A START cell never lets a block fall into it.
        const GameTile* below = cell->GetConnectTileOrNull(cell->DropDirection());
        if (below && below->TileKind() != ETileKind::START && below->IsDropAble(below->DropDirection()))
            b->IsDropped = true;
    }
}

void BlockManager::EndBlockSwap() {
    // Called once for each move that ends, and IsSwapEnd waits for the count to reach 0. The
    // board's SwapReset runs on each call, not just the last.
    --swapCount;
    if (TileManager* board = TileManager::GetInstance()) board->SwapReset();
}

}  // namespace game

// ---------------------------------------------------------------- hint search

namespace game {

// The board may be null here; it is passed on unchecked.
std::shared_ptr<HintInfo> BlockManager::HintCheck() { return hint_.Find(*this, TileManager::GetInstance()); }

}  // namespace game
