#pragma once
// The stage editor's model: one stage as 27 x 27 cells (3 x 3 sections of 9 x 9), one section
// shown at a time on 81 view tiles, the big objects by anchor cell, the edge and link lists,
// the brush, and the reader and writer of the stage record (MapEditorRecord). It never writes
// into the data store's records: the record being edited is its own copy, and the store only
// gets the test record.
//
// Sections: set-up and view; brush selection; strokes and big objects; edge and link brushes;
// missions and counts; record, sections and save; test play and navigation; the automatic
// run's step; state for the window.
//
// A window drives it through the selection calls and the pointer calls (PointerPress,
// PointerMoveTo, PointerRelease with view indexes), and draws ViewTile(k), the big objects
// anchored in the shown section, Links() and Preview().

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "_GamePlay/RailProperty.h"
#include "_GamePlay/StageInfo.h"
#include "_GamePlay/_MapEditor/EEditorMode.h"
#include "_GamePlay/_MapEditor/EditImageTile.h"
#include "_GamePlay/_MapEditor/EditTile.h"
#include "_GamePlay/_MapEditor/EditorLinkLists.h"
#include "_GamePlay/_MapEditor/EditorPanelStandIn.h"
#include "_Module/Singleton.h"
#include "_Module/StageMapData.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

namespace game {

class EditorToggleManager;
class TabletContainer;

class MapEditor : public Singleton<MapEditor> {
public:
    static constexpr int kModelCells = 27;  // each way
    static constexpr int kSectionCells = 9;
    static constexpr int kViewTiles = kSectionCells * kSectionCells;

    struct BigObject {
        Vector2Int anchor;  // top-left cell; the footprint spreads right and down
        std::shared_ptr<BlockInfo> info;
    };

    MapEditor();
    ~MapEditor() override;
    // Installs the stage file writer's save notice (the save popup below).
    void Awake() override;

    // --- scene references, set before Init
    // The window's panels (they must outlive the editor or be detached with null first); the
    // stand-in keeps the panel values while none is attached.
    void SetPanels(IEditorPanels* panels);
    IEditorPanels& Panels() { return panels_ ? *panels_ : static_cast<IEditorPanels&>(standIn_); }
    const IEditorPanels& Panels() const {
        return panels_ ? *panels_ : static_cast<const IEditorPanels&>(standIn_);
    }
    engine::Handle<TabletContainer> tabletContainer;  // tablet footprints by hit points
    engine::Handle<EditorToggleManager> toggleManager;  // the hub: test controls, brush reset

    // --- set-up and view
    // Builds the model, puts the stage manager into editor mode and loads the current stage.
    void Init();
    void EditSetting();  // the brush back to nothing chosen (the colour stays)
    void SetPreMap();    // shows the section preMap; the view must be empty (Clear)
    void Clear();        // empties the view; the model stays
    void HardClear();    // Clear, then every object of the model goes; cell kinds stay
    // Shows another section (code sx * 10 + sy). The model keeps every stroke already.
    void ChangePreMap(int code);
    // A section switched off: its 81 cells lose their layer objects and become VOID cells
    // dropping DOWN. Barricades, tunnels, rails, ropes and big objects stay.
    void ClearMultiMap(Vector2Int section);

    // --- brush selection
    void SetObjectMode(EID id, EColor color, int hp, int etc);
    void SetGravityMode(EDirection direction);
    void ChangeTileKind(ETileKind kind);
    void SetRailProperty(RailProperty rail);  // after SetObjectMode(RAIL, ...)

    // --- pointer, by view index 0..80 (-1: outside the grid)
    void PointerPress(int k);
    void PointerMoveTo(int k);
    void PointerRelease();
    void PointerFrame();  // once per frame: the tile under the pointer takes its stroke

