/*
 * Turns a stage record into a playable board. SettingTile drives the work: cells are made and
 * linked, stored objects are placed on them, empty cells are filled with normal pieces, and the
 * start board is recoloured or redealt until it can be played. Results go into the registries of
 * the shared TileManager, and later steps read what earlier ones left there. Two lists carry notes
 * between steps: leaveEmpty tells the fill which cells to skip, and settingBlockList tells the
 * recolouring which cells had a colour in the record. Pieces come from BlockManager, cells from
 * the object pool, and a missing one of these mostly means that a step is skipped.
 */
#include "_GamePlay/_Manager/BoardBuilder.h"

#include <algorithm>

#include "_GamePlay/ArrowController.h"
#include "_GamePlay/BoardDataSource.h"
#include "_GamePlay/BoardRevision.h"
#include "_GamePlay/BombDecoration.h"
#include "_GamePlay/ColourKinds.h"
#include "_GamePlay/GameTile.h"
#include "_GamePlay/LogicStates/ObstacleLogic.h"
#include "_GamePlay/Rail.h"
#include "_GamePlay/StageManager.h"
#include "_GamePlay/TabletContainer.h"
#include "_GamePlay/_GameBlock/BigObject.h"
#include "_GamePlay/_GameBlock/GameBlock.h"
#include "_GamePlay/_GameBlock/Gear.h"
#include "_GamePlay/_GameBlock/GearCore.h"
#include "_GamePlay/_GameBlock/ObConnection.h"
#include "_GamePlay/_GameBlock/Tablet.h"
#include "_GamePlay/_Manager/BlockManager.h"
#include "_GamePlay/_Manager/SectionWindow.h"
#include "_GamePlay/_Manager/TileManager.h"
#include "_GamePlay/_MapEditor/MapEditor.h"
#include "_Module/DynamicObjectPool.h"
#include "_Module/EnumNames.h"
#include "_Module/StageMapCodec.h"
#include "_Module/StageMapData.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SpriteRenderer.h"

