/*
 * Turns the author's palette, panel and field choices into the brush that MapEditor paints with. A
 * choice is stored in the selection fields first, then ChangeObject opens or closes the matching
 * panels and refills the hit-point list, and LogMessage hands the stored selection to MapEditor.
 * SelectObjectID and Exception exclude each other: setting one through its setter clears the
 * other, and the branches here rely on that. The mission and spawn lists take new rows from the
 * same selection or from the stage being loaded. The automatic run keeps its state outside the
 * object, so Start reads it back after each reload and decides whether to write a report or begin
 * a test play.
 */
#include "_GamePlay/_GameBlock/_Editor/EditorToggleManager.h"

#include <algorithm>

#include "_Editor/EditorInput.h"
#include "_Editor/EditorPaletteData.h"
#include "_GamePlay/SpecialTileItemList.h"
#include "_GamePlay/LogicStates/WaitUserInputLogic.h"
#include "_GamePlay/StageManager.h"
#include "_GamePlay/_GameBlock/_Editor/EditorAutoLog.h"
#include "_GamePlay/_GameBlock/_Editor/EditorAutoModeControll.h"
#include "_GamePlay/_Manager/LogicManager.h"
#include "_GamePlay/_MapEditor/MapEditor.h"
#include "_Module/EnumNames.h"
#include "_Module/SpriteContainer.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace game {

namespace {
// The tint has an alpha of 0.2 for most kinds and is fully clear while the rail or tablet panel is
// chosen.
const engine::Color kBlackBottom{0, 0, 0, 0.2f};
const engine::Color kClearBottom{0, 0, 0, 0};

// An id without a registered name reads as "NONE", so the result can go straight into sprite keys
// and log lines.
std::string NameOf(EID id) { return std::string(EnumNames::NameOf(id).value_or("NONE")); }
}  // namespace

// --- creation and start

EditorToggleManager::EditorToggleManager()
    : SelectObjectListController(*this),
      CellPalette(*this, 0),
      SelectColorGroup(*this, kColorEntries),
      SelectHPGroup(*this, kHpEntries),
      RailItemController(*this),
      ConnectionController(*this),
      TabletController(*this),
      SpecialTileItemController(*this) {
    // The three callbacks look up their target when they run, not here, so onSectionsChanged and
    // the editor handle may be set after construction. They capture this, so the object must stay
    // at its address while StageMultiMapController can call them.
    StageMultiMapController.onSectionsChanged = [this] {
        if (onSectionsChanged) onSectionsChanged();
    };
    StageMultiMapController.onClearSection = [this](Vector2Int section) {
        if (MapEditor* e = Editor()) e->ClearMultiMap(section);
    };
    StageMultiMapController.onShowSection = [this](int code) {
        if (MapEditor* e = Editor()) e->ChangePreMap(code);
    };
}

EditorToggleManager::~EditorToggleManager() = default;

namespace {

// Fills one toggle from one palette entry. _status says which enum Value holds as an integer, so
// the two must be written together.
void SetEntry(TogglesStatus& t, const EditorPaletteData::Entry& e) {
    switch (e.kind) {
        case EditorPaletteData::Entry::Kind::OBJECT:
            t._myStatus._status = StatusKinds::EID;
            t._myStatus.Value = static_cast<int>(e.id);
            // The sprite key is built from the id, the entry's first colour and hit point 1, for
            // example "block:NORMAL:RED:1". The entry must list at least one colour, because
            // front() on an empty list is undefined.
            t.Setsprite(engine::Sprite::Make("block:" + NameOf(e.id) + ":" +
                                             std::string(EnumNames::NameOf(e.colors.front()).value_or("NONE")) + ":1"));
            t._myStatus.text = NameOf(e.id);
            break;
        case EditorPaletteData::Entry::Kind::TILE:
            t._myStatus._status = StatusKinds::ETileKind;
            t._myStatus.Value = static_cast<int>(e.tile);
            t._myStatus.tileKind = e.tile;
            // A cell kind without a name takes the NORMAL picture, while its text below keeps just
            // the word " cell".
            t.Setsprite(engine::Sprite::Make("tile:" + std::string(EnumNames::NameOf(e.tile).value_or("NORMAL"))));
            t._myStatus.text = std::string(EnumNames::NameOf(e.tile).value_or("")) + " cell";
            break;
        case EditorPaletteData::Entry::Kind::GRAVITY:
            t._myStatus._status = StatusKinds::EDirection;
            t._myStatus.Value = static_cast<int>(e.direction);
            t._myStatus.direction = e.direction;
            // Every drop direction gets the same picture key; what tells the entries apart is the
            // direction stored in Value and direction.
            t.Setsprite(engine::Sprite::Make("gravity:DOWN"));
            t._myStatus.text = "drop direction";
            break;
    }
}

}  // namespace