    // --- strokes and big objects (called by the view tiles)
    void TileMouseEnter(EditImageTile& tile);  // the footprint preview
    void TileMouseDown(EditImageTile& tile);   // places or removes a big object
    bool CheckBigAble(const EditImageTile& tile, EID id) const;
    bool IsBigObject(const std::vector<const EditImageTile*>& tiles, EDepth depth) const;
    bool IsBigObject(Vector2Int cell, EDepth depth) const;
    // Adds a big object under its anchor; an anchor already taken is refused (false).
    bool CreateBigObjInData(Vector2Int cell, std::shared_ptr<BlockInfo> info);
    void SetTileInfo(Vector2Int cell, const EditTile& tile);
    void RemoveAtMatrix(Vector2Int cell);
    bool IsBigKind(EID id) const;
    // Width and height of a big object of that kind; (0, 0) when it has none.
    Vector2Int Footprint(EID id, int hp, int etc) const;

    // --- edge and link brushes
    bool CheckBarricadeAble(const EditImageTile& tile) const;
    void BarricadeActiveImage(EditImageTile& tile, EDirection direction);
    void TouchTunnel(EditImageTile& tile, bool isEntrance);
    void TouchRail(EditImageTile& tile);
    void TouchConnection(EditImageTile& tile);
    bool CheckRailExist(Vector2Int cell, int order) const { return links_.CheckRailExist(cell, order); }

    // --- missions and counts
    void ModifySpecialMission();
    int GetCountMissionObj(EID id) const;
    int GetTileKindCount(ETileKind kind) const;
    bool IsSpecialBlock(EID id) const;

    // --- record, sections and save (MapEditorRecord)
    void MapSetting(bool isBaseData);  // the current stage's record (false) or the base record
    void LoadBaseMap();
    // Writes the model and the panels into the record and hands it to the data store as the
    // test record. A value that cannot be stored is refused with a message naming the field;
    // the record then stays as it was.
    std::optional<std::string> ApplyData();
    // ApplyData, then the stage file "{0:D4}.json". False (with the save popup saying why)
    // when the record is refused or the file cannot be written.
    bool SaveData();
    void SetMapSize();  // the stage's size from the panels' section list
    // The save popup; the file writer calls it too.
    void SetSavePopup(int value, std::string text) {
        saveText_ = std::move(text);
        isSavePopupShown_ = value == 1;
    }
    const std::string& SaveText() const { return saveText_; }
    bool IsSavePopupShown() const { return isSavePopupShown_; }

    // --- test play and navigation (the editor scene holds the board's managers)
    // Starts a test play when none runs: the model becomes the test record (stage -1), the
    // editor's own view is hidden and the turn loop builds the board from that record. A model
    // that cannot be stored is not played: nothing starts and TestMessage() says why.
    // Otherwise it ends the test play: stage, blocks, board, turn loop and effect counters are
    // reset, the result popups hidden, the brush cleared and the editor shown again; in a full
    // automatic run the run's next step starts. The model is never touched by a test play.
    void ClickGameTest();
    // The editor's result popups; the stage manager opens them in editor mode.
    void ShowVictoryPopup() { victoryPopupShown_ = true; }
    void ShowFailPopup() { failPopupShown_ = true; }
    bool IsVictoryPopupShown() const { return victoryPopupShown_; }
    bool IsFailPopupShown() const { return failPopupShown_; }
    const std::string& TestMessage() const { return testMessage_; }
    // Stage navigation: the stage number moves by one (no bound) or stays, and the editor scene
    // loads again on it; what was not saved is lost.
    void NextStage();
    void PreStage();
    void ReturnStage();
    // The shown section's column or row from a text field; then the section is shown. A text
    // that is not a whole number changes nothing (false).
    bool ChangePreX(std::string_view text);
    bool ChangePreY(std::string_view text);

    // --- the automatic run's step (full automatic run, after each counted try)
    void AutoModeTestController();
    // 1 s; the stage's tries all done -> the next stage number and a reload; 1 s; ClickGameTest.
    engine::Routine AutoModeTestChange();