namespace game {

namespace {

constexpr int kSection = StageMapCodec::kSectionCells;
constexpr int kMaxSections = 9;  // one digit per section count in mapSize

// A stored number that is no EColor member becomes NONE, so the cast never yields a value outside
// the enum.
EColor ColourOf(int stored) {
    return EnumNames::IsMember<EColor>(stored) ? static_cast<EColor>(stored) : EColor::NONE;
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

// An empty rotation leaves the angle the object already has.
void BoardBuilder::Place(engine::GameObject* obj, engine::Vec3 local, std::optional<float> rotation) {
    obj->SetLocalPosition(local);
    if (rotation) obj->SetLocalRotationZ(*rotation);
}

// The order matters: links need the cells, objects need cells that know their drop direction, and
// the settling needs a filled board. Without a current record no cell is made and the later steps
// run over whatever the board holds.
void BoardBuilder::SettingTile() {
    board_.tileStartPosition = {board_.cameraPositionValue.x - 3.2f, 3.0f};
    // A sprite size of 80 gives a cell size of 0.8.
    board_.tileSize = board_.tileSpriteSize * 0.01f;
    if (const StageMapData* record = board_.CurrentRecord()) BuildCells(*record);
    ConnectTile();
    SettingBlock();
    // The drop paths run through tunnel exits, which PlaceTunnelEnd sets during SettingBlock, so
    // they cannot be built any earlier.
    board_.ConnectEndToStartTile();
    SettleStartBoard();
    // SettleStartBoard can return straight after a PopCheck that it does not clear itself, so the
    // pop condition is cleared once more here.
    if (BlockManager* blocks = BlockManager::GetInstance()) blocks->ClearPopCondition();
    // The list holds cell positions of this stage and is used up by the settling; left standing,
    // it would mix into the next build.
    board_.settingBlockList.clear();
    // The flag is set in BuildCells as soon as one cell drops in a direction other than DOWN.
    if (board_.isAnotherDirection) board_.CreateGravityCoroutine();
}

// Sets the origin, the window and the board size first, because the position of each cell is
// computed from them.
void BoardBuilder::BuildCells(const StageMapData& record) {
    board_.multimapOrder = record.multimapOrder;
    // A board with a single section is shifted by half a cell per unit of balance, and by a
    // further 1.2 down. With cells of 0.8 and a balance of (2, 2), x moves by 0.8 and y by 0.8 -
    // 1.2 = -0.4.
    if (board_.multimapOrder.size() == 1) {
        const Vector2Int balance = board_.GetTileBalence();
        board_.tileStartPosition.x += static_cast<float>(balance.x) * board_.tileSize.x * 0.5f;
        board_.tileStartPosition.y += static_cast<float>(balance.y) * board_.tileSize.y * 0.5f - 1.2f;
    }
    if (board_.multimapOrder.empty()) {
        engine::Log::Warn("TileManager: stage record without a section order; showing section 0");
        board_.preViewMap_leftTopTile_matrix = {0, 0};
    } else {
        // The first section in the order is the one the window shows at the start.
        const int n = board_.multimapOrder[0];
        board_.preViewMap_leftTopTile_matrix = SectionWindow::LeftTopOf(n);
    }
    // The tens digit counts the sections across and the ones digit those down: 23 is a board two
    // sections wide and three high.
    board_.map99Matrix = {record.mapSize / 10, record.mapSize % 10};
    // This turns away sizes such as 20 (no rows), 5 (no columns) and 100 (ten sections across)
    // before they reach the loops below.
    if (board_.map99Matrix.x < 1 || board_.map99Matrix.y < 1 || board_.map99Matrix.x > kMaxSections || board_.map99Matrix.y > kMaxSections) {
        engine::Log::Error("TileManager: mapSize {} names no board; no cell is made", record.mapSize);
        return;
    }
    DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
    if (!pool) {
        engine::Log::Error("TileManager: no object pool; no cell is made");
        return;
    }
    const int columns = kSection * board_.map99Matrix.x, rows = kSection * board_.map99Matrix.y;
    // Bad values are only noted during the loop, so a broken record gives one warning instead of
    // one per cell.
    bool badTiles = false;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            engine::GameObject* obj = pool->GetObjectForType("GameTile", true);
            // A position without an object gets no dictionary entry, so lookups of cells must cope
            // with null.
            if (!obj) continue;
            // Row 0 is the top row: y grows downwards in the matrix but upwards in the scene,
            // hence the minus.
            obj->SetLocalPosition({board_.tileStartPosition.x + board_.tileSize.x * static_cast<float>(x),
                                   board_.tileStartPosition.y - board_.tileSize.y * static_cast<float>(y), 0});
            auto* cell = obj->GetComponent<GameTile>();
            if (!cell) continue;
            // The record stores the cells row by row. With 18 columns, the cell at x 4, y 2 is
            // entry 2 * 18 + 4 = 40.
            const std::size_t index = static_cast<std::size_t>(y * columns + x);
            // Entries the record lacks are void.
            const Codec::CheckedTile stored = index < record.tiles.size() ? Codec::DecodeStoredTile(record.tiles[index])
                                                                         : Codec::CheckedTile{{ETileKind::VOID, EDirection::DOWN}, false};
            if (!stored.valid) badTiles = true;
            const Codec::Tile t = stored.tile;
            cell->Setting({x, y}, t.kind, t.drop);
            board_.tileDictionary.Add({x, y}, cell);
            // Entries missing from the record carry DOWN, so a record that is merely too short
            // does not switch this on.
            if (t.drop != EDirection::DOWN) board_.isAnotherDirection = true;
            if (t.kind == ETileKind::END) board_.endTiles.emplace_back(cell);
            if (t.kind == ETileKind::START) board_.startTiles.emplace_back(cell);
        }
    }
    board_.MaskWindow();
    if (badTiles)
        engine::Log::Warn("TileManager: stage {} has missing or unknown cell values; they are void",
                          StageManager::StageNumber);
}

// Links all cells in a first walk and sets their lines in a second, so that LineSetting runs when
// every cell already has its neighbours.
void BoardBuilder::ConnectTile() {
    const auto& cells = board_.tileDictionary.Ordered();
    for (const auto& h : cells) {
        GameTile* cell = h.get();
        if (!cell) continue;
        // Relies on the EDirection values 0 to 7 being the eight directions. At the border some
        // neighbours do not exist, and no link is made for them.
        for (int d = 0; d < 8; ++d) {
            const auto direction = static_cast<EDirection>(d);
            if (GameTile* neighbour = board_.GetConnectedTileOrNull(cell->Matrix(), direction))
                cell->ConnectTile(neighbour, direction);
        }
    }
    const bool inEditor = MapEditor::GetInstance() != nullptr;
    for (const auto& h : cells)
        if (GameTile* cell = h.get()) cell->LineSetting(inEditor);
}

// Places all stored objects before the fill, since the fill must see which cells are taken, and
// counts and groups things only once every piece stands.
void BoardBuilder::SettingBlock() {
    std::vector<Vector2Int> leaveEmpty;
    if (const StageMapData* record = board_.CurrentRecord()) {
        const std::size_t n = Codec::ObjectRowCount(*record);
        // BLANK rows may stand anywhere in the record, because leaveEmpty is read only after the
        // last row.
        for (std::size_t i = 0; i < n; ++i) PlaceObject(Codec::DecodeObject(Codec::RowAt(*record, i)), leaveEmpty);
    }
    FillEmptyCells(leaveEmpty);
    // These counters are static and would otherwise carry over from the previous stage. They add
    // up hit points, not blocks: two LAVA blocks with hp 1 and 3 give 4.
    ObstacleLogic::LavaCount = ObstacleLogic::BandageCount = 0;
    if (const BlockManager* blocks = BlockManager::GetInstance()) {
        for (const GameBlock* b : blocks->GetBlocksToUseID(EID::LAVA)) ObstacleLogic::LavaCount += b->hp;
        for (const GameBlock* b : blocks->GetBlocksToUseID(EID::BANDAGE)) ObstacleLogic::BandageCount += b->hp;
    }
    board_.SetRailUnion();
    SetConnectionUnions();
}

// Groups the rope pieces by their order number, one union per number, in the order in which the
// numbers first appear. Pieces with orders 2, 1, 2 give a union for 2 with two pieces, then one
// for 1.
void BoardBuilder::SetConnectionUnions() {
    board_.connectionUnions.clear();
    std::vector<int> orders;
    for (const auto& h : board_.connections)
        if (const ObConnection* c = h.get(); c && std::find(orders.begin(), orders.end(), c->Property().order) == orders.end())
            orders.push_back(c->Property().order);
    for (int order : orders) {
        ObConnectionUnion rope;
        rope.Order = order;
        for (const auto& h : board_.connections)
            if (ObConnection* c = h.get(); c && c->Property().order == order) rope.AddConnection(c);
        // Called only when the union has all its pieces.
        rope.ConnectConnections();
        board_.connectionUnions.push_back(std::move(rope));
    }
    // A separate loop, so that every union is connected before the first piece is wrapped up.
    for (const auto& h : board_.connections)
        if (ObConnection* c = h.get()) c->WrapUpConnection();
}

// Sorts one stored row to the code that builds it. The tests run from general to special: unknown
// kind, BLANK, cell off the board, big object, then the single kinds. A row that fails a test is
// skipped and the rest of the stage is still built.
void BoardBuilder::PlaceObject(const Codec::Object& o, std::vector<Vector2Int>& leaveEmpty) {
    const Vector2Int at{o.cell.x, o.cell.y};
    if (!EnumNames::IsMember<EID>(static_cast<std::int32_t>(o.kind))) {
        engine::Log::Warn("TileManager: object of unknown kind {} at ({}, {}) skipped", static_cast<int>(o.kind), at.x, at.y);
        return;
    }
    // Handled before the cell lookup, so a BLANK off the board is merely a position the fill never
    // meets and causes no warning.
    if (o.kind == EID::BLANK) {
        leaveEmpty.push_back(at);
        return;
    }
    GameTile* cell = board_.GetTileOrNull(at);
    if (!cell) {
        engine::Log::Warn("TileManager: object of kind {} at ({}, {}) lies off the board", static_cast<int>(o.kind), at.x, at.y);
        return;
    }
    const BlockManager* blocks = BlockManager::GetInstance();
    // Big kinds must leave here, or the default case of the switch would place them as a single
    // piece.
    if (o.kind == EID::TABLET || (blocks && blocks->IsBigBlock(o.kind))) {
        PlaceBigObject(o, cell);
        return;
    }
    switch (o.kind) {
        case EID::SPECIAL_TILE: {
            // The cell is marked before the marker object is made, so the cell keeps its role even
            // when no marker can be had.
            cell->IsSpecialTile = true;
            cell->SpecialTileValue = o.etc;
            engine::GameObject* marker = board_.NewObject("SpecialTile", nullptr);
            if (!marker) return;
            if (auto* r = marker->GetComponent<engine::SpriteRenderer>(); r && blocks)
                r->sprite = blocks->GetBlockSprite(EID::SPECIAL_TILE, EColor::NONE, o.hp);
            engine::Vec3 p = board_.GetTilePosition(at);
            float rotation = marker->localRotationZ();
            // The marker goes to the side pieces come from, opposite to the drop direction, almost
            // one cell away. With a cell height of 0.8 and a drop DOWN it sits 0.7 higher.
            switch (cell->DropDirection()) {
                case EDirection::DOWN: p.y += board_.tileSize.y - 0.1f; break;
                case EDirection::UP: p.y -= board_.tileSize.y - 0.1f; rotation = 180; break;
                case EDirection::LEFT: p.x += board_.tileSize.x - 0.1f; rotation = 270; break;
                case EDirection::RIGHT: p.x -= board_.tileSize.x - 0.1f; rotation = 90; break;
                default: break;
            }
            marker->SetPosition(p);
            marker->SetLocalRotationZ(rotation);
            board_.etcObjects.emplace_back(marker);
            return;
        }
        case EID::TARGET_RELIC: {
            cell->IsRelicTarget = true;
            engine::GameObject* arrow = board_.NewObject("Arrow", cell);
            if (!arrow) return;
            if (auto* controller = arrow->GetComponent<ArrowController>()) controller->tile = cell;
            // Unlike the special tile marker, the arrow sits on the side the cell drops towards
            // and is turned to match.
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
            engine::GameObject* wall = board_.NewObject("BarricadeObj", cell);
            if (!wall) return;
            // Bumps the general revision, not the layout one: the falling code keeps no barricades
            // in its layout and looks them up when asked.
            BoardRevision::Bump();
            // A wall belongs to the left or the upper edge of its cell. Each kind has its own
            // registry keyed by the cell, so one cell can have both, but a second wall of the same
            // kind takes over the entry.
            if (!Codec::IsLeftWall(o)) {
                board_.barricadesHorizontalObjs[at] = wall;
                Place(wall, {0, 0.4f}, 90.0f);
            } else {
                board_.barricadesVerticalObjs[at] = wall;
                Place(wall, {-0.4f, 0}, 0.0f);
            }
            return;
        }
        case EID::TUNNEL_ENTRANCE:
        case EID::TUNNEL_EXIT: PlaceTunnelEnd(o, cell); return;
        case EID::RAIL: {
            engine::GameObject* obj = board_.NewObject("Rail", cell);
            if (!obj) return;
            obj->SetLocalPosition({0, 0, 0});
            const Codec::RailFields f = Codec::DecodeRail(o);
            if (auto* rail = obj->GetComponent<Rail>()) {
                rail->Setting(cell, RailOnMatrix{at, RailProperty{f.power, f.isRemove, f.order, f.railKind}});
                board_.rails.emplace_back(rail);
            }
            return;
        }
        case EID::CONNECTION: {
            engine::GameObject* obj = board_.NewObject("ObConnection", nullptr);
            if (!obj) return;
            auto* rope = obj->GetComponent<ObConnection>();
            // Checked before anything is registered, so neither the block manager nor the board
            // keeps a reference to the destroyed object.
            if (!rope) {
                engine::Log::Warn("TileManager: 'ObConnection' object without a rope piece");
                engine::GameObject::Destroy(obj);
                return;
            }
            // The other pieces are fetched from the block manager; a rope is created through the
            // board, so it has to be added by hand.
            if (BlockManager* manager = BlockManager::GetInstance()) manager->AddBlock(rope);
            rope->Init();
            SetUpPiece(rope, ColourOf(o.color), EID::CONNECTION, o.hp, o.etc, cell);
            // The same row is read twice: raw hp and etc for the general piece above, and decoded
            // fields for the rope. The order decoded here is what SetConnectionUnions groups by.
            const Codec::RopeFields f = Codec::DecodeRope(o);
            rope->SettingConnection(cell, ConnectionOnMatrix{at, ConnectionProperty{f.hp, f.order, f.direction}});
            board_.connections.emplace_back(rope);
            return;
        }
        default: PlacePiece(o, cell, leaveEmpty); return;
    }
}

// Each row links its own end only: an entrance learns its exit, an exit its entrance. The path
// building goes upstream through a tunnel only if both links agree, so both rows are needed. A
// partner off the board is stored as null.
void BoardBuilder::PlaceTunnelEnd(const Codec::Object& o, GameTile* cell) {
    const Codec::Cell partner = Codec::TunnelPartner(o);
    GameTile* other = board_.GetTileOrNull({partner.x, partner.y});
    const bool entrance = o.kind == EID::TUNNEL_ENTRANCE;
    if (entrance) cell->SetExitTunnel(other);
    else cell->SetEntranceTunnel(other);
    engine::GameObject* marker = board_.NewObject(entrance ? "TunnelEntrance" : "TunnelExit", cell);
    // The links above stand even without a marker.
    if (!marker) return;
    board_.tunnels.emplace_back(marker);
    // Passed where the marker should keep the angle it was created with.
    const std::optional<float> keep;
    // An entrance lies on the side the cell drops towards, an exit on the opposite side. An exit
    // is therefore placed just like an entrance of the opposite direction: exit with drop LEFT and
    // entrance with drop RIGHT both use x 0.33 and 90 degrees.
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

void BoardBuilder::PlacePiece(const Codec::Object& o, GameTile* cell, std::vector<Vector2Int>& leaveEmpty) {
    BlockManager* blocks = BlockManager::GetInstance();
    GameBlock* piece = blocks ? blocks->GetGameBlockOrNull(o.kind) : nullptr;
    if (!piece) return;
    EColor color = ColourOf(o.color);
    // For these kinds a stored NONE means a random colour. A stored colour is kept, and its cell
    // is noted for ChangeColorToMapSetting, which the settling calls while ready matches remain.
    if (ColourKinds::TakesRandomColourWhenPlaced(o.kind)) {
        if (color == EColor::NONE) {
            const StageManager* stage = StageManager::GetInstance();
            const int n = stage ? stage->GetBlockColorCount() : 0;
            // Range leaves out its upper bound, so five colours give 0 to 4. This needs the
            // playable colours to be numbered from 0 without gaps.
            color = static_cast<EColor>(engine::Random::Range(0, n));
        } else {
            board_.settingBlockList.push_back(cell->Matrix());
        }
    }
    // These relics carry no colour, whatever the record says.
    if (o.kind == EID::DROP_RELIC1 || o.kind == EID::DROP_RELIC2 || o.kind == EID::DROP_RELIC3) color = EColor::NONE;
    // Keeps the fill from adding a normal piece here, even if this piece does not count as the
    // cell's normal block.
    if (o.kind == EID::RELIC_IN_INVISIBLE_BOX) leaveEmpty.push_back(cell->Matrix());
    SetUpPiece(piece, color, o.kind, o.hp, o.etc, cell);
    BombDecoration::Attach(*piece);
}

// Builds one visible object, parented to the top left cell, and one piece of the same kind in each
// covered cell. The board keeps the object and its pieces together in bigObjectDictionary.
void BoardBuilder::PlaceBigObject(const Codec::Object& o, GameTile* leftTop) {
    BlockManager* blocks = BlockManager::GetInstance();
    if (!blocks) return;
    engine::GameObject* obj = blocks->GetBigObject(o.kind);
    if (!obj) {
        engine::Log::Warn("TileManager: no big object for kind {}", static_cast<int>(o.kind));
        return;
    }
    obj->SetParent(leftTop->gameObject(), false);
    // The offset for kinds without their own below. It is the centre of a 2 by 2 area of 0.8
    // cells, measured from the centre of the top left one.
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
        const TabletContainer* catalogue = board_.tabletContainer.get();
        // For a tablet, hp is the key into the catalogue. Without a catalogue the size is 0 by 0
        // and the loops below place no piece.
        size = catalogue ? catalogue->GetSize(o.hp) : Vector2Int{0, 0};
        // These two values are the quarter turns of the rotation switch below, so width and height
        // change places: 1 by 2 covers 2 by 1.
        if (o.etc == 1 || o.etc == 2) std::swap(size.x, size.y);
    } else {
        size = blocks->GetBigObjSize(o.kind);
    }
    const EColor color = ColourOf(o.color);
    big->Setting(color, at, size);
    TileManager::BlockList pieces;
    for (int i = 0; i < size.x; ++i) {
        for (int j = 0; j < size.y; ++j) {
            GameTile* cell = board_.GetTileOrNull({at.x + i, at.y + j});
            if (!cell) continue;  // an area reaching off the board covers what is there
            GameBlock* piece = blocks->GetGameBlockOrNull(o.kind);
            if (!piece) continue;
            SetUpPiece(piece, color, o.kind, o.hp, o.etc, cell);
            pieces.emplace_back(piece);
        }
    }
    board_.bigObjectDictionary.emplace_back(big, std::move(pieces));

    if (o.kind == EID::TABLET) {
        auto* tablet = obj->GetComponent<Tablet>();
        if (tablet && board_.tabletContainer) tablet->SetSprite(board_.tabletContainer->GetSprite(o.hp));
        switch (o.etc) {
            case 0: obj->SetLocalRotationZ(180); break;
            case 1: obj->SetLocalRotationZ(90); break;
            case 2: obj->SetLocalRotationZ(270); break;
            case 3: obj->SetLocalRotationZ(0); break;
            default: break;
        }
        // Moves the object from the centre of the top left cell to the centre of the area, using
        // the size after the swap. For 3 by 2 that is 3 * 0.4 - 0.4 = 0.8 right and 2 * 0.4 - 0.4
        // = 0.4 down.
        obj->SetLocalPosition({static_cast<float>(size.x) * 0.4f - 0.4f, -static_cast<float>(size.y) * 0.4f + 0.4f, 0});
        if (tablet) board_.tablets.emplace_back(tablet);
        return;
    }
    if (o.kind == EID::GEAR) {
        auto* gear = obj->GetComponent<Gear>();
        if (!gear) return;
        obj->SetLocalPosition({0.8f, -0.8f, 0});
        // The cells around the centre, clockwise on screen from the top left, as y grows
        // downwards. Cells off the board are left out, so the gear may hold fewer than eight.
        const Vector2Int ring[8] = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}};
        gear->tiles.clear();
        for (const Vector2Int& r : ring)
            if (GameTile* cell = board_.GetTileOrNull(at + r)) gear->tiles.emplace_back(cell);
        GameTile* centre = board_.GetTileOrNull(at + Vector2Int{1, 1});
        GameBlock* core = centre ? blocks->GetGameBlockOrNull(EID::GEAR_CORE) : nullptr;
        // Without a core the gear is neither set up nor listed in gears.
        if (!core) return;
        SetUpPiece(core, EColor::NONE, EID::GEAR_CORE, 1, 0, centre);
        gear->Setting(dynamic_cast<GearCore*>(core), !Codec::IsCounterClockwiseGear(o));
        board_.gears.emplace_back(gear);
    }
}