// Rebuilds both parts of the palette from the data. Groups marked fixed are flattened into
// CellPalette in data order, and each other group becomes one of its own behind a button.
void EditorToggleManager::BuildPalette(const EditorPaletteData& data) {
    SelectObjectListController.groups.clear();
    // The pointers refer into data, which stays unchanged during this call; they are not kept
    // after it.
    std::vector<const EditorPaletteData::Entry*> fixed;
    for (const auto& g : data.groups) {
        if (g.fixed) {
            for (const auto& e : g.entries) fixed.push_back(&e);
            continue;
        }
        // The list is created with one toggle per entry, which is what lets the loop below index
        // Entries() directly.
        EditorObjectIdListController::Group group{g.name, ToggleListControll(*this, static_cast<int>(g.entries.size())), {1, 1, 1, 1}};
        for (std::size_t i = 0; i < g.entries.size(); ++i) SetEntry(group.toggles.Entries()[i], g.entries[i]);
        group.toggles.OnClickToggleButton();
        SelectObjectListController.groups.push_back(std::move(group));
    }
    // assign replaces the whole list, so a rebuild leaves no entry of the previous palette behind.
    // Two fixed groups of 5 and 4 entries give 9 toggles.
    CellPalette.Entries().assign(fixed.size(), TogglesStatus{});
    for (std::size_t i = 0; i < fixed.size(); ++i) SetEntry(CellPalette.Entries()[i], *fixed[i]);
    CellPalette.OnClickToggleButton();
}

void EditorToggleManager::Awake() {
    // A catalogue set by the scene wins; the search runs just when the handle is empty.
    if (!SpriteContainer_) SpriteContainer_ = engine::Handle<SpriteContainer>(SpriteContainer::FindInScene());
}

void EditorToggleManager::Start() {
    // The automatic test's state first: a full run keeps automatic play on.
    if (EditorAutoModeControll::_isAutoFull) EditorAutoModeControll::_isAutoMode = true;
    // Cleared before ChangeObject so that the editor opens in object mode, with SelectObjectID as
    // the one active choice.
    Exception = ExceptionList::NONE;
    ChangeObject(SelectObjectID);
    // The spawn mix always has its normal row (refused when the stage gave one).
    SetStageBlock(EID::NORMAL, EColor::RED, 1, 0, 0);
    // This needs _isAutoMode as settled at the top of Start, because it picks its branch from that
    // flag.
    ApplyAutoStateAtStart();
    SelectIDClear();  // the editor opens with no object brush
}

// Brings the toggle and the report in line with the process-wide flags after a reload, and for a
// full run schedules the next test play.
void EditorToggleManager::ApplyAutoStateAtStart() {
    if (!EditorAutoModeControll::_isAutoMode) {
        AutoModeCheck(false);  // records still held are written out
        return;
    }
    AutoModeCheck(true);
    if (!EditorAutoModeControll::_isAutoFull) return;
    // A full run arriving on a new stage: the finished stage's report first.
    if (EditorAutoModeControll::_isStartStage != StageManager::StageNumber) {
        // Switching off writes the report for _isStartStage but also clears _isAutoMode, so it is
        // switched on again right after. With records from stage 12 and StageNumber now 13, stage
        // 12 is reported before 13 begins.
        AutoModeCheck(false);
        AutoModeCheck(true);
    }
    // Stored last, because AutoModeCheck(false) above stops whatever routine autoStart_ names. The
    // id lets a later switch-off cancel the wait.
    autoStart_ = StartCoroutine(AutoStart());
}

