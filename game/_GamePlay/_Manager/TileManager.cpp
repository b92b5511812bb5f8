#include "_GamePlay/_Manager/TileManager.h"

#include <algorithm>
#include <unordered_set>

#include "_GamePlay/ArrowController.h"
#include "_GamePlay/BoardDataSource.h"
#include "_GamePlay/BoardSound.h"
#include "_GamePlay/CameraWork.h"
#include "_GamePlay/GameTile.h"
#include "_GamePlay/HintInfo.h"
#include "_GamePlay/Rail.h"
#include "_GamePlay/SpecialTileItemList.h"
#include "_GamePlay/TabletContainer.h"
#include "_GamePlay/TurnLoopSeam.h"
#include "_GamePlay/_GameBlock/BigObject.h"
#include "_GamePlay/_GameBlock/GameBlock.h"
#include "_GamePlay/_GameBlock/Gear.h"
#include "_GamePlay/_GameBlock/GearCore.h"
#include "_GamePlay/_GameBlock/ObConnection.h"
#include "_GamePlay/_GameBlock/Tablet.h"
#include "_GamePlay/_Manager/AnimationManager.h"
#include "_GamePlay/_Manager/BlockManager.h"
#include "_GamePlay/LogicStates/ObstacleLogic.h"
#include "_GamePlay/StageManager.h"
#include "_GamePlay/_Tutorial/Highlight.h"
#include "_Module/DynamicObjectPool.h"
#include "_Module/StageMapCodec.h"
#include "_Module/EnumNames.h"
#include "_Module/StageMapData.h"
#include "_Small Function/PlayerData.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SpriteMask.h"
#include "engine/SpriteRenderer.h"

namespace game {

namespace {
// The left-top cell of a section from its stored code (sx * 10 + sy).
Vector2Int SectionLeftTopOf(int code) {
    const StageMapCodec::Cell c = StageMapCodec::SectionLeftTop(StageMapCodec::DecodeSection(code));
    return {c.x, c.y};
}
}  // namespace

namespace {

using Codec = StageMapCodec;
constexpr int kSection = Codec::kSectionCells;
constexpr int kMaxSections = 9;  // one digit per section count in mapSize

bool IsMember(EDirection d) { return static_cast<int>(d) >= 0 && static_cast<int>(d) <= 3; }

// A stored tile value; entries the record lacks, and kinds that do not exist, are void.
Codec::Tile TileAt(const StageMapData& record, std::size_t index, bool& bad) {
    if (index >= record.tiles.size()) {
        bad = true;
        return {ETileKind::VOID, EDirection::DOWN};
    }
    const std::int32_t v = record.tiles[index];
    const std::int32_t kind = v % 10, direction = v / 10;
    Codec::Tile t;
    if (v < 0 || kind > static_cast<int>(ETileKind::LADDER)) {
        bad = true;
        t.kind = ETileKind::VOID;
    } else {
        t.kind = static_cast<ETileKind>(kind);
    }
    t.drop = static_cast<EDirection>(direction);
    if (v < 0 || !IsMember(t.drop)) {
        bad = true;
        t.drop = EDirection::DOWN;
    }
    return t;
}

bool IsVoidValue(const StageMapData& record, std::size_t index) {
    bool bad = false;
    return TileAt(record, index, bad).kind == ETileKind::VOID;
}

// Kinds whose stored colour NONE asks for a random stage colour.
bool TakesRandomColour(EID id) {
    switch (id) {
        case EID::NORMAL:
        case EID::HORIZONTAL:
        case EID::VERTICAL:
        case EID::RHOMBUS:
        case EID::X:
        case EID::CHAMELEON: return true;
        default: return false;
    }
}

EColor ColourOf(int stored) {
    return EnumNames::IsMember<EColor>(stored) ? static_cast<EColor>(stored) : EColor::NONE;
}

void Place(engine::GameObject* obj, engine::Vec3 local, std::optional<float> rotation) {
    obj->SetLocalPosition(local);
    if (rotation) obj->SetLocalRotationZ(*rotation);
}

// The standard set-up of a new piece: the layer is known before the piece joins its cell.
void SetUpPiece(GameBlock* piece, EColor color, EID id, int hp, int etc, GameTile* cell) {
    piece->Setting(color, id, hp, etc);
    piece->SetProperty(BoardDataSource::ObstacleData(id));
    piece->ApplySprite();
    piece->SetTile(cell);
    piece->SetPosition(nullptr);
}

}  // namespace

// ---------------------------------------------------------------- construction

void TileManager::GameStart() {
    ShuffleOn = false;
    IsRailEnd = true;
    isMultiCameraWorkEnd = true;
    preMapNumber = 0;
}

const StageMapData* TileManager::CurrentRecord() const {
    const StageManager* stage = StageManager::GetInstance();
    const bool editor = stage && stage->isEditorMode;
    const StageMapData* record = BoardDataSource::MapData(editor ? -1 : StageManager::StageNumber);
    if (StageManager::IsFeverOn) record = BoardDataSource::BonusMapData(stage ? stage->BonusStageNumber : 0);
    return record;
}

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

void TileManager::SettingTile() {
    tileStartPosition = {cameraPositionValue.x - 3.2f, 3.0f};
    tileSize = tileSpriteSize * 0.01f;
    if (const StageMapData* record = CurrentRecord()) BuildCells(*record);
    ConnectTile();
    SettingBlock();
    ConnectEndToStartTile();
    SettleStartBoard();
    if (BlockManager* blocks = BlockManager::GetInstance()) blocks->ClearPopCondition();
    settingBlockList.clear();
    if (isAnotherDirection) CreateGravityCoroutine();
}

void TileManager::BuildCells(const StageMapData& record) {
    multimapOrder = record.multimapOrder;
    if (multimapOrder.size() == 1) {
        const Vector2Int balance = GetTileBalence();
        tileStartPosition.x += static_cast<float>(balance.x) * tileSize.x * 0.5f;
        tileStartPosition.y += static_cast<float>(balance.y) * tileSize.y * 0.5f - 1.2f;
    }
    if (multimapOrder.empty()) {
        engine::Log::Warn("TileManager: stage record without a section order; showing section 0");
        preViewMap_leftTopTile_matrix = {0, 0};
    } else {
        const int n = multimapOrder[0];
        preViewMap_leftTopTile_matrix = SectionLeftTopOf(n);
    }
    map99Matrix = {record.mapSize / 10, record.mapSize % 10};
    if (map99Matrix.x < 1 || map99Matrix.y < 1 || map99Matrix.x > kMaxSections || map99Matrix.y > kMaxSections) {
        engine::Log::Error("TileManager: mapSize {} names no board; no cell is made", record.mapSize);
        return;
    }
    DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
    if (!pool) {
        engine::Log::Error("TileManager: no object pool; no cell is made");
        return;
    }
    const int columns = kSection * map99Matrix.x, rows = kSection * map99Matrix.y;
    bool badTiles = false;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            engine::GameObject* obj = pool->GetObjectForType("GameTile", true);
            if (!obj) continue;
            obj->SetLocalPosition({tileStartPosition.x + tileSize.x * static_cast<float>(x),
                                   tileStartPosition.y - tileSize.y * static_cast<float>(y), 0});
            auto* cell = obj->GetComponent<GameTile>();
            if (!cell) continue;
            const Codec::Tile t = TileAt(record, static_cast<std::size_t>(y * columns + x), badTiles);
            cell->Setting({x, y}, t.kind, t.drop);
            tileDictionary.Add({x, y}, cell);
            if (t.drop != EDirection::DOWN) isAnotherDirection = true;
            if (t.kind == ETileKind::END) endTiles.emplace_back(cell);
            if (t.kind == ETileKind::START) startTiles.emplace_back(cell);
        }
    }
    MaskWindow();
    if (badTiles)
        engine::Log::Warn("TileManager: stage {} has missing or unknown cell values; they are void",
                          StageManager::StageNumber);
}