// Gives a normal piece to each cell that has none, except ladders, void cells and those listed in
// leaveEmpty.
void BoardBuilder::FillEmptyCells(const std::vector<Vector2Int>& leaveEmpty) {
    BlockManager* blocks = BlockManager::GetInstance();
    const StageManager* stage = StageManager::GetInstance();
    if (!blocks || !stage) return;
    bool warned = false;
    for (const auto& h : board_.tileDictionary.Ordered()) {
        GameTile* cell = h.get();
        if (!cell || cell->NormalBlock()) continue;
        if (cell->TileKind() == ETileKind::LADDER || cell->TileKind() == ETileKind::VOID) continue;
        if (std::find(leaveEmpty.begin(), leaveEmpty.end(), cell->Matrix()) != leaveEmpty.end()) continue;
        BlockInfo info = stage->GetBlockInfo();
        // Only the colour of the draw is used, but it should come from a NORMAL entry. The first
        // draw counts too, so there are at most kMaxSpawnDraws; after that the last draw's colour
        // is taken.
        for (int draws = 1; info.ID != EID::NORMAL && draws < TileManager::kMaxSpawnDraws; ++draws) info = stage->GetBlockInfo();
        if (info.ID != EID::NORMAL && !warned) {
            warned = true;
            engine::Log::Warn("TileManager: the spawn table of stage {} gives no NORMAL piece; filling with normal blocks",
                              StageManager::StageNumber);
        }
        // Negative colours and those from NONE upwards fall back to RED, so a filled piece always
        // has a playable colour.
        const EColor color = static_cast<int>(info.color) >= 0 && info.color < EColor::NONE ? info.color : EColor::RED;
        GameBlock* piece = blocks->GetGameBlockOrNull(EID::NORMAL);
        if (!piece) continue;
        SetUpPiece(piece, color, EID::NORMAL, 1, 0, cell);
    }
}