void EditorToggleManager::OnDestroy() {
    // Detaches the panels so that MapEditor is not left with a pointer to this destroyed object.
    if (MapEditor* e = Editor()) e->SetPanels(nullptr);
}

// The result can be null, so each caller tests it before use.
MapEditor* EditorToggleManager::Editor() const { return editor.get(); }

// The list set by the scene comes first, then the shared instance; the result is null if neither
// exists.
const SpecialTileItemList* EditorToggleManager::SpecialTiles() const {
    if (const SpecialTileItemList* l = specialTileItemList.get()) return l;
    return SpecialTileItemList::GetInstance();
}

// --- property writes

void EditorToggleManager::SetObjectID(EID id) {
    // Both fields are written before ChangeObject, which reads SelectObjectID to decide on the
    // spawn button. The brush itself changes at LogMessage, which ChangeObject calls just for
    // RAIL.
    SelectObjectID = id;
    Exception = ExceptionList::NONE;
    ChangeObject(id);
}

// The colour entries show their pictures at the chosen hit points, so they are refilled on each
// change.
void EditorToggleManager::SetHP(int hp) {
    SelectHP = hp;
    ChangeColorSprites(hp);
}

// The counterpart of SetObjectID: the id becomes NONE, which sends LogMessage and
// ChangeColorSprites down their Exception branches.
void EditorToggleManager::SetException(ExceptionList e) {
    Exception = e;
    SelectObjectID = EID::NONE;
    ChangeObject();
}

// --- choosing an object or a palette

int EditorToggleManager::HpCount(const std::vector<HpColorMatrix>& entries) const {
    // Only the last colour is measured. Three colours whose last has 4 pictures give 4; a last
    // colour without pictures gives 0, which differs from the -1 for no entries.
    return entries.empty() ? -1 : static_cast<int>(entries.back().hp.size());
}

// For kinds that need none of the three panels. RAIL, TABLET and CONNECTION close the other two
// themselves and open their own.
void EditorToggleManager::CloseLinkPanels() {
    RailItemController.CloseButton();
    ConnectionController.CloseButton();
    TabletController.CloseUI();
}

// One list decides both whether the spawn button is shown and whether StageBlockAdd accepts the
// kind, so the two cannot disagree.
bool EditorToggleManager::CanSpawn(EID id) {
    switch (id) {
        case EID::NORMAL:
        case EID::OAK:
        case EID::GLASS_COLOR:
        case EID::TIMEBOMB_ICE:
        case EID::TIMEBOMB_LAVA:
        case EID::GIFTBOX:
        case EID::CHAMELEON: return true;
        default: return false;
    }
}