void TileManager::ConnectTile() {
    const auto& cells = tileDictionary.Ordered();
    for (const auto& h : cells) {
        GameTile* cell = h.get();
        if (!cell) continue;
        for (int d = 0; d < 8; ++d) {
            const auto direction = static_cast<EDirection>(d);
            if (GameTile* neighbour = GetConnectedTileOrNull(cell->Matrix(), direction))
                cell->ConnectTile(neighbour, direction);
        }
    }
    for (const auto& h : cells)
        if (GameTile* cell = h.get()) cell->LineSetting();
}

void TileManager::SettingBlock() {
    std::vector<Vector2Int> leaveEmpty;
    if (const StageMapData* record = CurrentRecord()) {
        const std::size_t n = Codec::ObjectRowCount(*record);
        for (std::size_t i = 0; i < n; ++i) PlaceObject(Codec::DecodeObject(Codec::RowAt(*record, i)), leaveEmpty);
    }
    FillEmptyCells(leaveEmpty);
    ObstacleLogic::LavaCount = ObstacleLogic::BandageCount = 0;
    if (const BlockManager* blocks = BlockManager::GetInstance()) {
        for (const GameBlock* b : blocks->GetBlocksToUseID(EID::LAVA)) ObstacleLogic::LavaCount += b->hp;
        for (const GameBlock* b : blocks->GetBlocksToUseID(EID::BANDAGE)) ObstacleLogic::BandageCount += b->hp;
    }
    SetRailUnion();
    SetConnectionUnions();
}

void TileManager::SetConnectionUnions() {
    connectionUnions.clear();
    std::vector<int> orders;
    for (const auto& h : connections)
        if (const ObConnection* c = h.get(); c && std::find(orders.begin(), orders.end(), c->Property().order) == orders.end())
            orders.push_back(c->Property().order);
    for (int order : orders) {
        ObConnectionUnion rope;
        rope.Order = order;
        for (const auto& h : connections)
            if (ObConnection* c = h.get(); c && c->Property().order == order) rope.AddConnection(c);
        rope.ConnectConnections();
        connectionUnions.push_back(std::move(rope));
    }
    for (const auto& h : connections)
        if (ObConnection* c = h.get()) c->WrapUpConnection();
}

void TileManager::PlaceObject(const Codec::Object& o, std::vector<Vector2Int>& leaveEmpty) {
    const Vector2Int at{o.cell.x, o.cell.y};
    if (!EnumNames::IsMember<EID>(static_cast<std::int32_t>(o.kind))) {
        engine::Log::Warn("TileManager: object of unknown kind {} at ({}, {}) skipped", static_cast<int>(o.kind), at.x, at.y);
        return;
    }
    if (o.kind == EID::BLANK) {
        leaveEmpty.push_back(at);
        return;
    }
    GameTile* cell = GetTileOrNull(at);
    if (!cell) {
        engine::Log::Warn("TileManager: object of kind {} at ({}, {}) lies off the board", static_cast<int>(o.kind), at.x, at.y);
        return;
    }
    const BlockManager* blocks = BlockManager::GetInstance();
    if (o.kind == EID::TABLET || (blocks && blocks->IsBigBlock(o.kind))) {
        PlaceBigObject(o, cell);
        return;
    }
    switch (o.kind) {
        case EID::SPECIAL_TILE: {
            cell->IsSpecialTile = true;
            cell->SpecialTileValue = o.etc;
            engine::GameObject* marker = NewObject("SpecialTile", nullptr);
            if (!marker) return;
            if (auto* r = marker->GetComponent<engine::SpriteRenderer>(); r && blocks)
                r->sprite = blocks->GetBlockSprite(EID::SPECIAL_TILE, EColor::NONE, o.hp);
            engine::Vec3 p = GetTilePosition(at);
            float rotation = marker->localRotationZ();
            switch (cell->DropDirection()) {
                case EDirection::DOWN: p.y += tileSize.y - 0.1f; break;
                case EDirection::UP: p.y -= tileSize.y - 0.1f; rotation = 180; break;
                case EDirection::LEFT: p.x += tileSize.x - 0.1f; rotation = 270; break;
                case EDirection::RIGHT: p.x -= tileSize.x - 0.1f; rotation = 90; break;
                default: break;
            }
            marker->SetPosition(p);
            marker->SetLocalRotationZ(rotation);
            etcObjects.emplace_back(marker);
            return;
        }
        case EID::TARGET_RELIC: {
            cell->IsRelicTarget = true;
            engine::GameObject* arrow = NewObject("Arrow", cell);
            if (!arrow) return;
            if (auto* controller = arrow->GetComponent<ArrowController>()) controller->tile = cell;
            switch (cell->DropDirection()) {
                case EDirection::UP: Place(arrow, {0, 0.4f}, 180.0f); break;
                case EDirection::LEFT: Place(arrow, {-0.4f, 0}, 270.0f); break;
                case EDirection::RIGHT: Place(arrow, {0.4f, 0}, 90.0f); break;
                case EDirection::DOWN: Place(arrow, {0, -0.3f}, 0.0f); break;
                default: break;
            }
            return;
        }
        case EID::BARRICADE: {
            engine::GameObject* wall = NewObject("BarricadeObj", cell);
            if (!wall) return;
            if (!Codec::IsLeftWall(o)) {
                barricadesHorizontalObjs[at] = wall;
                Place(wall, {0, 0.4f}, 90.0f);
            } else {
                barricadesVerticalObjs[at] = wall;
                Place(wall, {-0.4f, 0}, 0.0f);
            }
            return;
        }
        case EID::TUNNEL_ENTRANCE:
        case EID::TUNNEL_EXIT: PlaceTunnelEnd(o, cell); return;
        case EID::RAIL: {
            engine::GameObject* obj = NewObject("Rail", cell);
            if (!obj) return;
            obj->SetLocalPosition({0, 0, 0});
            const Codec::RailFields f = Codec::DecodeRail(o);
            if (auto* rail = obj->GetComponent<Rail>()) {
                rail->Setting(cell, RailOnMatrix{at, RailProperty{f.power, f.isRemove, f.order, f.railKind}});
                rails.emplace_back(rail);
            }
            return;
        }
        case EID::CONNECTION: {
            engine::GameObject* obj = NewObject("ObConnection", nullptr);
            if (!obj) return;
            auto* rope = obj->GetComponent<ObConnection>();
            if (!rope) {
                engine::Log::Warn("TileManager: 'ObConnection' object without a rope piece");
                engine::GameObject::Destroy(obj);
                return;
            }
            if (BlockManager* manager = BlockManager::GetInstance()) manager->AddBlock(rope);
            rope->Init();
            SetUpPiece(rope, ColourOf(o.color), EID::CONNECTION, o.hp, o.etc, cell);
            const Codec::RopeFields f = Codec::DecodeRope(o);
            rope->SettingConnection(cell, ConnectionOnMatrix{at, ConnectionProperty{f.hp, f.order, f.direction}});
            connections.emplace_back(rope);
            return;
        }
        default: PlacePiece(o, cell, leaveEmpty); return;
    }
}

