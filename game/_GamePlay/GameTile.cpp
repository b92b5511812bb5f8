#include "_GamePlay/GameTile.h"

#include <algorithm>

#include "_GamePlay/BoardSound.h"
#include "_GamePlay/_GameBlock/GameBlock.h"
#include "_GamePlay/_Manager/BlockManager.h"
#include "_GamePlay/StageManager.h"
#include "_GamePlay/_Manager/TileManager.h"
#include "_GamePlay/_MapEditor/MapEditor.h"

namespace game {

namespace {
bool IsOpenSide(const GameTile* neighbour) {
    return !neighbour || neighbour->TileKind() == ETileKind::VOID || neighbour->TileKind() == ETileKind::LADDER;
}

// The largest board has nine sections of 9 x 9 cells each way; a ladder run longer than that
// goes round in a circle.
constexpr int kMaxBoardCells = 81 * 81;
}  // namespace

std::vector<GameBlock*> GameTile::LiveBlocks() const {
    std::vector<GameBlock*> out;
    out.reserve(blocks.size());
    for (const auto& h : blocks)
        if (GameBlock* b = h.get()) out.push_back(b);
    return out;
}

GameBlock* GameTile::NormalBlock() const { return GetBlockOrNULL(EDepth::NORMAL); }

void GameTile::SetBombing(bool value) {
    if (value) ++bomingCount;
    else bomingCount = std::max(0, bomingCount - 1);
}

void GameTile::Setting(Vector2Int matrix, ETileKind tileKind, EDirection dropDirection) {
    IsBombActive = false;
    tile.Setting(matrix, tileKind, dropDirection);
    bomingCount = 0;
    IsDamagedThisTurn = IsSideDrop = IsSwap = false;
    ApplyImage();
    if (IsStraight(dropDirection)) reverseDirection = ReverseOf(dropDirection);
}

void GameTile::ApplyImage() {
    if (auto* r = _renderer.get()) {
        const TileManager* board = TileManager::GetInstance();
        r->sprite = board ? board->GetTileSpriteOrNull(static_cast<int>(tile.tileKind)) : nullptr;
    }
    const bool sideways = tile.dropDirection == EDirection::LEFT || tile.dropDirection == EDirection::RIGHT;
    gameObject()->SetLocalRotationZ(tile.tileKind == ETileKind::LADDER && sideways ? 90.0f : 0.0f);
}

void GameTile::LineSetting() {
    for (auto& line : lines)
        if (auto* g = line.get()) g->SetActive(false);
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
    const bool inEditor = MapEditor::GetInstance() != nullptr;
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
    if (!cell || connectTiles.count(direction)) return;
    connectTiles[direction] = cell;
}

GameTile* GameTile::GetConnectTileOrNull(EDirection direction) const {
    auto it = connectTiles.find(direction);
    return it == connectTiles.end() ? nullptr : it->second.get();
}

void GameTile::AddBlock(GameBlock* block) {
    if (!block) return;
    const EDepth depth = block->property.depth;
    for (auto it = blocks.rbegin(); it != blocks.rend(); ++it) {
        GameBlock* b = it->get();
        if (b && b->property.depth == depth) {
            blocks.erase(std::next(it).base());
            break;
        }
    }
    blocks.emplace_back(block);
}

void GameTile::RemoveBlock(GameBlock* block) {
    if (!block) return;
    auto it = std::find_if(blocks.begin(), blocks.end(), [block](const auto& h) { return h.get() == block; });
    if (it != blocks.end()) blocks.erase(it);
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
    for (GameBlock* b : LiveBlocks()) {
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
    for (GameBlock* b : LiveBlocks())
        if (b->property.popProperty.AntiBomb) return true;
    return false;
}

bool GameTile::IsFreeJam() const {
    bool jam = false;
    for (GameBlock* b : LiveBlocks()) {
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

bool GameTile::IsDroppedAble() const {
    switch (tile.tileKind) {
        case ETileKind::VOID:
        case ETileKind::START:
        case ETileKind::LADDER: return false;
        default: break;
    }
    for (const auto& h : blocks) {
        const GameBlock* b = h.get();
        if (!b) continue;
        if (!b->property.moveProperty.AnotherDrop) return false;
        if (b->property.depth == EDepth::NORMAL && !b->IsDropped) return false;
    }
    return true;
}

bool GameTile::IsDropAble(EDirection direction) const {
    if (!NormalBlock()) return false;
    for (const auto& h : blocks) {
        const GameBlock* b = h.get();
        if (!b) continue;
        if (!b->property.moveProperty.AnotherDrop) return false;
        if (b->property.depth == EDepth::NORMAL && !b->property.moveProperty.Drop) return false;
    }
    // A tunnel entrance always hands on into its exit, whatever the direction asked.
    if (const GameTile* exit = ExitTile()) return exit->IsDroppedAble();
    if (direction == EDirection::NONE) return true;
    const TileManager* board = TileManager::GetInstance();
    if (board && board->CheckBarricade(Matrix(), direction)) return false;
    const GameTile* target = PassLadders(GetConnectTileOrNull(direction));
    return target && target->IsDroppedAble();
}

void GameTile::Drop() {
    if (!IsDropAble(EDirection::NONE) || !NormalBlock()) return;
    EDirection direction = tile.dropDirection;
    if (IsSideDrop) {
        // The side pass has already checked this way.
        direction = SideDropDirection;
        IsSideDrop = false;
    } else if (!IsDropAble(direction)) {
        return;
    }
    if (GameTile* exit = ExitTile()) {
        for (GameBlock* b : LiveBlocks()) {
            if (b->property.depth != EDepth::NORMAL || !b->IsDropAble()) continue;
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
    for (GameBlock* b : LiveBlocks()) {
        if (b->property.depth != EDepth::NORMAL || !b->IsDropAble()) continue;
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
    if (!IsSwapAble(EDirection::NONE) || !blocksMgr->IsSwapAble || IsSwap || StageManager::isAnimOn) return;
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
    blocks.clear();
    connectTiles.clear();
    IsDamagedThisTurn = false;
}

}  // namespace game