// Sets up the window for the kind. RAIL and TABLET return from the switch, so for them the flags
// and the hit-point list set after it keep their earlier values.
void EditorToggleManager::ChangeObject(EID id) {
    switch (id) {
        case EID::SPECIAL_TILE:
            SelectObjectListController.OnClickButton(std::nullopt);
            specialTileShown = true;
            CloseLinkPanels();
            SpecialTileItemController.ChangeItem(EtcValue);
            activeBottomTint = kBlackBottom;
            break;
        case EID::RAIL:
            RailItemController.OpenRailList();
            ConnectionController.CloseButton();
            TabletController.CloseUI();
            activeBottomTint = kClearBottom;
            // Rails become the brush at once, without a further choice. LogMessage works from
            // SelectObjectID, not from the id parameter.
            LogMessage();
            return;
        case EID::TABLET:
            RailItemController.CloseButton();
            ConnectionController.CloseButton();
            TabletController.ActiveUI();
            activeBottomTint = kClearBottom;
            return;
        case EID::CONNECTION:
            ConnectionController.OpenConnectionList();
            RailItemController.CloseButton();
            TabletController.CloseUI();
            specialTileShown = false;
            activeBottomTint = kBlackBottom;
            break;
        default:
            CloseLinkPanels();
            specialTileShown = false;
            activeBottomTint = kBlackBottom;
            break;
    }
    CencelButtonActive(id == EID::BIG_SIDE || id == EID::BIG_SIDE_COLOR || id == EID::BIG_SIDE_DIRECTION ||
                       id == EID::GEAR);
    etcFieldShown = id == EID::TIMEBOMB_ICE || id == EID::TIMEBOMB_LAVA;
    // Tests the stored selection, so a caller must write SelectObjectID before calling this with
    // the same id.
    stageBlockAddShown = CanSpawn(SelectObjectID);
    const SpriteContainer* c = SpriteContainer_.get();
    // -1 stands for both a missing catalogue and a kind that has no pictures in it.
    SelectHPGroup.ChangeObjectValueHP(c ? HpCount(c->GetCountOfContainer(id)) : -1);
    gravityOnTop = false;
}

void EditorToggleManager::ChangeObject() {
    specialTileShown = false;
    SelectObjectListController.OnClickButton(std::nullopt);
    RailItemController.CloseButton();
    activeBottomTint = kBlackBottom;
    // Raised just while directions are painted; the id overload lowers it again.
    gravityOnTop = Exception == ExceptionList::IDGRAVITY;
    const SpriteContainer* c = SpriteContainer_.get();
    SelectHPGroup.ChangeObjectValueHP(c ? HpCount(c->GetCountOfContainer(Exception)) : -1);
}

// Picks one picture per colour for the given hit points. With 4 pictures, hp 3 takes index 2, hp 0
// or less takes the first, and hp 6 gives no picture.
void EditorToggleManager::ChangeColorSprites(int hp) {
    const SpriteContainer* c = SpriteContainer_.get();
    if (!c) return;
    const std::vector<HpColorMatrix> entries =
        SelectObjectID != EID::NONE ? c->GetCountOfContainer(SelectObjectID) : c->GetCountOfContainer(Exception);
    std::vector<ColorAndSprite> pairs;
    for (const auto& m : entries) {
        engine::SpritePtr sprite;
        if (hp <= 0)
            sprite = m.hp.empty() ? nullptr : m.hp.front();
        else if (hp <= static_cast<int>(m.hp.size()))
            sprite = m.hp[static_cast<std::size_t>(hp - 1)];
        // A colour without a picture is still added, so positions in pairs match those in entries.
        pairs.push_back({m.color, sprite});
    }
    // Objects hand over the whole list in one call; an Exception kind passes its entries one by
    // one with count and index.
    if (Exception == ExceptionList::NONE) {
        SelectColorGroup.ChangeObjectValueColor(pairs);
        return;
    }
    for (std::size_t i = 0; i < pairs.size(); ++i)
        SelectColorGroup.ChangeObjectValueColor(pairs[i], static_cast<int>(pairs.size()), static_cast<int>(i), Exception);
}

// --- applying the selection