void TileManager::PlaceTunnelEnd(const Codec::Object& o, GameTile* cell) {
    const Codec::Cell partner = Codec::TunnelPartner(o);
    GameTile* other = GetTileOrNull({partner.x, partner.y});
    const bool entrance = o.kind == EID::TUNNEL_ENTRANCE;
    if (entrance) cell->SetExitTunnel(other);
    else cell->SetEntranceTunnel(other);
    engine::GameObject* marker = NewObject(entrance ? "TunnelEntrance" : "TunnelExit", cell);
    if (!marker) return;
    tunnels.emplace_back(marker);
    const std::optional<float> keep;
    switch (cell->DropDirection()) {
        case EDirection::UP:
            entrance ? Place(marker, {0, 0.33f}, 180.0f) : Place(marker, {0, -0.33f}, keep);
            break;
        case EDirection::LEFT:
            entrance ? Place(marker, {-0.33f, 0}, 270.0f) : Place(marker, {0.33f, 0}, 90.0f);
            break;
        case EDirection::RIGHT:
            entrance ? Place(marker, {0.33f, 0}, 90.0f) : Place(marker, {-0.33f, 0}, 270.0f);
            break;
        case EDirection::DOWN:
            entrance ? Place(marker, {0, -0.33f}, keep) : Place(marker, {0, 0.33f}, 180.0f);
            break;
        default: break;
    }
}

void TileManager::PlacePiece(const Codec::Object& o, GameTile* cell, std::vector<Vector2Int>& leaveEmpty) {
    BlockManager* blocks = BlockManager::GetInstance();
    GameBlock* piece = blocks ? blocks->GetGameBlockOrNull(o.kind) : nullptr;
    if (!piece) return;
    EColor color = ColourOf(o.color);
    if (TakesRandomColour(o.kind)) {
        if (color == EColor::NONE) {
            const StageManager* stage = StageManager::GetInstance();
            const int n = stage ? stage->GetBlockColorCount() : 0;
            color = static_cast<EColor>(engine::Random::Range(0, n));
        } else {
            settingBlockList.push_back(cell->Matrix());
        }
    }
    if (o.kind == EID::DROP_RELIC1 || o.kind == EID::DROP_RELIC2 || o.kind == EID::DROP_RELIC3) color = EColor::NONE;
    if (o.kind == EID::RELIC_IN_INVISIBLE_BOX) leaveEmpty.push_back(cell->Matrix());
    SetUpPiece(piece, color, o.kind, o.hp, o.etc, cell);
    if (o.kind == EID::RHOMBUS || o.kind == EID::COLOR_BOMB) {
        engine::GameObject* dummy = NewObject(o.kind == EID::RHOMBUS ? "CircleBombDummy" : "RainbowDummy", nullptr);
        if (!dummy) return;
        dummy->SetParent(piece->gameObject(), false);
        dummy->SetLocalPosition({0, 0, 0});
        engine::SpriteRenderer* own = piece->Renderer();
        if (o.kind == EID::RHOMBUS)
            if (auto* r = dummy->GetComponent<engine::SpriteRenderer>(); r && own) r->sprite = own->sprite;
        if (own) own->sprite = nullptr;
    }
}

void TileManager::PlaceBigObject(const Codec::Object& o, GameTile* leftTop) {
    BlockManager* blocks = BlockManager::GetInstance();
    if (!blocks) return;
    engine::GameObject* obj = blocks->GetBigObject(o.kind);
    if (!obj) {
        engine::Log::Warn("TileManager: no big object for kind {}", static_cast<int>(o.kind));
        return;
    }
    obj->SetParent(leftTop->gameObject(), false);
    obj->SetLocalPosition({0.4f, -0.4f, 0});
    auto* big = obj->GetComponent<BigObject>();
    if (!big) {
        engine::Log::Warn("TileManager: big object of kind {} has no BigObject", static_cast<int>(o.kind));
        engine::GameObject::Destroy(obj);
        return;
    }
    const Vector2Int at = leftTop->Matrix();
    Vector2Int size;
    if (o.kind == EID::TABLET) {
        const TabletContainer* catalogue = tabletContainer.get();
        size = catalogue ? catalogue->GetSize(o.hp) : Vector2Int{0, 0};
        if (o.etc == 1 || o.etc == 2) std::swap(size.x, size.y);
    } else {
        size = blocks->GetBigObjSize(o.kind);
    }
    const EColor color = ColourOf(o.color);
    big->Setting(color, at, size);
    BlockList pieces;
    for (int i = 0; i < size.x; ++i) {
        for (int j = 0; j < size.y; ++j) {
            GameTile* cell = GetTileOrNull({at.x + i, at.y + j});
            if (!cell) continue;  // an area reaching off the board covers what is there
            GameBlock* piece = blocks->GetGameBlockOrNull(o.kind);
            if (!piece) continue;
            SetUpPiece(piece, color, o.kind, o.hp, o.etc, cell);
            pieces.emplace_back(piece);
        }
    }
    bigObjectDictionary.emplace_back(big, std::move(pieces));

    if (o.kind == EID::TABLET) {
        auto* tablet = obj->GetComponent<Tablet>();
        if (tablet && tabletContainer) tablet->SetSprite(tabletContainer->GetSprite(o.hp));
        switch (o.etc) {
            case 0: obj->SetLocalRotationZ(180); break;
            case 1: obj->SetLocalRotationZ(90); break;
            case 2: obj->SetLocalRotationZ(270); break;
            case 3: obj->SetLocalRotationZ(0); break;
            default: break;
        }
        obj->SetLocalPosition({static_cast<float>(size.x) * 0.4f - 0.4f, -static_cast<float>(size.y) * 0.4f + 0.4f, 0});
        if (tablet) tablets.emplace_back(tablet);
        return;
    }
    if (o.kind == EID::GEAR) {
        auto* gear = obj->GetComponent<Gear>();
        if (!gear) return;
        obj->SetLocalPosition({0.8f, -0.8f, 0});
        const Vector2Int ring[8] = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}};
        gear->tiles.clear();
        for (const Vector2Int& r : ring)
            if (GameTile* cell = GetTileOrNull(at + r)) gear->tiles.emplace_back(cell);
        GameTile* centre = GetTileOrNull(at + Vector2Int{1, 1});
        GameBlock* core = centre ? blocks->GetGameBlockOrNull(EID::GEAR_CORE) : nullptr;
        if (!core) return;
        SetUpPiece(core, EColor::NONE, EID::GEAR_CORE, 1, 0, centre);
        gear->Setting(dynamic_cast<GearCore*>(core), !Codec::IsCounterClockwiseGear(o));
        gears.emplace_back(gear);
    }
}

