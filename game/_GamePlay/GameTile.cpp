#include "_GamePlay/GameTile.h"

#include <algorithm>

#include "_GamePlay/BoardDataSource.h"
#include "_GamePlay/BoardSound.h"
#include "_GamePlay/CameraWork.h"
#include "_GamePlay/_GameBlock/GameBlock.h"
#include "_GamePlay/_Manager/AnimationManager.h"
#include "_GamePlay/_Manager/BlockManager.h"
#include "_GamePlay/StageManager.h"
#include "_GamePlay/_Manager/TileManager.h"
#include "_GamePlay/_MapEditor/MapEditor.h"
#include "_UI/Popup/PopupManager.h"
#include "engine/SpriteMask.h"
#include "engine/Haptics.h"

namespace game {

namespace {
bool IsOpenSide(const GameTile* neighbour) {
    return !neighbour || neighbour->TileKind() == ETileKind::VOID || neighbour->TileKind() == ETileKind::LADDER;
}

// Side damage reaches the neighbours in this order.
constexpr EDirection kSideOrder[] = {EDirection::DOWN, EDirection::LEFT, EDirection::RIGHT, EDirection::UP};

// The largest board has nine sections of 9 x 9 cells each way; a ladder run longer than that
// goes round in a circle.
constexpr int kMaxBoardCells = 81 * 81;
}  // namespace

namespace {
// The live NORMAL-layer pieces of a stack, in order, without a heap list: a cell holds one
// piece per layer, so more than a few only come from a stack built by hand.
class NormalCandidates {
public:
    explicit NormalCandidates(const std::vector<engine::Handle<GameBlock>>& blocks) {
        for (const auto& h : blocks) {
            GameBlock* b = h.get();
            if (!b || b->property.depth != EDepth::NORMAL) continue;
            if (count_ < kInPlace) inPlace_[count_] = b;
            else spill_.push_back(b);
            ++count_;
        }
    }
    class Iterator {
    public:
        Iterator(const NormalCandidates& c, std::size_t i) : c_(c), i_(i) {}
        GameBlock* operator*() const { return i_ < kInPlace ? c_.inPlace_[i_] : c_.spill_[i_ - kInPlace]; }
        Iterator& operator++() {
            ++i_;
            return *this;
        }
        bool operator!=(const Iterator& o) const { return i_ != o.i_; }