void EditorToggleManager::LogMessage() {
    // Translates the selection into one MapEditor mode. It changes nothing on the map here and
    // does nothing without an editor.
    MapEditor* e = Editor();
    if (!e) return;
    switch (SelectObjectID) {
        // Without an object, Exception decides how the integer in SelectValue is read: as a
        // direction or as a cell kind. Any other Exception clears the brush.
        case EID::NONE:
            if (Exception == ExceptionList::IDGRAVITY)
                e->SetGravityMode(static_cast<EDirection>(SelectValue));
            else if (Exception == ExceptionList::IDTILE)
                e->ChangeTileKind(static_cast<ETileKind>(SelectValue));
            else
                e->SetObjectMode(EID::NONE, EColor::RED, 0, 0);
            return;
        case EID::SPECIAL_TILE:
            // The hit-point choice picks the special cell's spawn table.
            EtcValue = SelectHP - 1;
            etcText = std::to_string(EtcValue);
            // The integer overload just updates the panel. The text overload would call LogMessage
            // again and never come to an end. With SelectHP 3 the panel gets 2.
            ChangeEtcValue(SelectHP - 1);
            e->SetObjectMode(EID::SPECIAL_TILE, SelectColor, SelectHP, EtcValue);
            return;
        case EID::DROP_RELIC1:
            // One palette entry stands for three relics and the colour picks the id. The brush
            // colour is RED for each of them, so YELLOW gives DROP_RELIC2 in RED.
            switch (SelectColor) {
                case EColor::RED: e->SetObjectMode(EID::DROP_RELIC1, EColor::RED, SelectHP, EtcValue); break;
                case EColor::YELLOW: e->SetObjectMode(EID::DROP_RELIC2, EColor::RED, SelectHP, EtcValue); break;
                case EColor::GREEN: e->SetObjectMode(EID::DROP_RELIC3, EColor::RED, SelectHP, EtcValue); break;
                default: break;  // no relic of that colour: the brush stays
            }
            return;
        case EID::RAIL: {
            e->SetObjectMode(EID::RAIL, SelectColor, SelectHP, EtcValue);
            const RailProperty rail = RailItemController.GetStatus();
            const int kind = RailItemController.RailKind();
            // Kinds above 40 are covers and replace the RAIL mode just set, with the kind less 46
            // in the hit-point argument: kind 48 passes 2. Other kinds keep RAIL and add the
            // rail's properties.
            if (kind > 40)
                e->SetObjectMode(EID::RAIL_COVER, EColor::NONE, kind - 46, 0);
            else
                e->SetRailProperty(rail);
            return;
        }
        default: e->SetObjectMode(SelectObjectID, SelectColor, SelectHP, EtcValue); return;
    }
}

// Clears the brush in MapEditor alone. The selection fields stay, so the next LogMessage brings
// the chosen kind back.
void EditorToggleManager::SelectIDClear() {
    if (MapEditor* e = Editor()) e->SetObjectMode(EID::NONE, EColor::RED, 0, 0);
}

// --- extra value and special tiles

void EditorToggleManager::ChangeEtcValue(int value) {
    // Display only: EtcValue is left as it is, and kinds other than SPECIAL_TILE ignore the call.
    if (SelectObjectID == EID::SPECIAL_TILE) SpecialTileItemController.ChangeItem(value);
}

void EditorToggleManager::ChangeEtcValue(std::string_view text) {
    etcText = std::string(text);
    // Stored before LogMessage runs, because the brush takes its extra value from EtcValue.
    EtcValue = EditorInput::ToInt(text);
    if (SelectObjectID == EID::SPECIAL_TILE) SpecialTileItemController.ChangeItem(EtcValue);
    LogMessage();
}

engine::SpritePtr EditorToggleManager::GetSptieContainer(const BlockInfo& b) const {
    const SpriteContainer* c = SpriteContainer_.get();
    // Null without a catalogue or a matching picture, so the caller must be ready to draw nothing.
    return c ? c->GetSpriteOrNull(b.ID, b.color, b.HP) : nullptr;
}

// --- test play and the stage number

void EditorToggleManager::isTest(bool on) {
    editorButtonsShown = on;
    testStatusShown = on;
    testButtonShown = !on;
    if (!on) return;
    // Entering test play closes the link panels; leaving it returned above and does not reopen
    // them.
    RailItemController.CloseButton();
    ConnectionController.CloseButton();
    TabletController.CloseUI();
}

void EditorToggleManager::ClickGameTest() {
    if (MapEditor* e = Editor()) e->ClickGameTest();
}

// --- the automatic run