void TileManager::FillEmptyCells(const std::vector<Vector2Int>& leaveEmpty) {
    BlockManager* blocks = BlockManager::GetInstance();
    const StageManager* stage = StageManager::GetInstance();
    if (!blocks || !stage) return;
    bool warned = false;
    for (const auto& h : tileDictionary.Ordered()) {
        GameTile* cell = h.get();
        if (!cell || cell->NormalBlock()) continue;
        if (cell->TileKind() == ETileKind::LADDER || cell->TileKind() == ETileKind::VOID) continue;
        if (std::find(leaveEmpty.begin(), leaveEmpty.end(), cell->Matrix()) != leaveEmpty.end()) continue;
        BlockInfo info = stage->GetBlockInfo();
        for (int draws = 1; info.ID != EID::NORMAL && draws < kMaxSpawnDraws; ++draws) info = stage->GetBlockInfo();
        if (info.ID != EID::NORMAL && !warned) {
            warned = true;
            engine::Log::Warn("TileManager: the spawn table of stage {} gives no NORMAL piece; filling with normal blocks",
                              StageManager::StageNumber);
        }
        const EColor color = static_cast<int>(info.color) >= 0 && info.color < EColor::NONE ? info.color : EColor::RED;
        GameBlock* piece = blocks->GetGameBlockOrNull(EID::NORMAL);
        if (!piece) continue;
        SetUpPiece(piece, color, EID::NORMAL, 1, 0, cell);
    }
}

void TileManager::SettleStartBoard() {
    BlockManager* blocks = BlockManager::GetInstance();
    if (!blocks) return;
    // No ready match: recolour until a search finds no group, at most kMaxRecolourPasses times.
    for (int pass = 0; blocks->PopCheck(true) && pass < kMaxRecolourPasses; ++pass) {
        blocks->ChangeColorToMapSetting(settingBlockList);
        blocks->ClearPopCondition();
    }
    if (blocks->HintCheck() != nullptr) return;

    // No move: deal the plain blocks of the window anew until one works.
    std::vector<std::pair<engine::Handle<GameBlock>, engine::Handle<GameTile>>> dealt;
    for (int deal = 0; deal < kMaxDeals; ++deal) {
        std::vector<GameTile*> cells;
        std::vector<GameBlock*> pieces;
        for (const auto& h : tileDictionary.Ordered()) {
            GameTile* cell = h.get();
            if (!cell || !IsPreViewTile(cell) || !cell->IsSwapAble(EDirection::NONE) || !cell->IsPopAble()) continue;
            GameBlock* piece = cell->NormalBlock();
            if (!piece || piece->id != EID::NORMAL) continue;
            cells.push_back(cell);
            pieces.push_back(piece);
        }
        dealt.clear();
        for (GameBlock* piece : pieces) {
            const int pick = engine::Random::Range(0, static_cast<int>(cells.size()));
            GameTile* cell = cells[static_cast<size_t>(pick)];
            cells.erase(cells.begin() + pick);
            piece->SetTile(cell);
            dealt.emplace_back(piece, cell);
        }
        const bool accepted = IsAbleToMatchWhenSwap() && !blocks->PopCheck(false);
        blocks->ClearPopCondition();
        if (accepted) break;
    }
    for (auto& [piece, cell] : dealt) {
        if (!piece || !cell) continue;
        piece->SetTile(cell.get());
        piece->SetPosition(cell.get());
    }
}

bool TileManager::IsAbleToMatchWhenSwap() const {
    BlockManager* blocks = BlockManager::GetInstance();
    return blocks && blocks->HintCheck() != nullptr;
}

// ---------------------------------------------------------------- shuffle

void TileManager::SetShuffleTile() { StartCoroutine(ShuffleRoutine()); }

engine::Routine TileManager::ShuffleRoutine() {
    using Placement = std::vector<std::pair<engine::Handle<GameBlock>, engine::Handle<GameTile>>>;
    ShuffleOn = true;
    co_await engine::WaitForSeconds(kShuffleWaitSeconds);

    // Only plain blocks move: specials, relics and obstacles keep their cells.
    const auto plainBlockOf = [](const GameTile* cell) -> GameBlock* {
        GameBlock* b = cell->NormalBlock();
        return b && b->id == EID::NORMAL ? b : nullptr;
    };
    Placement start;
    for (const auto& h : tileDictionary.Ordered()) {
        GameTile* cell = h.get();
        if (!cell || !IsPreViewTile(cell) || !cell->IsSwapAble(EDirection::NONE)) continue;
        if (GameBlock* b = plainBlockOf(cell)) start.emplace_back(b, cell);
    }

    Placement destination;
    std::vector<GameTile*> cells;
    std::vector<GameBlock*> pieces;
    engine::SeededRandom deal(engine::Random::Source().NextU32());
    for (int failures = 0;; ++failures) {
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
        for (GameBlock* piece : pieces) {
            const int pick = deal.Range(0, static_cast<int>(cells.size()));
            GameTile* cell = cells[static_cast<std::size_t>(pick)];
            cells.erase(cells.begin() + pick);
            piece->SetTile(cell);
            destination.emplace_back(piece, cell);
        }
        BlockManager* blocks = BlockManager::GetInstance();
        const bool accepted = IsAbleToMatchWhenSwap() && !(blocks && blocks->PopCheck(false));
        if (blocks) blocks->ClearPopCondition();
        if (accepted) break;
        if (failures + 1 >= kMaxDeals) {
            if (StageManager* stage = StageManager::GetInstance()) stage->GameOver();
            co_await engine::NextFrame();
            break;
        }
    }

    // The old arrangement shows for a moment, then every block glides to its new cell.
    for (auto& [piece, cell] : start)
        if (GameBlock* b = piece.get(); b && cell) b->SetTile(cell.get());
    co_await engine::WaitForSeconds(kShuffleShowSeconds);
    for (auto& [piece, cell] : destination)
        if (GameBlock* b = piece.get(); b && cell) b->MoveShuffle(cell.get());
    co_await engine::WaitUntil([] {
        const BlockManager* blocks = BlockManager::GetInstance();
        return !blocks || blocks->IsMovingEnd();
    });
    for (auto& [piece, cell] : destination)
        if (GameBlock* b = piece.get(); b && cell) b->SetTile(cell.get());
    ShuffleOn = false;
}

// ---------------------------------------------------------------- teardown

