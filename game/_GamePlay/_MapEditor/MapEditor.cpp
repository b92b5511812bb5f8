#include "_GamePlay/_MapEditor/MapEditor.h"

#include <algorithm>

#include "_Editor/EditorInput.h"
#include "_Editor/EditorScene.h"
#include "_GamePlay/BoardDataSource.h"
#include "_GamePlay/StageManager.h"
#include "_GamePlay/TabletContainer.h"
#include "_GamePlay/_GameBlock/_Editor/EditorAutoModeControll.h"
#include "_GamePlay/_GameBlock/_Editor/EditorToggleManager.h"
#include "_GamePlay/_Manager/AnimationManager.h"
#include "_GamePlay/_Manager/BlockManager.h"
#include "_GamePlay/_Manager/LogicManager.h"
#include "_GamePlay/_Manager/TileManager.h"
#include "_GamePlay/_MapEditor/MapEditorRecord.h"
#include "_Module/ServiceSeams.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"

namespace game {

// --- set-up and view

MapEditor::MapEditor() {
    // The view tiles are made once and reused for each section, so ViewTile has an object to
    // return even before Init.
    for (auto& t : editImageTiles_) t = std::make_unique<EditImageTile>(*this);
    standIn_.onSectionsChanged = [this] { SetMapSize(); };
}

// The callback looks the editor up when a notice arrives instead of capturing this, so a notice
// that comes when there is no editor is dropped.
void MapEditor::Awake() {
    ServiceSeams::SetSaveNoticeShower([](const std::string& text) {
        if (MapEditor* editor = MapEditor::GetInstance()) editor->SetSavePopup(1, text);
    });
}

MapEditor::~MapEditor() = default;

void MapEditor::SetPanels(IEditorPanels* panels) {
    panels_ = panels;
    if (!panels_) return;
    // The panels may outlive the editor: the call goes through a handle.
    panels_->onSectionsChanged = [self = engine::Handle<MapEditor>(this)] {
        if (MapEditor* editor = self.get()) editor->SetMapSize();
    };
}

// The record is loaded last: Cell() gives null while the grid is empty, and the big-object checks
// need the size and layer tables.
void MapEditor::Init() {
    stageInfo_ = StageInfo{};
    if (auto* stage = StageManager::GetInstance()) stage->isEditorMode = true;

    // 27 * 27 = 729 cells, row by row: cell {2, 1} sits at index 1 * 27 + 2 = 29.
    tileDictionary_.assign(static_cast<std::size_t>(kModelCells) * kModelCells, EditTile{});
    for (int y = 0; y < kModelCells; ++y)
        for (int x = 0; x < kModelCells; ++x)
            tileDictionary_[CellIndex({x, y})].Setting({x, y}, ETileKind::VOID, EDirection::DOWN);
    for (auto& t : editImageTiles_) t->Init();

    // Only kinds with a fixed size are listed. A tablet's size depends on its hit points, so
    // Footprint asks the tablet container for it.
    bigSizeDictionary_ = {{EID::BIG_SIDE, {2, 2}},
                          {EID::BIG_SIDE_COLOR, {2, 2}},
                          {EID::BIG_SIDE_DIRECTION, {2, 2}},
                          {EID::GEAR, {3, 3}}};
    // Each kind that IsBigKind accepts needs an entry here, TABLET included: CheckBigAble reads
    // the table with at(), which throws for a missing key.
    bigObjDepth_ = {{EID::BIG_SIDE, EDepth::NORMAL},
                    {EID::BIG_SIDE_COLOR, EDepth::NORMAL},
                    {EID::BIG_SIDE_DIRECTION, EDepth::NORMAL},
                    {EID::GEAR, EDepth::FLOOR},
                    {EID::TABLET, EDepth::TABLET}};
    // The kinds ModifySpecialMission goes through to derive mission counts from the model. A kind
    // left out keeps whatever count the panels hold.
    specialBlocks_ = {EID::JAM,     EID::BIG_SIDE,    EID::BIG_SIDE_COLOR, EID::GOLD,
                      EID::RELIC_IN_INVISIBLE_BOX, EID::TABLET, EID::CLAM, EID::GLASS_COLOR,
                      EID::ACTINIARIA, EID::TURN_BOX, EID::DOUBLE, EID::CONNECTION};

    MapSetting(false);
}

// With preID_ at NONE, IsBigKind is false, so both big-object handlers return at once. The block
// info and the rail choice are not reset here.
void MapEditor::EditSetting() {
    IsBigMode = false;
    IsMouseDown = false;
    isTestStart = false;
    mode_ = EEditorMode::NONE;
    dropDirection_ = EDirection::DOWN;
    tileKind_ = ETileKind::NORMAL;
    preID_ = EID::NONE;
    hp_ = 1;
    etcValue_ = 0;
    depth_ = EDepth::NORMAL;
}

// k is the view index, counted row by row, and it advances for a skipped cell too, so a tile's
// place in the view stays fixed. With preMap {1, 2} the loops cover columns 9 to 17 and rows 18 to
// 26, and cell {10, 18} lands on view tile 1.
void MapEditor::SetPreMap() {
    int k = 0;
    for (int y = preMap.y * kSectionCells; y < preMap.y * kSectionCells + kSectionCells; ++y) {
        for (int x = preMap.x * kSectionCells; x < preMap.x * kSectionCells + kSectionCells; ++x, ++k) {
            const EditTile* cell = Cell({x, y});
            if (!cell) continue;
            EditImageTile& view = *editImageTiles_[static_cast<std::size_t>(k)];
            view.Setting(cell->Matrix(), cell->TileKind(), cell->DropDirection());
            tileImageDictionary_[{x, y}] = k;
            for (const auto& [depth, obj] : cell->GetObjectDictionary()) view.ShowModelObject(depth, obj);
        }
    }
}

// The map tells which tiles are in use, so it is emptied only after the loop has cleared them.
void MapEditor::Clear() {
    for (const auto& [cell, k] : tileImageDictionary_) editImageTiles_[static_cast<std::size_t>(k)]->Clear();
    tileImageDictionary_.clear();
    ClearPreview();
}

// Big objects and links are held outside the cells, so clearing the cells alone would leave them
// behind.
void MapEditor::HardClear() {
    Clear();
    for (auto& cell : tileDictionary_) cell.Clear();
    bigObjects_.clear();
    links_.Clear();
}

void MapEditor::ChangePreMap(int code) {
    // Code 12 becomes section {1, 2}. Clear works from the map of shown cells and not from preMap,
    // so the new section can be set before the old view is emptied.
    preMap = {code / 10, code % 10};
    Clear();
    SetPreMap();
}

// 27 / 9 = 3 sections each way, so coordinates 0 to 2 are accepted and others are ignored.
void MapEditor::ClearMultiMap(Vector2Int section) {
    if (section.x < 0 || section.y < 0 || section.x >= kModelCells / kSectionCells ||
        section.y >= kModelCells / kSectionCells)
        return;
    for (int y = section.y * kSectionCells; y < (section.y + 1) * kSectionCells; ++y)
        for (int x = section.x * kSectionCells; x < (section.x + 1) * kSectionCells; ++x)
            if (EditTile* cell = Cell({x, y})) {
                cell->Clear();
                cell->SetTileKind(ETileKind::VOID);
                cell->SetDropDirection(EDirection::DOWN);
            }
    // The view holds its own picture of the cells, so it is rebuilt when the section on screen was
    // the one emptied.
    if (section == preMap) {
        Clear();
        SetPreMap();
    }
}

EditImageTile* MapEditor::ShownTile(Vector2Int cell) {
    const auto it = tileImageDictionary_.find(cell);
    return it == tileImageDictionary_.end() ? nullptr : editImageTiles_[static_cast<std::size_t>(it->second)].get();
}

// The pointers lead into bigObjects_ and hold only until an object is added or removed.
std::vector<const MapEditor::BigObject*> MapEditor::ShownBigObjects() const {
    std::vector<const BigObject*> shown;
    for (const auto& big : bigObjects_)
        if (tileImageDictionary_.count(big.anchor)) shown.push_back(&big);
    return shown;
}

// The emptiness test covers the time before Init, when valid coordinates have no cell behind them
// yet.
bool MapEditor::HasCell(Vector2Int cell) const {
    return !tileDictionary_.empty() && cell.x >= 0 && cell.y >= 0 && cell.x < kModelCells && cell.y < kModelCells;
}

EditTile* MapEditor::Cell(Vector2Int cell) { return HasCell(cell) ? &tileDictionary_[CellIndex(cell)] : nullptr; }

const EditTile* MapEditor::Cell(Vector2Int cell) const {
    return HasCell(cell) ? &tileDictionary_[CellIndex(cell)] : nullptr;
}

// --- brush selection

void MapEditor::SetObjectMode(EID id, EColor color, int hp, int etc) {
    // The rail choice is dropped with each new object brush, which is why SetRailProperty has to
    // come after this call.
    preRailData_.reset();
    ClearPreview();
    mode_ = EEditorMode::OBJECT;
    preID_ = id;
    preColor_ = color;
    hp_ = hp;
    etcValue_ = etc;
    blockInfo_ = BlockInfo(id, color, hp, etc);
    // The flag follows the kind just chosen. The gravity and tile brushes lower it but leave
    // preID_ alone, so the big-object handlers test both.
    IsBigMode = IsBigKind(id);
    depth_ = LayerOf(id);
}

void MapEditor::SetGravityMode(EDirection direction) {
    IsBigMode = false;
    mode_ = EEditorMode::GRAVITY;
    dropDirection_ = direction;
}

void MapEditor::ChangeTileKind(ETileKind kind) {
    IsBigMode = false;
    mode_ = EEditorMode::TILE;
    tileKind_ = kind;
}

void MapEditor::SetRailProperty(RailProperty rail) {
    engine::Log::Info("Order: {}", rail.order);
    preRailData_ = rail;
}

// --- pointer

void MapEditor::PointerPress(int k) {
    // Moving first gives the tile its enter call before its down call. The PointerFrame at the end
    // applies the stroke at once instead of on the next frame.
    PointerMoveTo(k);
    if (k < 0 || k >= kViewTiles) return;
    pressed_ = k;
    ViewTile(k).PointerDown();
    PointerFrame();
}

// An index outside 0 to 80 becomes -1, meaning no tile. The old tile gets its exit call before the
// new one is entered, and staying on the same tile repeats neither.
void MapEditor::PointerMoveTo(int k) {
    if (k < 0 || k >= kViewTiles) k = -1;
    if (k != hovered_) {
        if (hovered_ >= 0) ViewTile(hovered_).PointerExit();
        hovered_ = k;
        if (hovered_ >= 0) ViewTile(hovered_).PointerEnter();
    }
    PointerFrame();
}

// The up call goes to the tile where the press began, even when the pointer has since moved to
// another one.
void MapEditor::PointerRelease() {
    if (pressed_ >= 0) ViewTile(pressed_).PointerUp();
    pressed_ = -1;
    IsMouseDown = false;
}

void MapEditor::PointerFrame() {
    if (hovered_ >= 0 && !isTestStart) ViewTile(hovered_).PointerOver();
}

// --- strokes and big objects

bool MapEditor::IsBigKind(EID id) const { return id == EID::TABLET || bigSizeDictionary_.count(id) != 0; }

// For a tablet, an extra value of 1 or 2 swaps the sides: a 2 x 3 tablet then covers 3 x 2.
// Without a container the size is {0, 0}, which CheckBigAble refuses.
Vector2Int MapEditor::Footprint(EID id, int hp, int etc) const {
    if (id == EID::TABLET) {
        if (!tabletContainer) return {0, 0};
        const Vector2Int size = tabletContainer->GetSize(hp);
        return (etc == 1 || etc == 2) ? Vector2Int{size.y, size.x} : size;
    }
    const auto it = bigSizeDictionary_.find(id);
    return it == bigSizeDictionary_.end() ? Vector2Int{0, 0} : it->second;
}

std::vector<Vector2Int> MapEditor::FootprintCells(Vector2Int anchor, Vector2Int size) const {
    std::vector<Vector2Int> cells;
    for (int i = 0; i < size.x; ++i)
        for (int j = 0; j < size.y; ++j) cells.push_back({anchor.x + i, anchor.y + j});
    return cells;
}

// A depth of 0 in the data table counts as not set and gives NORMAL, just like a missing entry.
EDepth MapEditor::LayerOf(EID id) const {
    const BlockProperty* data = BoardDataSource::ObstacleData(id);
    return data && static_cast<int>(data->depth) != 0 ? data->depth : EDepth::NORMAL;
}

void MapEditor::ClearPreview() {
    previewCells_.clear();
    previewFits_ = false;
}

// The preview changes only when the whole footprint lies in the shown section. A 3 x 3 gear
// entered at column 7 of the first section would need column 9, which is not shown, so the earlier
// preview stays.
void MapEditor::TileMouseEnter(EditImageTile& tile) {
    if (!IsBigKind(preID_) || !IsBigMode) return;
    const auto cells = FootprintCells(tile.Matrix(), Footprint(preID_, hp_, etcValue_));
    for (const auto& c : cells)
        if (!tileImageDictionary_.count(c)) return;
    previewCells_ = cells;
    previewFits_ = CheckBigAble(tile, preID_);
}

// An object fits when each cell of its footprint is shown, has no block on the object's layer and
// is not covered by another big object of that layer. The size comes from the current brush
// values, not from the id alone.
bool MapEditor::CheckBigAble(const EditImageTile& tile, EID id) const {
    if (!IsBigKind(id)) return false;
    const EDepth layer = bigObjDepth_.at(id);
    const Vector2Int size = Footprint(id, hp_, etcValue_);
    if (size.x < 1 || size.y < 1) return false;
    std::vector<const EditImageTile*> tiles;
    for (const auto& c : FootprintCells(tile.Matrix(), size)) {
        const auto shown = tileImageDictionary_.find(c);
        const EditTile* cell = Cell(c);
        if (shown == tileImageDictionary_.end() || !cell || cell->IsExistBlock(layer)) return false;
        tiles.push_back(editImageTiles_[static_cast<std::size_t>(shown->second)].get());
    }
    return !IsBigObject(tiles, layer);
}

// Only big objects on the same layer count, so a gear on the floor does not block a BIG_SIDE above
// it. The layer comes from bigObjDepth_ here, while the single-cell overload asks LayerOf.
bool MapEditor::IsBigObject(const std::vector<const EditImageTile*>& tiles, EDepth depth) const {
    for (const auto& big : bigObjects_) {
        const auto it = bigObjDepth_.find(big.info->ID);
        if (it == bigObjDepth_.end() || it->second != depth) continue;
        const auto cells = FootprintCells(big.anchor, Footprint(big.info->ID, big.info->HP, big.info->ETC));
        for (const EditImageTile* t : tiles)
            if (std::find(cells.begin(), cells.end(), t->Matrix()) != cells.end()) return true;
    }
    return false;
}

bool MapEditor::IsBigObject(Vector2Int cell, EDepth depth) const {
    for (const auto& big : bigObjects_) {
        if (LayerOf(big.info->ID) != depth) continue;
        const Vector2Int size = Footprint(big.info->ID, big.info->HP, big.info->ETC);
        // The far edge is excluded: anchor {4, 4} with size {2, 2} covers columns and rows 4 and
        // 5, not 6.
        if (cell.x >= big.anchor.x && cell.x < big.anchor.x + size.x && cell.y >= big.anchor.y &&
            cell.y < big.anchor.y + size.y)
            return true;
    }
    return false;
}

// The anchor alone is compared, whatever the layer, so two big objects never share an anchor even
// when their layers differ.
bool MapEditor::CreateBigObjInData(Vector2Int cell, std::shared_ptr<BlockInfo> info) {
    if (!info) return false;
    const bool taken = std::any_of(bigObjects_.begin(), bigObjects_.end(),
                                   [&](const BigObject& b) { return b.anchor == cell; });
    if (taken) return false;
    bigObjects_.push_back({cell, std::move(info)});
    return true;
}

// A press places the object where it fits. Otherwise it removes at most one big object that
// overlaps the brush's footprint, on whatever layer, and when several overlap the one added last
// goes.
void MapEditor::TileMouseDown(EditImageTile& tile) {
    if (!IsBigKind(preID_) || !IsBigMode) return;
    if (CheckBigAble(tile, preID_)) {
        CreateBigObjInData(tile.Matrix(), std::make_shared<BlockInfo>(preID_, preColor_, hp_, etcValue_));
        return;
    }
    ClearPreview();
    const Vector2Int a = tile.Matrix();
    const Vector2Int size = Footprint(preID_, hp_, etcValue_);
    auto last = bigObjects_.end();
    for (auto it = bigObjects_.begin(); it != bigObjects_.end(); ++it) {
        const Vector2Int s = Footprint(it->info->ID, it->info->HP, it->info->ETC);
        // Two spans overlap when each starts before the other ends. With both 2 wide, starts 4 and
        // 5 overlap (4 < 7 and 5 < 6), while 4 and 6 only touch (6 < 6 fails).
        const bool columns = it->anchor.x < a.x + size.x && a.x < it->anchor.x + s.x;
        const bool rows = it->anchor.y < a.y + size.y && a.y < it->anchor.y + s.y;
        if (columns && rows) last = it;
    }
    if (last != bigObjects_.end()) bigObjects_.erase(last);
}

void MapEditor::SetTileInfo(Vector2Int cell, const EditTile& tile) {
    if (EditTile* model = Cell(cell)) model->Clone(tile);
}

void MapEditor::RemoveAtMatrix(Vector2Int cell) { links_.RemoveAtMatrix(cell); }

// --- edge and link brushes

namespace {

// The palette's colour read as a side: red top, yellow left, green right, blue bottom.
EDirection SideOf(EColor color) {
    switch (color) {
        case EColor::RED: return EDirection::UP;
        case EColor::YELLOW: return EDirection::LEFT;
        case EColor::GREEN: return EDirection::RIGHT;
        case EColor::BLUE: return EDirection::DOWN;
        default: return EDirection::NONE;
    }
}

}  // namespace

// A colour that names no side is checked as LEFT.
bool MapEditor::CheckBarricadeAble(const EditImageTile& tile) const {
    const EDirection side = SideOf(preColor_);
    return !links_.HasBarricade(tile.Matrix(), side == EDirection::NONE ? EDirection::LEFT : side);
}

// A direction passed in wins over the brush colour, which is read only when the direction is NONE.
void MapEditor::BarricadeActiveImage(EditImageTile& tile, EDirection direction) {
    // A colour that names no side places nothing.
    const EDirection side = direction == EDirection::NONE ? SideOf(preColor_) : direction;
    links_.ToggleBarricade(tile.Matrix(), side);
}

// Entrance and exit are looked up separately, so touching with one does not toggle the other.
void MapEditor::TouchTunnel(EditImageTile& tile, bool isEntrance) {
    if (links_.CheckTunnelExist(tile.Matrix(), isEntrance))
        links_.RemoveTunnelInfo(tile.Matrix(), isEntrance);
    else
        links_.AddTunnelInfo(tile.Matrix(), isEntrance);
}

// An order of -1 does nothing, even with the erasing kind. Kind NONE clears the cell's rails
// before the floor test, so erasing also works where the floor takes no input. Otherwise the touch
// toggles the rail with the brush's order on that cell.
void MapEditor::TouchRail(EditImageTile& tile) {
    if (!preRailData_) return;
    const RailProperty& p = *preRailData_;
    if (p.order == -1) return;
    if (p.railKind == EOneWay::NONE) {
        links_.RemoveRailsAt(tile.Matrix());
        return;
    }
    if (!tile.IsBlockInputAble(EDepth::FLOOR)) return;
    if (links_.CheckRailExist(tile.Matrix(), p.order))
        links_.RemoveRailInfo(tile.Matrix(), p.order);
    else
        links_.AddRailInfo({tile.Matrix(), p});
}

// A cell that already has a connection loses it, whatever the brush holds. For a new one the extra
// value packs two numbers: 203 gives direction 203 % 100 = 3 and last field 203 / 100 = 2.
void MapEditor::TouchConnection(EditImageTile& tile) {
    if (links_.CheckConnectExist(tile.Matrix())) {
        links_.RemoveConnectionsAt(tile.Matrix());
        return;
    }
    links_.AddConnectionInfo(
        {tile.Matrix(), hp_, static_cast<EOneWay>(etcValue_ % 100), etcValue_ / 100});
}

// --- missions and counts

int MapEditor::GetCountMissionObj(EID id) const {
    // The whole 27 x 27 model is searched, including sections outside the stage size. A big object
    // counts once, however many cells it covers.
    int count = 0;
    for (const auto& cell : tileDictionary_)
        for (const auto& [depth, obj] : cell.GetObjectDictionary())
            if (obj->ID == id) ++count;
    for (const auto& big : bigObjects_)
        if (big.info->ID == id) ++count;
    return count;
}

// Unlike the object count, this stops at the stage size: size {2, 1} means 18 columns by 9 rows,
// 162 cells.
int MapEditor::GetTileKindCount(ETileKind kind) const {
    int count = 0;
    for (int y = 0; y < kSectionCells * mapSize_.y; ++y)
        for (int x = 0; x < kSectionCells * mapSize_.x; ++x)
            if (const EditTile* cell = Cell({x, y}); cell && cell->TileKind() == kind) ++count;
    return count;
}

bool MapEditor::IsSpecialBlock(EID id) const {
    return std::find(specialBlocks_.begin(), specialBlocks_.end(), id) != specialBlocks_.end();
}

// Overwrites the panels' mission counts with ones taken from the model. A count of 0 removes the
// row, so a kind erased from the stage also leaves the missions.
void MapEditor::ModifySpecialMission() {
    IEditorPanels& panels = Panels();
    for (const EID kind : specialBlocks_) {
        const int n = GetCountMissionObj(kind);
        switch (kind) {
            // The mission is the number of board cells still without jam: 81 cells with 11 jams
            // give 70. With no jam at all the count is forced to 0, or the whole board would
            // become the goal.
            case EID::JAM: {
                const int board = GetTileKindCount(ETileKind::NORMAL) + GetTileKindCount(ETileKind::START) +
                                  GetTileKindCount(ETileKind::END);
                panels.SetMission(kind, EColor::NONE, n != 0 ? board - n : 0);
                break;
            }
            // Each object counts for five, so three of them make a mission of 15.
            case EID::BIG_SIDE_COLOR: panels.SetMission(kind, EColor::NONE, 5 * n); break;
            case EID::TABLET: {
                // Tablets are counted from the big-object list alone, whereas n would also include
                // any found in the cells.
                const auto tablets = std::count_if(bigObjects_.begin(), bigObjects_.end(),
                                                   [](const BigObject& b) { return b.info->ID == EID::TABLET; });
                panels.SetMission(kind, EColor::NONE, static_cast<int>(tablets));
                break;
            }
            // The author's own count stays while at least one is on the stage; only the last one's
            // removal drops the row.
            case EID::ACTINIARIA:
                if (n == 0) panels.SetMission(kind, EColor::NONE, 0);
                break;
            // Connections are listed as special, but their mission is left as the panels have it.
            case EID::CONNECTION: break;
            default: panels.SetMission(kind, EColor::NONE, n); break;
        }
    }
}

// --- record, sections and save

void MapEditor::MapSetting(bool isBaseData) { MapEditorRecord::Read(*this, isBaseData); }

void MapEditor::LoadBaseMap() {
    // The old missions go first so that they don't linger beside those of the base record.
    // GetMissions returns a copy, so removing rows inside the loop does not disturb it.
    for (const auto& m : Panels().GetMissions()) Panels().SetMission(m.eID, m.eColor, 0);
    MapSetting(true);
}

std::optional<std::string> MapEditor::ApplyData() { return MapEditorRecord::Write(*this); }

bool MapEditor::SaveData() { return MapEditorRecord::Save(*this); }

// The size is the box from section {0, 0} to the farthest used one. Codes 0 and 12 give x = 1 and
// y = 2, so the size is {2, 3} and is stored as 23. An empty list gives {1, 1}, stored as 11. The
// codes keep their play order in the record.
void MapEditor::SetMapSize() {
    const std::vector<int> codes = Panels().GetMultiMap();
    preMapdata_.multimapOrder = codes;
    int x = 0, y = 0;
    for (const int c : codes) {
        x = std::max(x, c / 10);
        y = std::max(y, c % 10);
    }
    mapSize_ = {x + 1, y + 1};
    preMapdata_.mapSize = mapSize_.x * 10 + mapSize_.y;
    isMultiMap_ = mapSize_ != Vector2Int{1, 1};
}

// --- test play and navigation

void MapEditor::ClickGameTest() {
    // The hub is optional, so each use of it below is guarded.
    EditorToggleManager* hub = toggleManager.get();
    if (!isTestStart) {
        // The record first: a model the game would refuse must not be played, nor an older
        // test record in its place.
        if (auto refused = ApplyData()) {
            testMessage_ = "Test play not started: " + *refused;
            engine::Log::Error("{}", testMessage_);
            return;
        }
        testMessage_.clear();
        // Raised before the turn loop starts: from here PointerFrame passes no more strokes to the
        // tiles, and the next call of this method takes the ending branch.
        isTestStart = true;
        if (hub) hub->isTest(true);
        ClearPreview();
        victoryPopupShown_ = failPopupShown_ = false;
        if (auto* logic = LogicManager::GetInstance()) logic->Init();
        return;
    }
    isTestStart = false;
    if (hub) hub->isTest(false);
    // Each manager is looked up afresh and skipped when the scene has none, so ending a test also
    // works with only part of the board present.
    if (auto* stage = StageManager::GetInstance()) stage->Clear();
    if (auto* blocks = BlockManager::GetInstance()) blocks->Clear();
    if (auto* board = TileManager::GetInstance()) board->Clear();
    if (auto* logic = LogicManager::GetInstance()) logic->Clear();
    AnimationManager::Clear();
    victoryPopupShown_ = failPopupShown_ = false;  // the result popups go
    if (hub) hub->SelectIDClear();
    // In a full automatic run this closes the circle: the routine started here waits, then either
    // moves to the next stage or calls ClickGameTest again for another try.
    if (EditorAutoModeControll::_isAutoMode && EditorAutoModeControll::_isAutoFull) AutoModeTestController();
}

void MapEditor::NextStage() {
    // The number changes before the reload, because the newly loaded editor reads its stage by it.
    // It is static, so it outlasts the scene.
    ++StageManager::StageNumber;
    ReturnStage();
}

void MapEditor::PreStage() {
    --StageManager::StageNumber;
    ReturnStage();
}

void MapEditor::ReturnStage() { engine::SceneManager::LoadScene(EditorScene::kName); }

// The result of ApplyData is not used: a refused record does not keep the section from being
// shown. Clear has to come before SetPreMap, which expects an empty view.
void MapEditor::ShowSection() {
    ApplyData();
    Clear();
    SetPreMap();
}

// The number is not limited to 0 to 2. For a column such as 3, SetPreMap finds no cells and the
// view stays empty.
bool MapEditor::ChangePreX(std::string_view text) {
    const auto n = EditorInput::Parse(text);
    if (!n) return false;
    preMap.x = *n;
    ShowSection();
    return true;
}

bool MapEditor::ChangePreY(std::string_view text) {
    const auto n = EditorInput::Parse(text);
    if (!n) return false;
    preMap.y = *n;
    ShowSection();
    return true;
}

// --- the automatic run's step

void MapEditor::AutoModeTestController() { StartCoroutine(AutoModeTestChange()); }

// Runs between two tries. A stage with no entry in the list, or with fewer counted tries than
// TestCount, is played again. With a TestCount of 10, the ninth try leads to another one and the
// tenth to the next stage.
engine::Routine MapEditor::AutoModeTestChange() {
    co_await engine::WaitForSeconds(1.0f);
    for (const auto& record : EditorAutoModeControll::_isChallengeInfo) {
        if (record._isStage != StageManager::StageNumber) continue;
        if (record._isChallenge_Count >= EditorAutoModeControll::TestCount) {
            ++StageManager::StageNumber;
            ReturnStage();  // the reload ends this routine with the old scene
            co_return;
        }
    }
    co_await engine::WaitForSeconds(1.0f);
    // ClickGameTest is a toggle, so it starts the next try here because the previous test had
    // already ended when this routine was started.
    ClickGameTest();
}

}  // namespace game
