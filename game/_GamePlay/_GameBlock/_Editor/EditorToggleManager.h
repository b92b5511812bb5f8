#pragma once
// The editor's selection hub: everything the author chooses (an object kind, its colour and
// hit points, a drop direction or cell kind, an extra value) is held here and becomes the
// brush of MapEditor through LogMessage. The palette lists and the panels write into it; it
// opens and closes the panels of the chosen object and refills the hit-point and colour lists.
// It is also the panels' front for the model (IEditorPanels) and switches the screen between
// editing and test play.
//
// Sections: creation and start; property writes; choosing an object or palette; applying the
// selection; extra value and special tiles; test play and stage number; the automatic run;
// panels' front.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "_Editor/EditorConnectController.h"
#include "_Editor/EditorMissionListController.h"
#include "_Editor/EditorMultiMapController.h"
#include "_Editor/EditorRailItemController.h"
#include "_Editor/EditorSpecialTileItemController.h"
#include "_Editor/EditorStageBlockController.h"
#include "_Editor/EditorStageFoundationController.h"
#include "_Editor/EditorStageScoreController.h"
#include "_GamePlay/BlockInfo.h"
#include "_GamePlay/_GameBlock/_Editor/EditorObjectIdListController.h"
#include "_GamePlay/_MapEditor/IEditorPanels.h"
#include "_Module/ExceptionList.h"
#include "_Module/HpColorMatrix.h"
#include "_UI/TabletUI.h"
#include "_UI/ToggleListControll.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

namespace game {

class EditorPaletteData;
class MapEditor;
class SpecialTileItemList;
class SpriteContainer;

class EditorToggleManager : public engine::Component, public IEditorPanels {
public:
    static constexpr int kColorEntries = 8;
    static constexpr int kHpEntries = 20;

    EditorToggleManager();
    ~EditorToggleManager() override;

    // --- creation and start (scene references, set by the scene)
    engine::Handle<MapEditor> editor;
    engine::Handle<SpriteContainer> SpriteContainer_;  // the palette's catalogue
    engine::Handle<SpecialTileItemList> specialTileItemList;
    // The object palette's groups from the palette data.
    void BuildPalette(const EditorPaletteData& data);
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    MapEditor* Editor() const;
    const SpecialTileItemList* SpecialTiles() const;

    // --- property writes
    void SetObjectID(EID id);
    void SetHP(int hp);
    void SetException(ExceptionList e);

    // --- choosing an object or a palette
    void ChangeObject(EID id);
    void ChangeObject();
    void ChangeColorSprites(int hp);

    // --- applying the selection
    void LogMessage();
    void SelectIDClear();
    void CencelButtonActive(bool on) { cancelShown = on; }

    // --- extra value and special tiles
    void ChangeEtcValue(int value);
    void ChangeEtcValue(std::string_view text);
    engine::SpritePtr GetSptieContainer(const BlockInfo& blockInfo) const;

    // --- test play and the stage number
    void isTest(bool on);
    // The Test button: starts or ends the editor's test play.
    void ClickGameTest();
    // The stage-number field: a number other than 0 becomes the stage and the editor reloads
    // on it (returnStage); "0", numbers below 1 and text that does not parse do nothing.
    void MoveScene(std::string_view text);
    std::function<void()> returnStage;

    // --- the automatic run (its state is process-wide: EditorAutoModeControll)
    // The full-run button: the editor replays each stage and moves through the stages.
    void AutoFullSet();
    // The automatic-play toggle. On: the turn loop makes the moves, at once when it rests. Off:
    // the editor's pending steps stop and the records so far are written as the report.
    void AutoModeCheck(bool on);
    // 1 s, then the test play starts (a full run on a freshly opened stage).
    engine::Routine AutoStart();
    // What the last report write said (the file written, or why it failed).
    std::string reportMessage;

    // --- the panels' front (IEditorPanels and the add buttons)
    void SetMission(EID id, EColor color, int count) override;
    std::vector<MissionInfo> GetMissions() const override;
    void ItemAdd();
    void SetStageBlock(EID id, EColor color, int hp, int percent, int etc) override;
    void StageBlockAdd();
    std::vector<StageBlockInfo> GetStageBlock_Debug() const override;
    void SetMoveCount(int n) override { StageFoundationController.SetMoveCount(n); }
    void SetBlockCount(int n) override { StageFoundationController.SetBlockCount(n); }
    int GetMoveCount() const override { return StageFoundationController.GetMoveCount(); }
    int GetBlockCount() const { return StageFoundationController.GetBlockCount(); }
    void GetMoveCount_Debug() const;
    void GetBlockCount_Debug() const;
    std::vector<int> GetBlocksPersent() const { return {}; }
    void SetMultiMapSetting(Vector2Int position, int order) { StageMultiMapController.SetMultiMapSetting(position, order); }
    void SetMultiMapSetting(int code, int order) override { StageMultiMapController.SetMultiMapSetting(code, order); }
    std::vector<int> GetMultiMap() const override { return StageMultiMapController.GetMultiMapList(); }

    // --- the selection
    int SelectHP = 1;
    EColor SelectColor = EColor::NONE;
    EID SelectObjectID = EID::NORMAL;
    int SelectValue = 0;
    int EtcValue = 0;
    ExceptionList Exception = ExceptionList::NONE;
    std::string etcText = "0";

    // --- the lists and panels
    EditorObjectIdListController SelectObjectListController;
    // The always-shown part of the object palette: cell kinds and drop directions.
    ToggleListControll CellPalette;
    ToggleListControll SelectColorGroup;
    ToggleListControll SelectHPGroup;
    EditorMissionListController SelectMissionObjectParent;
    EditorStageBlockController StageBlockController;
    EditorStageFoundationController StageFoundationController;
    EditorStageScoreController StageScoreController;
    EditorMultiMapController StageMultiMapController;
    EditorRailItemController RailItemController;
    EditorConnectController ConnectionController;
    TabletUI TabletController;
    EditorSpecialTileItemController SpecialTileItemController;

    // --- what the window shows
    engine::Color activeBottomTint{0, 0, 0, 0.2f};
    bool cancelShown = false;
    bool etcFieldShown = false;
    bool stageBlockAddShown = false;
    bool specialTileShown = false;
    bool testButtonShown = true;
    bool editorButtonsShown = false;
    bool testStatusShown = false;
    bool gravityOnTop = false;  // drop arrows over the objects while directions are painted
    bool tabletOnTop = false;   // tablets over the other layers while the tablet palette is open
    int railOrderShown = 0;     // rails of this order drawn full, the others faded (0: all full)
    bool autoToggle = false;    // the automatic-test switch, as the run-wide state has it

private:
    void ApplyAutoStateAtStart();
    engine::RoutineId autoStart_ = 0;
    // The hit-point count of a kind: the pictures of its last colour entry; -1 without one.
    int HpCount(const std::vector<HpColorMatrix>& entries) const;
    void CloseLinkPanels();
    static bool CanSpawn(EID id);
};

}  // namespace game