void TileManager::Clear() {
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
    preMapNumber = 0;
    StopAllCoroutines();
}

// ---------------------------------------------------------------- damage routing

void TileManager::TileBombEnd() {
    for (const auto& h : tileDictionary.Ordered())
        if (GameTile* cell = h.get()) cell->IsDamagedThisTurn = false;
    for (auto& [big, pieces] : bigObjectDictionary)
        if (BigObject* b = big.get()) b->EndBomb();
}

bool TileManager::IsBombing() const {
    for (const auto& h : tileDictionary.Ordered())
        if (const GameTile* cell = h.get(); cell && cell->IsBombing()) return true;
    return false;
}

void TileManager::ClearBombCondition() {
    for (const auto& h : tileDictionary.Ordered())
        if (GameTile* cell = h.get()) cell->IsBombActive = false;
}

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
    BigObject* owner = nullptr;
    for (const auto& [big, pieces] : dictionary)
        for (const auto& piece : pieces)
            if (piece.get() == block && big.get()) owner = big.get();
    return owner;
}
}  // namespace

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
    if (it == bigObjectDictionary.end()) return;
    const BlockList pieces = it->second;  // a piece's Clear must not change the walk
    for (const auto& h : pieces) {
        GameBlock* piece = h.get();
        if (!piece) continue;
        if (GameTile* cell = piece->Tile()) cell->RemoveBlock(piece);
        piece->Clear();
    }
    it = std::find_if(bigObjectDictionary.begin(), bigObjectDictionary.end(),
                      [bigObj](const auto& e) { return e.first.get() == bigObj; });
    if (it != bigObjectDictionary.end()) bigObjectDictionary.erase(it);
    engine::GameObject::Destroy(bigObj->gameObject());
}

void TileManager::TabletClear(Tablet* tablet) {
    auto it = std::find_if(tablets.begin(), tablets.end(), [tablet](const auto& h) { return h.get() == tablet; });
    if (tablet && it != tablets.end()) tablets.erase(it);
}

GameBlock* TileManager::GetLeftTopBlockInBigObjOrNull(const BigObject* bigObj) const {
    for (const auto& [big, pieces] : bigObjectDictionary) {
        if (!bigObj || big.get() != bigObj) continue;
        for (const auto& piece : pieces)
            if (GameBlock* b = piece.get()) return b;
        return nullptr;
    }
    return nullptr;
}

bool TileManager::CheckEndBigAnim() const {
    for (const auto& [big, pieces] : bigObjectDictionary)
        if (const BigObject* b = big.get(); b && !b->IsEndAnim) return false;
    return true;
}

// ---------------------------------------------------------------- boosters