    private:
        const NormalCandidates& c_;
        std::size_t i_;
    };
    Iterator begin() const { return {*this, 0}; }
    Iterator end() const { return {*this, count_}; }

private:
    static constexpr std::size_t kInPlace = 4;
    std::array<GameBlock*, kInPlace> inPlace_{};
    std::vector<GameBlock*> spill_;
    std::size_t count_ = 0;
};
}  // namespace

std::vector<GameBlock*> GameTile::LiveBlocks() const {
    std::vector<GameBlock*> out;
    out.reserve(blocks.size());
    for (const auto& h : blocks)
        if (GameBlock* b = h.get()) out.push_back(b);
    return out;
}

GameBlock* GameTile::NormalBlock() const { return GetBlockOrNULL(EDepth::NORMAL); }

void GameTile::SetBombingCount(int count) {
    bombingCells_ += (count > 0) - (bomingCount > 0);
    bomingCount = count;
}

void GameTile::SetBombing(bool value) { SetBombingCount(value ? bomingCount + 1 : std::max(0, bomingCount - 1)); }

void GameTile::Setting(Vector2Int matrix, ETileKind tileKind, EDirection dropDirection) {
    IsBombActive = false;
    tile.Setting(matrix, tileKind, dropDirection);
    BoardRevision::BumpLayout();
    StampChange();
    SetBombingCount(0);
    IsDamagedThisTurn = IsSideDrop = IsSwap = false;
    ApplyImage();
    if (IsStraight(dropDirection)) reverseDirection = ReverseOf(dropDirection);
}

void GameTile::ApplyImage() {
    if (auto* r = _renderer.get()) {
        const TileManager* board = TileManager::GetInstance();
        r->sprite = board ? board->GetTileSpriteOrNull(static_cast<int>(tile.tileKind)) : nullptr;
    }
    // The board shows its pieces through the cells of its shown window, not through void.
    if (auto* mask = gameObject()->GetComponent<engine::SpriteMask>()) {
        const TileManager* board = TileManager::GetInstance();
        mask->SetEnabled(tile.tileKind != ETileKind::VOID && (!board || board->IsPreViewTile(this)));
    }
    const bool sideways = tile.dropDirection == EDirection::LEFT || tile.dropDirection == EDirection::RIGHT;
    gameObject()->SetLocalRotationZ(tile.tileKind == ETileKind::LADDER && sideways ? 90.0f : 0.0f);
}

void GameTile::LineSetting() { LineSetting(MapEditor::GetInstance() != nullptr); }

engine::GameObject* GameTile::MakeLine(std::size_t i) {
    // Edges, then corners, as EDirection counts them. Sprites are immutable: every cell's lines
    // share the eight.
    static const engine::Vec3 at[8] = {{0, 0.4f}, {-0.4f, 0}, {0.4f, 0}, {0, -0.4f},
                                       {-0.4f, 0.4f}, {0.4f, 0.4f}, {-0.4f, -0.4f}, {0.4f, -0.4f}};
    static const std::array<engine::SpritePtr, 8> sprites = [] {
        std::array<engine::SpritePtr, 8> made;
        for (std::size_t k = 0; k < made.size(); ++k) made[k] = engine::Sprite::Make("TileLine" + std::to_string(k));
        return made;
    }();
    engine::GameObject* line = engine::GameObject::Create("Line" + std::to_string(i), gameObject());
    line->SetLocalPosition(at[i]);
    line->AddComponent<engine::SpriteRenderer>()->sprite = sprites[i];
    return line;
}

void GameTile::LineSetting(bool inEditor) {
    std::array<bool, 8> shown{};
    if (tile.tileKind != ETileKind::VOID && tile.tileKind != ETileKind::LADDER) {
        for (EDirection side : {EDirection::UP, EDirection::DOWN, EDirection::LEFT, EDirection::RIGHT})
            shown[static_cast<size_t>(side)] = IsOpenSide(GetConnectTileOrNull(side));
        const auto open = [&](EDirection d) { return shown[static_cast<size_t>(d)]; };
        shown[4] = open(EDirection::UP) && open(EDirection::LEFT);
        shown[5] = open(EDirection::UP) && open(EDirection::RIGHT);
        shown[6] = open(EDirection::DOWN) && open(EDirection::LEFT);
        shown[7] = open(EDirection::DOWN) && open(EDirection::RIGHT);
    }
    if (!linesMade_) {
        // The first lay makes only the lines it keeps: the shown ones, and in the editor the
        // hidden ones as well; outside it a hidden line would be destroyed at once.
        linesMade_ = true;
        for (size_t i = 0; i < lines.size(); ++i) {
            if (!shown[i] && !inEditor) continue;
            engine::GameObject* line = MakeLine(i);
            if (!shown[i]) line->SetActive(false);
            lines[i] = line;
        }
        return;
    }
    for (auto& line : lines)
        if (auto* g = line.get()) g->SetActive(false);
    for (size_t i = 0; i < lines.size(); ++i) {
        engine::GameObject* g = lines[i].get();
        if (!g) continue;
        if (shown[i]) g->SetActive(true);
        else if (!inEditor) {
            engine::GameObject::Destroy(g);
            lines[i].reset();
        }
    }
}

void GameTile::ConnectTile(GameTile* cell, EDirection direction) {
    const auto i = static_cast<std::size_t>(direction);
    if (!cell || i >= connectTiles.size() || connectTiles[i]) return;
    connectTiles[i] = cell;
    BoardRevision::BumpLayout();
    StampChange();
}

void GameTile::EraseFromStack(std::vector<engine::Handle<GameBlock>>::iterator it) {
    if (GameBlock* b = it->get()) b->LeaveStack(this);
    blocks.erase(it);
}

void GameTile::AddBlock(GameBlock* block) {
    if (!block) return;
    const EDepth depth = block->property.depth;
    for (auto it = blocks.rbegin(); it != blocks.rend(); ++it) {
        GameBlock* b = it->get();
        if (b && b->property.depth == depth) {
            EraseFromStack(std::next(it).base());
            break;
        }
    }
    blocks.emplace_back(block);
    block->JoinStack(this);
    BoardRevision::Bump();
    StampChange();
}

void GameTile::RemoveBlock(GameBlock* block) {
    if (!block) return;
    auto it = std::find_if(blocks.begin(), blocks.end(), [block](const auto& h) { return h.get() == block; });
    if (it != blocks.end()) {
        EraseFromStack(it);
        BoardRevision::Bump();
        StampChange();
    }
}

GameBlock* GameTile::GetBlockOrNULL(EDepth depth) const {
    for (const auto& h : blocks)
        if (GameBlock* b = h.get(); b && b->property.depth == depth) return b;
    return nullptr;
}

GameBlock* GameTile::GetTopBlockOrNull() const {
    GameBlock* top = nullptr;
    for (const auto& h : blocks)
        if (GameBlock* b = h.get(); b && b->property.depth == EDepth::TOP) top = b;
    return top;
}

bool GameTile::IsPopAble() const {
    // Asked for every neighbour in every match search: no copy of the stack.
    for (const auto& h : blocks) {
        const GameBlock* b = h.get();
        if (!b) continue;
        const auto& pop = b->property.popProperty;
        if (!(pop.AnotherPop || pop.ColorPop)) return false;
        if (b->isMoving || b->isDropMoving) return false;
    }
    return true;
}

bool GameTile::IsSwapAble(EDirection direction) const {
    // Asked for many cells in every hint search: no copy of the stack.
    bool any = false;
    bool swapper = false;
    for (const auto& h : blocks) {
        const GameBlock* b = h.get();
        if (!b) continue;
        any = true;
        if (!b->property.moveProperty.AnotherSwap) return false;
        if (b->property.depth == EDepth::NORMAL && b->property.moveProperty.Swap) swapper = true;
    }
    if (!any) return false;
    if (direction == EDirection::NONE) return swapper;
    return IsSwapAbleToUseDirection(direction);
}

bool GameTile::IsSwapAbleToUseDirection(EDirection direction) const {
    const TileManager* board = TileManager::GetInstance();
    return !(board && board->CheckBarricade(Matrix(), direction));
}

bool GameTile::IsCreateBlock() const {
    // Asked of every START cell several times a falling frame: no copy of the stack.
    for (const auto& h : blocks) {
        const GameBlock* b = h.get();
        if (!b) continue;
        if (b->property.depth == EDepth::NORMAL) return false;
        switch (b->id) {
            case EID::ICE:
            case EID::JAIL:
            case EID::BANDAGE:
            case EID::RELIC_IN_INVISIBLE_BOX:
            case EID::INVISIBLE_BOX: return false;
            default: break;
        }
    }
    return true;
}

bool GameTile::IsAntiBomb() const {
    for (const auto& h : blocks)
        if (const GameBlock* b = h.get(); b && b->property.popProperty.AntiBomb) return true;
    return false;
}

bool GameTile::IsFreeJam() const {
    bool jam = false;
    for (const auto& h : blocks) {
        const GameBlock* b = h.get();
        if (!b) continue;
        if (b->id == EID::JAM) jam = true;
        if (BlockManager::IsJamHater(b->id)) return false;
    }
    return jam;
}

GameTile* GameTile::PassLadders(GameTile* cell, int* passed) {
    int n = 0;
    while (cell && cell->TileKind() == ETileKind::LADDER) {
        if (++n > kMaxBoardCells) {
            cell = nullptr;
            break;
        }
        cell = cell->GetConnectTileOrNull(cell->DropDirection());
    }
    if (passed) *passed = n;
    return cell;
}

// The two fall tests run for every cell in every match search: they walk the stack in place.
bool GameTile::IsDroppedAble() const {
    switch (tile.tileKind) {
        case ETileKind::VOID:
        case ETileKind::START:
        case ETileKind::LADDER: return false;
        default: break;
    }
    // Asked over and over by the match search and the marking passes: no copy of the stack.
    for (const auto& h : blocks) {
        const GameBlock* b = h.get();
        if (!b) continue;
        if (!b->property.moveProperty.AnotherDrop) return false;
        if (b->property.depth == EDepth::NORMAL && !b->IsDropped) return false;
    }
    return true;
}

bool GameTile::IsDropAble(EDirection direction) const {
    const GameTile* exit = ExitTile();
    // Every test here only reads the board, so the one that fails first on a settled board
    // comes first: the cell the piece would go to is full.
    const GameTile* target = nullptr;
    if (!exit && direction != EDirection::NONE) {
        target = PassLadders(GetConnectTileOrNull(direction));
        if (!target || !target->IsDroppedAble()) return false;
    }
    bool hasNormal = false;
    for (const auto& h : blocks) {
        const GameBlock* b = h.get();
        if (!b) continue;
        if (!b->property.moveProperty.AnotherDrop) return false;
        if (b->property.depth == EDepth::NORMAL) {
            if (!b->property.moveProperty.Drop) return false;
            hasNormal = true;
        }
    }
    if (!hasNormal) return false;
    // A tunnel entrance always hands on into its exit, whatever the direction asked.
    if (exit) return exit->IsDroppedAble();
    if (direction == EDirection::NONE) return true;
    const TileManager* board = TileManager::GetInstance();
    return !(board && board->CheckBarricade(Matrix(), direction));
}

void GameTile::Drop() {
    // IsDropAble(NONE) and then IsDropAble(direction), with the stack walked once: nothing
    // changes between the two questions, so the second only adds the target test. Every test
    // only reads the board, so the target test, which fails on a settled board, comes first.
    GameTile* const exit = ExitTile();
    const EDirection straight = tile.dropDirection;
    const bool toTarget = !IsSideDrop && !exit && straight != EDirection::NONE;
    if (toTarget) {
        const GameTile* target = PassLadders(GetConnectTileOrNull(straight));
        if (!target || !target->IsDroppedAble()) return;
    }
    bool hasNormal = false;
    for (const auto& h : blocks) {
        const GameBlock* b = h.get();
        if (!b) continue;
        if (!b->property.moveProperty.AnotherDrop) return;
        if (b->property.depth == EDepth::NORMAL) {
            if (!b->property.moveProperty.Drop) return;
            hasNormal = true;
        }
    }
    if (!hasNormal) return;
    if (exit && !exit->IsDroppedAble()) return;
    EDirection direction = straight;
    if (IsSideDrop) {
        // The side pass has already checked this way.
        direction = SideDropDirection;
        IsSideDrop = false;
    } else if (toTarget) {
        const TileManager* board = TileManager::GetInstance();
        if (board && board->CheckBarricade(Matrix(), direction)) return;
    }
    // The candidates are taken before any moves: a move may change this cell's stack.
    const NormalCandidates candidates(blocks);
    if (exit) {
        for (GameBlock* b : candidates) {
            if (!b->IsDropAble()) continue;
            if (b->EnterTunnel(exit, EDirection::NONE, EDirection::NONE)) {
                RemoveBlock(b);
                return;
            }
        }
        return;
    }
    GameTile* next = GetConnectTileOrNull(direction);
    if (!next || next->TileKind() == ETileKind::VOID) return;
    int ladders = 0;
    GameTile* target = PassLadders(next, &ladders);
    if (!target) return;
    for (GameBlock* b : candidates) {
        if (!b->IsDropAble()) continue;
        // Past a ladder the block is carried like through a tunnel and never rests on it.
        const bool went = ladders > 0 ? b->EnterTunnel(target, EDirection::NONE, EDirection::NONE) : b->Drop(target);
        if (went) {
            RemoveBlock(b);
            return;
        }
    }
}

void GameTile::Swap(EDirection direction) {
    BlockManager* blocksMgr = BlockManager::GetInstance();
    StageManager* stage = StageManager::GetInstance();
    TileManager* board = TileManager::GetInstance();
    if (!blocksMgr || !stage || !board) return;
    // No swap while the camera glides to another part of the board: the window is moving.
    if (!IsSwapAble(EDirection::NONE) || !blocksMgr->SwapsAllowed() || IsSwap || StageManager::isAnimOn ||
        CameraWork::IsMoving)
        return;
    if (!stage->IsSwapAbleInTuto(Matrix(), direction) || stage->PreMoveCount < 1) return;

    GameTile* other = GetConnectTileOrNull(direction);
    if (!other || !other->IsSwapAble(EDirection::NONE) || !board->IsPreViewTile(other)) return;

    BoardSound::Play("BlockSwap");
    GameBlock* first = NormalBlock();
    GameBlock* second = other->NormalBlock();
    if (!first || !second) return;
    second->Swap(this);
    first->Swap(other);
    IsSwap = other->IsSwap = true;
    stage->isTurnDuring = true;
    blocksMgr->InputSwapBlock(first, second);
}

void GameTile::Clear() {
    bombPopList.clear();
    jamTiles.clear();
    rocketJamTiles.clear();
    shieldDirectionTiles.clear();
    shieldTileLists.clear();
    SetBombingCount(0);
    for (const auto& h : blocks)
        if (GameBlock* b = h.get()) b->LeaveStack(this);
    blocks.clear();
    for (auto& neighbour : connectTiles) neighbour.reset();
    IsDamagedThisTurn = false;
    BoardRevision::BumpLayout();
    StampChange();
}

// The pieces still in the stack forget this cell; readers holding it see a handle that reads
// null, and the count of destroyed board objects.
void GameTile::OnDestroy() { BoardRevision::BumpDestroyed(); }

GameTile::~GameTile() {
    CellChangeLog::CellFreed();
    SetBombingCount(0);
    for (const auto& h : blocks)
        if (GameBlock* b = h.get()) b->LeaveStack(this);
    BoardRevision::BumpDestroyed();
}

// ---------------------------------------------------------------- damage routing

GameBlock* GameTile::GetUppermostBlockOrNull() const {
    GameBlock* top = nullptr;
    for (const auto& h : blocks)
        if (GameBlock* b = h.get(); b && (!top || b->property.depth > top->property.depth)) top = b;
    return top;
}

void GameTile::SidePop(EColor color, EDirection direction) {
    if (IsDamagedThisTurn) return;
    if (GameBlock* top = GetUppermostBlockOrNull()) top->SidePop(color, direction);
}

void GameTile::RegisterSidePop(EColor color) {
    for (EDirection d : kSideOrder)
        if (GameTile* neighbour = GetConnectTileOrNull(d)) neighbour->SidePop(color, d);
}

void GameTile::BombSidePop() {
    if (IsDamagedThisTurn) return;
    if (GameBlock* top = GetUppermostBlockOrNull()) top->BombSidePop();
}

void GameTile::RegisterBombSidePop() {
    for (EDirection d : kSideOrder)
        if (GameTile* neighbour = GetConnectTileOrNull(d)) neighbour->BombSidePop();
}

void GameTile::BombPop() {
    if (IsDamagedThisTurn) return;
    IsDoubleRainbow = false;
    if (GameBlock* top = GetUppermostBlockOrNull()) top->BombPop();
    else BoardSound::Play("BlockDestroy");
}

void GameTile::RegisterFloorPop() {
    GameBlock* floor = GetBlockOrNULL(EDepth::FLOOR);
    if (floor && floor->property.popProperty.Break) floor->BombPop();
}

bool GameTile::IsBombPopAble() const {
    const GameBlock* top = GetUppermostBlockOrNull();
    return top && top->property.popProperty.BombPop;
}

void GameTile::RegisterJamPop() {
    if (tile.tileKind == ETileKind::VOID || tile.tileKind == ETileKind::LADDER) return;
    for (GameBlock* b : LiveBlocks())
        if (b->id == EID::JAM || BlockManager::IsJamHater(b->id)) return;
    BlockManager* manager = BlockManager::GetInstance();
    GameBlock* jam = manager ? manager->GetGameBlockOrNull(EID::JAM) : nullptr;
    if (!jam) return;
    jam->Setting(EColor::NONE, EID::JAM, 1, 0);
    jam->SetProperty(BoardDataSource::ObstacleData(EID::JAM));
    jam->ApplySprite();
    jam->SetTile(this);
    jam->SetPosition(nullptr);
    if (StageManager* stage = StageManager::GetInstance()) stage->CollectMission(EID::JAM, EColor::NONE, gameObject(), 0);
    BoardSound::Play("Jam");
}

bool GameTile::IsJamHateBlock() const {
    for (GameBlock* b : LiveBlocks())
        if (BlockManager::IsJamHater(b->id)) return true;
    return false;
}

}  // namespace game