void BoardBuilder::SettleStartBoard() {
    BlockManager* blocks = BlockManager::GetInstance();
    if (!blocks) return;
    // No ready match: recolour until a search finds no group, at most kMaxRecolourPasses times.
    for (int pass = 0; blocks->PopCheck(true) && pass < TileManager::kMaxRecolourPasses; ++pass) {
        blocks->ChangeColorToMapSetting(board_.settingBlockList);
        // Each search must start without the groups found by the one before.
        blocks->ClearPopCondition();
    }
    // A hint is a possible move, so the board can stay as it is.
    if (blocks->HintCheck() != nullptr) return;

    // No move: deal the plain blocks of the window anew until one works.
    std::vector<std::pair<engine::Handle<GameBlock>, engine::Handle<GameTile>>> dealt;
    for (int deal = 0; deal < TileManager::kMaxDeals; ++deal) {
        // Gathered anew for each deal, because the previous one moved the pieces.
        std::vector<GameTile*> cells;
        std::vector<GameBlock*> pieces;
        for (const auto& h : board_.tileDictionary.Ordered()) {
            GameTile* cell = h.get();
            // Only cells in the window that can swap and pop take part, and below only NORMAL
            // pieces, so obstacles stay where the record put them.
            if (!cell || !board_.IsPreViewTile(cell) || !cell->IsSwapAble(EDirection::NONE) || !cell->IsPopAble()) continue;
            GameBlock* piece = cell->NormalBlock();
            if (!piece || piece->id != EID::NORMAL) continue;
            cells.push_back(cell);
            pieces.push_back(piece);
        }
        dealt.clear();
        for (GameBlock* piece : pieces) {
            // The chosen cell is removed from the list, so no two pieces get the same one. Both
            // lists start equally long, so the list is never empty here.
            const int pick = engine::Random::Range(0, static_cast<int>(cells.size()));
            GameTile* cell = cells[static_cast<size_t>(pick)];
            cells.erase(cells.begin() + pick);
            piece->SetTile(cell);
            dealt.emplace_back(piece, cell);
        }
        // A deal must offer a move and hold no ready match. If none passes within kMaxDeals, the
        // last one stays.
        const bool accepted = board_.IsAbleToMatchWhenSwap() && !blocks->PopCheck(false);
        blocks->ClearPopCondition();
        if (accepted) break;
    }
    // The deals only changed which cell a piece belongs to; the pieces are moved on screen once,
    // for the deal that was kept.
    for (auto& [piece, cell] : dealt) {
        if (!piece || !cell) continue;
        piece->SetTile(cell.get());
        piece->SetPosition(cell.get());
    }
}

}  // namespace game