namespace {
// The armed booster takes this block.
bool TakesBooster(EUseItem item, const GameBlock* block) {
    if (!block->Tile()) return false;
    switch (item) {
        case EUseItem::HAMMER: return block->property.popProperty.Break;
        case EUseItem::CROSS:
        case EUseItem::BOMB: return true;
        case EUseItem::COLOR: {
            const auto kind = static_cast<int>(block->id);
            return kind >= static_cast<int>(EID::NORMAL) && kind <= static_cast<int>(EID::FISH);
        }
        default: return false;
    }
}

// One of the player's boosters is used up; a count never goes below 0.
void SpendBooster(PlayerData& player, EUseItem item) {
    const auto less = [](int n) { return std::max(0, n - 1); };
    switch (item) {
        case EUseItem::HAMMER: player.SetItemHammer(less(player.ItemHammer())); break;
        case EUseItem::CROSS: player.SetItemCross(less(player.ItemCross())); break;
        case EUseItem::BOMB: player.SetItemBomb(less(player.ItemBomb())); break;
        case EUseItem::COLOR: player.SetItemColor(less(player.ItemColor())); break;
        default: break;
    }
}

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
    if (const auto state = TurnLoopSeam::GetStateName(); state && *state != "WAITUSERINPUT") return;
    StageManager* stage = StageManager::GetInstance();
    if (!stage || !block) return;
    const EUseItem item = stage->SelectItem;
    if (!TakesBooster(item, block)) return;
    if (PlayerData* player = PlayerData::GetInstance()) {
        SpendBooster(*player, item);
        stage->SetUI();
    }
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
    if (!cell || GetTileOrNull(cell->Matrix()) != cell) {
        // The block went away during the animation: no effect, but the turn still goes on.
        engine::Log::Info("TileManager: the booster's block has left the board; nothing to use it on");
    } else {
        const EColor color = block->color;
        switch (useItem) {
            case EUseItem::HAMMER:
                BoardSound::Play("UseHammer");
                cell->BombPop();
                break;
            case EUseItem::CROSS:
                if (blocks) blocks->MoneyItemJamApply(cell);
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

    co_await engine::WaitUntil([] { return AnimationManager::AnimCount == 0; });
    if (useItem == EUseItem::BOMB) {
        // The centre, which the great bomb's waves never reach.
        block = held.get();
        if (GameTile* centre = block ? block->Tile() : nullptr) centre->BombPop();
    }
    co_await engine::WaitUntil([] { return AnimationManager::RainbowCount == 0; });
    co_await engine::WaitUntil([this] { return !IsBombing(); });
    TurnLoopSeam::ChangeToDropState();
}

// ---------------------------------------------------------------- geometry and queries

Vector2Int TileManager::GetTileBalence() const {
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
    const int by = count(0, 1, rowEmpty) - count(8, -1, rowEmpty);
    const int bx = count(8, -1, columnEmpty) - count(0, 1, columnEmpty);
    return {bx, by};
}

bool TileManager::IsPreViewTile(const GameTile* cell) const { return cell && IsPreViewPosition(cell->Matrix()); }

void TileManager::MaskWindow() {
    for (const auto& h : tileDictionary.Ordered())
        if (GameTile* cell = h.get())
            if (auto* mask = cell->gameObject()->GetComponent<engine::SpriteMask>())
                mask->SetEnabled(cell->TileKind() != ETileKind::VOID && IsPreViewTile(cell));
}

int TileManager::GetPreViewTile(int tileKind) const {
    int n = 0;
    for (const auto& h : tileDictionary.Ordered())
        if (GameTile* cell = h.get(); cell && IsPreViewTile(cell) && static_cast<int>(cell->TileKind()) == tileKind) ++n;
    return n;
}

void TileManager::SetCameraPosition() {
    CameraWork* camera = mainCamera.get();
    if (!camera) return;
    const Vector2Int lt = preViewMap_leftTopTile_matrix;
    camera->Move(tileStartPosition.x + tileSize.x * static_cast<float>(lt.x + 4),
                 tileStartPosition.y + tileSize.y * static_cast<float>(-lt.y - 4) + 1.3f, 1.0f);
}

engine::Vec3 TileManager::GetTilePosition(Vector2Int position) const {
    const GameTile* cell = GetTileOrNull(position);
    return cell ? cell->GetPosition() : engine::Vec3{0, 0, 0};
}

GameTile* TileManager::GetConnectedTileOrNull(Vector2Int position, EDirection direction) const {
    if (!GetTileOrNull(position)) return nullptr;
    const GridStep step = StepOf(direction);
    return GetTileOrNull({position.x + step.dx, position.y + step.dy});
}

engine::SpritePtr TileManager::GetTileSpriteOrNull(int kind) const {
    if (kind < 0 || kind >= static_cast<int>(tileSprites.size())) return nullptr;
    return tileSprites[static_cast<size_t>(kind)];
}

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

void TileManager::SwapReset() {
    for (const auto& h : tileDictionary.Ordered())
        if (GameTile* cell = h.get()) cell->IsSwap = false;
}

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

bool TileManager::CheckBarricade(Vector2Int position, EDirection direction) const {
    const auto has = [](const auto& walls, Vector2Int key) {
        auto it = walls.find(key);
        return it != walls.end() && it->second.get() != nullptr;
    };
    switch (direction) {
        case EDirection::UP: return has(barricadesHorizontalObjs, position);
        case EDirection::DOWN: return has(barricadesHorizontalObjs, {position.x, position.y + 1});
        case EDirection::RIGHT: return has(barricadesVerticalObjs, {position.x + 1, position.y});
        default: return has(barricadesVerticalObjs, position);
    }
}

// ---------------------------------------------------------------- rails and gears

void TileManager::SetRailUnion() {
    railUnions.clear();
    std::vector<int> orders;
    for (const auto& h : rails)
        if (Rail* r = h.get(); r && std::find(orders.begin(), orders.end(), r->railOnMatrix.property.order) == orders.end())
            orders.push_back(r->railOnMatrix.property.order);
    for (const int order : orders) {
        RailUnion u;
        u.Setting(order);
        for (const auto& h : rails)
            if (Rail* r = h.get(); r && r->railOnMatrix.property.order == order) u.AddRail(r);
        u.ConnectRail();
        railUnions.push_back(std::move(u));
    }
}

bool TileManager::MovingRail() {
    IsRailEnd = false;
    const bool any = !railUnions.empty();
    // The obstacle phase waits on IsRailEnd; a routine that cannot run must not hold it.
    if (StartCoroutine(RailRoutine()) == 0) IsRailEnd = true;
    return any;
}

engine::Routine TileManager::RailRoutine() {
    if (railUnions.empty()) IsRailEnd = true;
    co_await engine::WaitForSeconds(0.3f);
    if (!railUnions.empty()) BoardSound::Play("RailActive");
    for (size_t u = 0; u < railUnions.size(); ++u) {
        for (int step = 0; u < railUnions.size() && step < railUnions[u].Power(); ++step) {
            railUnions[u].Moving();
            co_await engine::WaitUntil([] {
                const BlockManager* blocks = BlockManager::GetInstance();
                return !blocks || blocks->IsMovingEnd();
            });
            co_await engine::WaitForSeconds(0.2f);
        }
        co_await engine::WaitForSeconds(0.1f);
    }
    IsRailEnd = true;
}

void TileManager::MovingGear() {
    IsRailEnd = false;
    if (StartCoroutine(GearRoutine()) == 0) IsRailEnd = true;
}

engine::Routine TileManager::GearRoutine() {
    if (!gears.empty()) BoardSound::Play("GearActive");
    for (const auto& h : gears)
        if (Gear* g = h.get()) g->Moving();
    co_await engine::WaitForSeconds(0.2f);
    IsRailEnd = true;
}

// ---------------------------------------------------------------- section window and tour

bool TileManager::IsPreViewPosition(Vector2Int m) const {
    const Vector2Int lt = preViewMap_leftTopTile_matrix;
    return lt.x <= m.x && m.x <= lt.x + 8 && lt.y <= m.y && m.y <= lt.y + 8;
}

void TileManager::StartMultiCameraWork() {
    isMultiCameraWorkEnd = false;
    // Without a camera or a section there is nothing to tour; the map-setting state must not wait.
    if (!mainCamera || multimapOrder.empty() || StartCoroutine(MultiCameraWorkRoutine()) == 0)
        isMultiCameraWorkEnd = true;
}

engine::Routine TileManager::MultiCameraWorkRoutine() {
    const auto x = [this](int n) { return tileStartPosition.x + tileSize.x * static_cast<float>(n / 10 * kSection + 4); };
    const auto row = [](int n) { return static_cast<float>(n % 10 * kSection); };
    const int last = multimapOrder.back();
    if (CameraWork* camera = mainCamera.get())
        camera->SetPosition(x(last), tileStartPosition.y + tileSize.y * (-row(last) - 5));
    const std::vector<int> order = multimapOrder;
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        CameraWork* camera = mainCamera.get();
        if (!camera) break;
        camera->Move(x(*it), tileStartPosition.y + tileSize.y * (-row(*it) - 4) + 1.3f, 1.0f);
        // A camera destroyed mid-glide never clears the flag.
        co_await engine::WaitUntil([this] { return !CameraWork::IsMoving || !mainCamera; });
    }
    isMultiCameraWorkEnd = true;
}

void TileManager::GoNextMap() {
    if (!IsMultiMap() || preMapNumber < 0 || preMapNumber + 1 >= static_cast<int>(multimapOrder.size())) return;
    ++preMapNumber;
    const int n = multimapOrder[static_cast<size_t>(preMapNumber)];
    preViewMap_leftTopTile_matrix = SectionLeftTopOf(n);
    MaskWindow();
    SetCameraPosition();
}

bool TileManager::IsTabletInPreViewTile() const {
    for (const auto& h : tablets)
        if (const Tablet* t = h.get(); t && IsPreViewPosition(t->leftTopPosition)) return true;
    return false;
}

bool TileManager::IsBigObjInPreViewTile(EID kind) const {
    for (const auto& [big, pieces] : bigObjectDictionary)
        if (const BigObject* b = big.get(); b && b->ID == kind && IsPreViewPosition(b->leftTopPosition)) return true;
    return false;
}

bool TileManager::CheckRelicMultimap(EID kind) {
    if (kind != EID::DROP_RELIC1 && kind != EID::DROP_RELIC2 && kind != EID::DROP_RELIC3) return false;
    if (preMapNumber < 0 || preMapNumber + 1 >= static_cast<int>(multimapOrder.size())) return false;
    const int n = multimapOrder[static_cast<size_t>(preMapNumber + 1)];
    const Vector2Int next = SectionLeftTopOf(n);
    const int nextTop = next.y, nextLeft = next.x;
    Vector2Int& window = preViewMap_leftTopTile_matrix;

    std::vector<Vector2Int> relics;
    if (const BlockManager* blocks = BlockManager::GetInstance())
        for (const GameBlock* b : blocks->GetBlocksToUseID(kind))
            if (const GameTile* cell = b->Tile(); cell && IsPreViewTile(cell)) relics.push_back(cell->Matrix());
    if (relics.empty()) return false;
    const auto [minX, maxX] = std::minmax_element(relics.begin(), relics.end(), [](auto a, auto b) { return a.x < b.x; });
    const auto [minY, maxY] = std::minmax_element(relics.begin(), relics.end(), [](auto a, auto b) { return a.y < b.y; });

    // The window's edge follows the relics nearest the next section: the section above is
    // reached when they climb into the window's top rows, the one below when they sink into
    // its bottom rows (columns alike).
    const auto follow = [this](bool reached) {
        MaskWindow();
        if (!reached) SetCameraPosition();
        return reached;
    };
    if (window.y != nextTop) {
        if (nextTop < window.y && maxY->y < window.y + 4) {
            window.y = maxY->y - 6;
            return follow(window.y <= nextTop);
        }
        if (nextTop > window.y && minY->y > window.y + 5) {
            window.y = minY->y - 2;
            return follow(window.y >= nextTop);
        }
    }
    if (window.x != nextLeft) {
        if (nextLeft < window.x && maxX->x < window.x + 4) {
            window.x = maxX->x - 6;
            return follow(window.x <= nextLeft);
        }
        if (nextLeft > window.x && minX->x > window.x + 5) {
            window.x = minX->x - 2;
            return follow(window.x >= nextLeft);
        }
    }
    return false;
}

}  // namespace game