    // --- state for the window and the tests
    EditImageTile& ViewTile(int k) { return *editImageTiles_.at(static_cast<std::size_t>(k)); }
    const EditImageTile& ViewTile(int k) const { return *editImageTiles_.at(static_cast<std::size_t>(k)); }
    // The view tile showing the cell, or null when the cell is not shown.
    EditImageTile* ShownTile(Vector2Int cell);
    bool HasCell(Vector2Int cell) const;
    EditTile* Cell(Vector2Int cell);  // the model cell, or null outside the model
    const EditTile* Cell(Vector2Int cell) const;
    const std::vector<BigObject>& BigObjects() const { return bigObjects_; }
    // The big objects the view draws: those anchored on a shown cell (a footprint reaching
    // in from another section is not drawn).
    std::vector<const BigObject*> ShownBigObjects() const;
    EditorLinkLists& Links() { return links_; }
    const EditorLinkLists& Links() const { return links_; }
    const StageMapData& Record() const { return preMapdata_; }
    StageInfo& GetStageInfo() { return stageInfo_; }
    // The big-object footprint preview: its cells and whether the object fits there.
    const std::vector<Vector2Int>& PreviewCells() const { return previewCells_; }
    bool PreviewFits() const { return previewFits_; }

    Vector2Int preMap{0, 0};
    Vector2Int MapSize() const { return mapSize_; }
    bool IsMultiMap() const { return isMultiMap_; }
    bool isTestStart = false;
    bool IsBigMode = false;
    bool IsMouseDown = false;

    EEditorMode Mode() const { return mode_; }
    EDirection DropDirection() const { return dropDirection_; }
    ETileKind TileKind() const { return tileKind_; }
    EID PreID() const { return preID_; }
    EColor PreColor() const { return preColor_; }
    const BlockInfo& BlockINFO() const { return blockInfo_; }
    EDepth Depth() const { return depth_; }
    const std::optional<RailProperty>& PreRailProperty() const { return preRailData_; }

private:
    friend class MapEditorRecord;

    static std::size_t CellIndex(Vector2Int cell) {
        return static_cast<std::size_t>(cell.y) * kModelCells + static_cast<std::size_t>(cell.x);
    }
    EDepth LayerOf(EID id) const;  // block data table, NORMAL when it has no entry
    std::vector<Vector2Int> FootprintCells(Vector2Int anchor, Vector2Int size) const;
    void ClearPreview();

    std::array<std::unique_ptr<EditImageTile>, kViewTiles> editImageTiles_;
    IEditorPanels* panels_ = nullptr;
    EditorPanelStandIn standIn_;

    std::map<Vector2Int, int> tileImageDictionary_;  // shown cell -> view index
    std::vector<EditTile> tileDictionary_;           // the model, row by row; filled by Init
    std::map<EID, Vector2Int> bigSizeDictionary_;
    std::map<EID, EDepth> bigObjDepth_;
    std::vector<BigObject> bigObjects_;  // in the order they were added
    std::vector<EID> specialBlocks_;
    EditorLinkLists links_;

    std::vector<Vector2Int> previewCells_;
    bool previewFits_ = false;
    int hovered_ = -1;
    int pressed_ = -1;

    StageInfo stageInfo_;
    StageMapData preMapdata_;
    Vector2Int mapSize_{1, 1};
    bool isMultiMap_ = false;

    EEditorMode mode_ = EEditorMode::NONE;
    EDirection dropDirection_ = EDirection::DOWN;
    ETileKind tileKind_ = ETileKind::NORMAL;
    EID preID_ = EID::NONE;
    EColor preColor_ = EColor::NONE;
    int hp_ = 1;
    int etcValue_ = 0;
    EDepth depth_ = EDepth::NORMAL;
    BlockInfo blockInfo_{EID::NONE, EColor::NONE, 1, 0};
    std::optional<RailProperty> preRailData_;

    std::string saveText_;
    bool isSavePopupShown_ = false;

    void ShowSection();  // ApplyData, Clear, SetPreMap
    bool victoryPopupShown_ = false;
    bool failPopupShown_ = false;
    std::string testMessage_;
};

}  // namespace game