void EditorToggleManager::AutoFullSet() {
    // Flips the flag alone. Start acts on it, turning automatic play on and scheduling the test
    // play.
    EditorAutoModeControll::_isAutoFull = !EditorAutoModeControll::_isAutoFull;
    engine::Log::Info("{}", EditorAutoModeControll::_isAutoFull ? "true" : "false");
}

void EditorToggleManager::AutoModeCheck(bool on) {
    autoToggle = on;
    if (on) {
        // Set before the waiting state is replaced, so the new state already finds automatic play
        // on.
        EditorAutoModeControll::_isAutoMode = true;
        // A resting board is handed to a new waiting state, which plays the hinted move.
        LogicManager* logic = LogicManager::GetInstance();
        if (logic && logic->IsState("WAITUSERINPUT"))
            logic->ChangeLogicState(std::make_shared<LogicStates::WaitUserInputLogic>());
        return;
    }
    EditorAutoModeControll::_isAutoMode = false;
    // This stops the routines of MapEditor. AutoStart runs on this component and needs its own
    // stop below.
    if (MapEditor* e = Editor()) e->StopAllCoroutines();
    // Switching the run off also cancels a test play about to start on its own.
    if (autoStart_ != 0) StopCoroutine(autoStart_);
    autoStart_ = 0;
    // With no records there is nothing to write, and reportMessage keeps its last text.
    if (EditorAutoModeControll::_isChallengeInfo.empty()) return;
    // The name comes from the stage the records belong to, which after a stage change is no longer
    // StageNumber.
    const std::string file =
        (EditorAutoLog::reportFolder / EditorAutoLog::FileName(EditorAutoModeControll::_isStartStage)).string();
    reportMessage = EditorAutoLog::TestJson() ? "Report written: " + file
                                                          : "Report not written: " + file + " (the records are kept)";
}

engine::Routine EditorToggleManager::AutoStart() {
    co_await engine::WaitForSeconds(1.0f);
    // Cleared before the click, so an AutoModeCheck(false) during it does not try to stop the
    // routine that is running.
    autoStart_ = 0;
    ClickGameTest();
}

void EditorToggleManager::MoveScene(std::string_view text) {
    const int n = EditorInput::ToInt(text);
    // Zero is dropped silently, while a negative number such as -2 gets a log line.
    if (n == 0) return;
    // Numbers below 1 name the editor's own records (the test record, the base record).
    if (n < 1) {
        engine::Log::Info("Stage {} does not exist; stage numbers start at 1", n);
        return;
    }
    // Written before returnStage, so that the reload finds the new number.
    StageManager::StageNumber = n;
    if (returnStage) returnStage();
}

// --- the panels' front

void EditorToggleManager::SetMission(EID id, EColor color, int count) {
    const SpriteContainer* c = SpriteContainer_.get();
    engine::SpritePtr sprite;
    // NORMAL differs by colour and is looked up at hit point 1; other kinds have one mission image
    // whatever the colour. The colour is passed on to the list in both cases.
    if (c) sprite = id == EID::NORMAL ? c->GetSpriteOrNull(id, color, 1) : c->GetMissionImage(id);
    if (!sprite) {
        engine::Log::Error("This mission should not add SpriteContainer");
        return;
    }
    SelectMissionObjectParent.CreateMissionList(sprite, id, color, count);
}

std::vector<MissionInfo> EditorToggleManager::GetMissions() const {
    std::vector<MissionInfo> missions = SelectMissionObjectParent.GetMissions();
    for (const auto& m : missions) engine::Log::Info("Mission {} {}", NameOf(m.eID), m.MissionCount);
    return missions;
}