// ---------------------------------------------------------------- drop paths and falling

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

GameTile* TileManager::StraightDestination(GameTile* cell) const {
    if (!cell) return nullptr;
    if (GameTile* exit = cell->ExitTile()) return exit;
    return GameTile::PassLadders(cell->GetConnectTileOrNull(cell->DropDirection()));
}

void TileManager::ConnectEndToStartTile() {
    endToStartTiles.clear();
    std::unordered_set<const GameTile*> visited;
    for (const auto& h : startTiles) {
        TileList path;
        for (GameTile* cell = h.get(); cell;) {
            path.emplace_back(cell);
            visited.insert(cell);
            if (cell->TileKind() == ETileKind::END) break;
            GameTile* next = StraightDestination(cell);
            if (!next || next->TileKind() == ETileKind::VOID || visited.count(next)) break;
            cell = next;
        }
        std::reverse(path.begin(), path.end());
        endToStartTiles.push_back(std::move(path));
    }
    for (const auto& h : endTiles) {
        GameTile* end = h.get();
        if (!end || IsExistEndToStartTile(end)) continue;
        TileList path{engine::Handle<GameTile>(end)};
        std::unordered_set<const GameTile*> onPath{end};
        GameTile* cell = end;
        while (static_cast<int>(path.size()) < kMaxUpstreamCells) {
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
        endToStartTiles.push_back(std::move(path));
    }
}

bool TileManager::IsExistEndToStartTile(const GameTile* cell) const {
    if (!cell) return false;
    for (const auto& path : endToStartTiles)
        for (const auto& h : path)
            if (h.get() == cell) return true;
    return false;
}

GameTile* TileManager::GetNextTileOrNull(const GameTile* cell) const {
    if (!cell) return nullptr;
    const Vector2Int at = cell->Matrix();
    for (const auto& path : endToStartTiles) {
        for (std::size_t i = 0; i < path.size(); ++i) {
            const GameTile* c = path[i].get();
            if (c && c->Matrix() == at) return i == 0 ? nullptr : path[i - 1].get();
        }
    }
    return nullptr;
}

GameTile* TileManager::GetPreviousTileOrNull(const GameTile* cell) const {
    if (!cell) return nullptr;
    for (const auto& path : endToStartTiles) {
        for (std::size_t i = 0; i < path.size(); ++i) {
            if (path[i].get() != cell) continue;
            return i + 1 < path.size() ? path[i + 1].get() : nullptr;
        }
    }
    return nullptr;
}

bool TileManager::CheckDrop() {
    bool marked = false;
    for (const auto& path : endToStartTiles) {
        // Element 0 is where blocks come to rest.
        for (std::size_t i = 1; i < path.size(); ++i) {
            GameTile* cell = path[i].get();
            if (!cell || !cell->IsDropAble(cell->DropDirection())) continue;
            GameTile* destination = StraightDestination(cell);
            if (!destination || !destination->IsDroppedAble()) continue;
            if (GameBlock* b = cell->NormalBlock()) {
                b->IsDropped = true;
                marked = true;
            }
        }
    }
    return marked;
}

bool TileManager::CheckDirectionDrop(EDirection side) {
    bool marked = false;
    for (const auto& path : endToStartTiles) {
        for (std::size_t i = 0; i < path.size(); ++i) {
            GameTile* cell = path[i].get();
            if (!cell || !cell->IsDropAble(EDirection::NONE)) continue;
            GameTile* next = i > 0 ? path[i - 1].get() : nullptr;
            if (next && next->IsDroppedAble()) continue;
            if (cell->ExitTile()) continue;
            // Only when the straight way stays shut further down.
            bool opens = false;
            for (std::size_t j = i; j-- > 0;) {
                const GameTile* down = path[j].get();
                if (!down) break;
                if (down->IsDroppedAble()) {
                    opens = true;
                    break;
                }
                if (!down->IsDropAble(EDirection::NONE)) break;
            }
            if (opens) continue;
            const EDirection way = SideDropDirectionOf(cell->DropDirection(), side);
            GameTile* target = cell->GetConnectTileOrNull(way);
            if (!target || !target->IsDroppedAble() || !CheckNotBlockState(target, cell, side)) continue;
            if (const GameBlock* there = target->NormalBlock(); there && !there->IsDropped) continue;
            cell->SideDropDirection = way;
            cell->IsSideDrop = true;
            if (GameBlock* b = cell->NormalBlock()) b->IsDropped = true;
            marked = true;
        }
    }
    return marked;
}

bool TileManager::CheckNotBlockState(GameTile* target, GameTile* source, EDirection side) const {
    if (!target || !source || !target->IsDroppedAble() || target->TileKind() == ETileKind::START) return false;
    GameTile* up = GetPreviousTileOrNull(target);
    if (!up) return true;
    const auto wallOnDrop = [this](const GameTile* c) { return CheckBarricade(c->Matrix(), c->DropDirection()); };
    const auto wallOnSide = [this, side](const GameTile* c) { return CheckBarricade(c->Matrix(), side); };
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
        if (cell->IsDropAble(cell->DropDirection())) return false;
        if (cell->NormalBlock()) return true;
        GameTile* above = GetPreviousTileOrNull(cell);
        if (!above || steps > tileDictionary.size()) return true;
        cell = above;
    }
    if (const GameBlock* b = cell->NormalBlock()) {
        if (!b->IsDropAble() || !cell->IsDropAble(EDirection::NONE)) return true;
    }
    // Otherwise a new block will come in from the START cell, unless a cover keeps it out.
    for (const auto& h : cell->blocks)
        if (const GameBlock* b = h.get(); b && b->property.depth == EDepth::TOP && !b->property.moveProperty.AnotherDrop)
            return true;
    return false;
}

bool TileManager::DropCheck() {
    bool any = false;
    const auto sides = [this] {
        if (CheckDirectionDrop(EDirection::LEFT)) return true;
        return CheckDirectionDrop(EDirection::RIGHT);
    };
    any = sides() || any;
    any = CheckDrop() || any;
    any = sides() || any;
    return any;
}

void TileManager::Drop() {
    TileList frontier = endTiles;
    // A path holds each cell once, so no well-formed board needs more rounds than it has cells.
    for (std::size_t round = 0; !frontier.empty() && round <= tileDictionary.size(); ++round) {
        const TileList wave = std::move(frontier);
        frontier.clear();
        for (const auto& h : wave) {
            GameTile* cell = h.get();
            if (!cell) continue;
            cell->Drop();
            if (GameTile* up = GetPreviousTileOrNull(cell)) frontier.emplace_back(up);
        }
    }
}

bool TileManager::IsAbleToCreateBlock() const {
    for (const auto& h : startTiles)
        if (const GameTile* cell = h.get(); cell && cell->IsCreateBlock()) return true;
    return false;
}

// ---------------------------------------------------------------- refill and relics

GameBlock* TileManager::MakeStartBlock(GameTile* cell, EColor color, EID id, int hp, int etc) {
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

BlockInfo TileManager::SpecialTilePick(GameTile* cell, const BlockInfo& plain) {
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

BlockInfo TileManager::RelicTilePick(GameTile* cell, const BlockInfo& plain) {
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
            const int moves = std::max(0, _dropReclicCount);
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
            _dropReclicCount = 0;
            if (out.ID == EID::DROP_RELIC3) out = plain;
        }
    } else if (out.ID == EID::DROP_RELIC3) {
        out = plain;
    }
    if (out.ID == EID::DROP_RELIC3) _dropReclicCount = 0;
    return out;
}

void TileManager::CreateBlock() {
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
        for (const auto& h : startTiles)
            if (GameTile* cell = h.get(); cell && cell->IsCreateBlock() && !cell->IsSpecialTile) candidates.push_back(cell);
        if (!candidates.empty()) {
            GameTile* cell = candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
            MakeStartBlock(cell, EColor::NONE, relic, 1, 0);
            (relic == EID::DROP_RELIC1 ? blocks->RelicCoolTime1 : blocks->RelicCoolTime2) = 2;
        }
    }

    const int colours = stage->GetBlockColorCount();
    for (const auto& h : startTiles) {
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
        if (!piece || (pick.ID != EID::RHOMBUS && pick.ID != EID::COLOR_BOMB)) continue;
        DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
        engine::GameObject* dummy =
            pool ? pool->GetObjectForType(pick.ID == EID::RHOMBUS ? "CircleBombDummy" : "RainbowDummy", false) : nullptr;
        if (!dummy) continue;
        dummy->SetParent(piece->gameObject(), false);
        dummy->SetLocalPosition({0, 0, 0});
        engine::SpriteRenderer* own = piece->Renderer();
        if (pick.ID == EID::RHOMBUS)
            if (auto* r = dummy->GetComponent<engine::SpriteRenderer>(); r && own) r->sprite = own->sprite;
        if (own) own->sprite = nullptr;
    }
}

void TileManager::CreateBlockTest() {
    if (IsAbleToCreateBlock()) CreateBlock();
}

void TileManager::RelicException() {
    const StageManager* stage = StageManager::GetInstance();
    if (!stage || !(stage->IsMissionBeing(EID::DROP_RELIC1) || stage->IsMissionBeing(EID::DROP_RELIC2) ||
                    stage->IsMissionBeing(EID::DROP_RELIC3)))
        return;
    for (const auto& h : endTiles)
        if (const GameTile* cell = h.get(); cell && cell->IsRelicTarget) return;
    for (const auto& h : endTiles) {
        GameTile* cell = h.get();
        if (!cell) continue;
        cell->IsRelicTarget = true;
        engine::GameObject* arrow = NewObject("Arrow", cell);
        if (!arrow) continue;
        if (auto* controller = arrow->GetComponent<ArrowController>()) controller->tile = cell;
        switch (cell->DropDirection()) {
            case EDirection::UP: Place(arrow, {0, 0.4f}, 180.0f); break;
            case EDirection::LEFT: Place(arrow, {-0.4f, 0}, 270.0f); break;
            case EDirection::RIGHT: Place(arrow, {0.4f, 0}, 90.0f); break;
            case EDirection::DOWN: Place(arrow, {0, -0.4f}, std::nullopt); break;
            default: break;
        }
    }
}

bool TileManager::CheckRelicDrop() const {
    for (const auto& h : tileDictionary.Ordered()) {
        const GameTile* cell = h.get();
        if (!cell || !cell->IsRelicTarget) continue;
        if (const GameBlock* b = cell->NormalBlock(); b && IsRelic(b->id) && !b->isDropMoving) return true;
    }
    return false;
}

void TileManager::RelicRemove() {
    for (const auto& h : tileDictionary.Ordered()) {
        GameTile* cell = h.get();
        if (!cell || !cell->IsRelicTarget) continue;
        GameBlock* relic = cell->NormalBlock();
        if (!relic || !IsRelic(relic->id) || relic->isDropMoving) continue;
        relic->Remove();
        cell->RemoveBlock(relic);
        relic->Clear();
    }
}

// ---------------------------------------------------------------- gravity arrows

void TileManager::ShowGravity() { CreateGravityCoroutine(); }

void TileManager::CreateGravityCoroutine() {
    const StageManager* stage = StageManager::GetInstance();
    if (stage && stage->IsTutorialActive()) return;
    StartCoroutine(GravityRoutine());
}

engine::Routine TileManager::GravityRoutine() {
    std::vector<engine::Handle<GameTile>> wave = startTiles;
    // Paths hold each cell once; more waves than cells means the data goes round in a circle.
    for (std::size_t waves = 0; !wave.empty() && waves <= tileDictionary.size(); ++waves) {
        std::vector<engine::Handle<GameTile>> next;
        DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
        for (const auto& h : wave) {
            const GameTile* cell = h.get();
            if (!cell) continue;
            if (engine::GameObject* arrow = pool ? pool->GetObjectForType("GravityObj", false) : nullptr) {
                arrow->SetPosition(cell->GetWorldPosition());
                switch (cell->DropDirection()) {
                    case EDirection::UP: arrow->SetLocalRotationZ(180); break;
                    case EDirection::LEFT: arrow->SetLocalRotationZ(270); break;
                    case EDirection::RIGHT: arrow->SetLocalRotationZ(90); break;
                    default: arrow->SetLocalRotationZ(0); break;
                }
            }
            GameTile* down = GetNextTileOrNull(cell);
            for (std::size_t steps = 0; down && down->TileKind() == ETileKind::VOID; ++steps)
                down = steps < tileDictionary.size() ? down->GetConnectTileOrNull(down->DropDirection()) : nullptr;
            if (down) next.emplace_back(down);
        }
        co_await engine::WaitForSeconds(kGravityWaveSeconds);
        wave = std::move(next);
    }
}

}  // namespace game