void EditorToggleManager::ItemAdd() {
    if (SelectObjectID == EID::NONE) {
        engine::Log::Error("SelectObject ID = NONE Plase Select ObjectID");
        return;
    }
    const SpriteContainer* c = SpriteContainer_.get();
    // Works on copies, because a relic's row gets another id and colour than the selection, which
    // must stay untouched.
    EID kind = SelectObjectID;
    EColor colour = SelectColor;
    engine::SpritePtr sprite;
    if (SelectObjectID == EID::DROP_RELIC1) {
        colour = EColor::NONE;
        switch (SelectColor) {
            case EColor::RED: kind = EID::DROP_RELIC1; break;
            case EColor::YELLOW: kind = EID::DROP_RELIC2; break;
            case EColor::GREEN: kind = EID::DROP_RELIC3; break;
            // A colour without a relic leaves the sprite empty, so the check below refuses the
            // row.
            default: kind = EID::NONE; break;
        }
        if (c && kind != EID::NONE) sprite = c->GetMissionImage(kind);
    } else if (c) {
        sprite = SelectObjectID == EID::NORMAL ? c->GetSpriteOrNull(EID::NORMAL, SelectColor, SelectHP)
                                               : c->GetMissionImage(SelectObjectID);
    }
    if (!sprite) {
        engine::Log::Error("This mission should not add SpriteContainer");
        return;
    }
    SelectMissionObjectParent.CreateMissionList(sprite, kind, colour, 1);
}

void EditorToggleManager::SetStageBlock(EID id, EColor color, int hp, int percent, int etc) {
    const SpriteContainer* c = SpriteContainer_.get();
    engine::SpritePtr sprite = c ? c->GetSpriteOrNull(id, color, hp) : nullptr;
    // A row is added just when the catalogue has the exact picture; otherwise the call ends
    // without a message.
    if (sprite) StageBlockController.CreateStageBlock(sprite, id, color, hp, percent, etc);
}

void EditorToggleManager::StageBlockAdd() {
    if (SelectObjectID == EID::NONE) {
        engine::Log::Error("SelectObject ID = NONE Plase Select ObjectID");
        return;
    }
    if (!CanSpawn(SelectObjectID)) return;
    const SpriteContainer* c = SpriteContainer_.get();
    engine::SpritePtr sprite;
    if (c) {
        sprite = c->GetMissionImage(SelectObjectID);
        // Kinds without a mission image fall back to their RED picture at the chosen hit points.
        // Unlike SetStageBlock, the row is created even if this finds nothing.
        if (!sprite) sprite = c->GetSpriteOrNull(SelectObjectID, EColor::RED, SelectHP);
    }
    StageBlockController.CreateStageBlock(sprite, SelectObjectID, EColor::NONE, SelectHP, 0, EtcValue);
}

// Expands each NORMAL row into one row per colour in play and copies the other rows as they are.
std::vector<StageBlockInfo> EditorToggleManager::GetStageBlock_Debug() const {
    std::vector<StageBlockInfo> out;
    const int colours = StageFoundationController.GetBlockCount();
    for (const auto& r : StageBlockController.GetStageBlocks()) {
        if (r.blockInfo.ID != EID::NORMAL) {
            out.push_back(r);
            continue;
        }
        // The share is split evenly: 60 over 4 colours gives 15 for each of the colour values 0 to
        // 3. With a count of 0 the loop does not run, so there is no division by zero and the
        // NORMAL row yields nothing.
        for (int c = 0; c < colours; ++c)
            out.push_back({BlockInfo(EID::NORMAL, static_cast<EColor>(c), r.blockInfo.HP, r.blockInfo.ETC),
                           r._isPersent / colours});
    }
    for (const auto& e : out)
        engine::Log::Info("Spawn {} colour {} hp {} etc {} share {}", NameOf(e.blockInfo.ID),
                          static_cast<int>(e.blockInfo.color), e.blockInfo.HP, e.blockInfo.ETC, e._isPersent);
    return out;
}

void EditorToggleManager::GetMoveCount_Debug() const { engine::Log::Info("{} MoveCount", GetMoveCount()); }

void EditorToggleManager::GetBlockCount_Debug() const { engine::Log::Info("{} BlockCount", GetBlockCount()); }

}  // namespace game
