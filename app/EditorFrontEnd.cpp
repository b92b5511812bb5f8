/*
 * Draws the stage editor's window anew each frame and turns mouse and widget input into calls on
 * the editor. Draw paints the grid, or the running stage during a test play, then builds the ImGui
 * panels from the current state of MapEditor and EditorToggleManager; a widget that reports a
 * click or an edit calls straight back into them. Mouse events on the grid go to the editor's
 * brush while editing and to the engine's pointer input during a test play. TestView supplies the
 * view for both the played board and its pointer, so picture and clicks agree.
 */
#include "app/EditorFrontEnd.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <string>

#include "_Editor/EditorOrderColors.h"
#include "_GamePlay/BoardDataSource.h"
#include "_GamePlay/GameScene.h"
#include "_GamePlay/MissionKind.h"
#include "_GamePlay/StageManager.h"
#include "_GamePlay/TabletContainer.h"
#include "_GamePlay/_GameBlock/_Editor/EditorAutoModeControll.h"
#include "_GamePlay/_GameBlock/_Editor/EditorToggleManager.h"
#include "_GamePlay/_MapEditor/MapEditor.h"
#include "_Module/EnumNames.h"
#include "_Module/ResourceLoader.h"
#include "app/StageHud.h"
#include "engine/Camera.h"
#include "engine/Draw2D.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/RenderSystem.h"

namespace app {

namespace {

using game::EditorToggleManager;
using game::MapEditor;

// Window pixels, y down. Nine cells of 72 make 648, so the grid spans x 20 to 668 and ends 20
// short of the palette at 688; changing one of these means moving the panels too.
constexpr float kGridLeft = 20, kGridTop = 64, kCell = 72;
// The panels are placed by code each frame. NoSavedSettings keeps ImGui from storing positions
// that would have no effect.
constexpr ImGuiWindowFlags kFixed = ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse |
                                    ImGuiWindowFlags_NoSavedSettings;

// A value without a registered name reads "NONE", so the panels can print whatever the model
// holds.
template <class E>
std::string Name(E v) {
    return std::string(game::EnumNames::NameOf(v).value_or("NONE"));
}

void Heading(const char* text) {
    ImGui::Spacing();
    ImGui::Separator();
    ImGui::TextColored({0.75f, 0.85f, 1, 1}, "%s", text);
}

// Applies to the next ImGui::Begin only, so it must come directly before the window it is meant
// for.
void Place(float x, float y, float w, float h) {
    ImGui::SetNextWindowPos({x, y}, ImGuiCond_Always);
    ImGui::SetNextWindowSize({w, h}, ImGuiCond_Always);
}

// An object brush with no object chosen reads the same as having no mode at all, since neither
// would place anything named here.
std::string BrushText(const MapEditor& e) {
    switch (e.Mode()) {
        case game::EEditorMode::GRAVITY: return "Brush: drop direction " + Name(e.DropDirection());
        case game::EEditorMode::TILE: return "Brush: cell kind " + Name(e.TileKind());
        case game::EEditorMode::OBJECT:
            if (e.PreID() == game::EID::NONE) return "Brush: none (choose an object)";
            return "Brush: " + Name(e.PreID()) + "  colour " + Name(e.PreColor()) + "  hp " +
                   std::to_string(e.BlockINFO().HP) + "  extra " + std::to_string(e.BlockINFO().ETC);
        default: return "Brush: none (choose an object)";
    }
}

// Indexed by a barricade entry's Value; the tooltip checks for 0 to 3 before it reads this table.
const char* kSideNames[] = {"top", "left", "right", "bottom"};

// Both the rail kinds and the rope directions index this table, so its order must follow their
// numbers. Anything outside 0 to 12 gives "?".
const char* WayName(int w) {
    static const char* names[] = {"none",      "right>left", "left>right", "down>up",  "up>down",
                                  "right>down", "down>left", "down>right", "left>down", "up>right",
                                  "left>up",   "right>up",  "up>left"};
    return w >= 0 && w <= 12 ? names[w] : "?";
}

// A text field bound to a model text: the callback runs on every edit with the new text.
template <class F>
void Field(const char* label, const std::string& text, float width, F onEdit) {
    // InputText writes into its buffer, so it gets a copy and the model changes only through
    // onEdit. The callback receives the copy as well, which stays valid even if it replaces the
    // string that text refers to.
    std::string buffer = text;
    ImGui::SetNextItemWidth(width);
    if (ImGui::InputText(label, &buffer)) onEdit(buffer);
}

}  // namespace

EditorFrontEnd::EditorFrontEnd(SDL_Renderer* renderer) : grid_({kGridLeft, kGridTop}, kCell), icons_(renderer) {}

// --- frame

void EditorFrontEnd::Draw(engine::Draw2D& d, MapEditor* editor, EditorToggleManager* hub) {
    d.Clear({0.08f, 0.1f, 0.16f, 1});
    // The panels below take references, so both objects must exist before going on; until then a
    // single notice is shown.
    if (!editor || !hub) {
        Place(kGridLeft, kGridTop, 400, 80);
        ImGui::Begin("Editor", nullptr, kFixed);
        ImGui::TextUnformatted("The editor scene is loading...");
        ImGui::End();
        return;
    }
    // The editor's own view is hidden while its stage is played.
    if (editor->isTestStart)
        TestBoard(d, *editor);
    else
        grid_.Draw(d, *editor, hub);
    Toolbar(*editor, *hub);
    Palette(*editor, *hub);
    StagePanel(*hub);
    SectionsPanel(*editor, *hub);
    // Read again rather than remembered from above: a button in the toolbar may have started or
    // ended the test play since the board was drawn.
    if (editor->isTestStart)
        TestPanel(*editor, *hub);
    else
        ObjectPanels(*hub);
}

namespace {
// Window pixels (y down) as the game's pointer input has them (y up), seen through the test
// play's view.
engine::Vec2 GamePointer(engine::Vec2 p) {
    // The view is worked out afresh and installed before the position is injected, because the
    // engine turns screen points into world points through it. Without this the pointer would be
    // read with whichever mapping was set last.
    const engine::RenderView view = EditorFrontEnd::TestView();
    engine::Input::SetScreenToWorld([view](engine::Vec2 s) { return view.ScreenToWorld(s); });
    return {p.x, static_cast<float>(EditorFrontEnd::kHeight) - p.y};
}
}  // namespace

void EditorFrontEnd::MouseDown(MapEditor& editor, engine::Vec2 p) {
    const int k = grid_.TileAt(p);
    // A press outside the grid leaves pressed_ false, so its release is ignored too and clicks on
    // the panels never reach the board.
    if (k < 0) return;
    pressed_ = true;
    if (editor.isTestStart) {
        engine::Input::InjectPointerDown(GamePointer(p));
        return;
    }
    editor.PointerPress(k);
}

void EditorFrontEnd::MouseMove(MapEditor& editor, engine::Vec2 p) {
    if (editor.isTestStart) {
        engine::Input::InjectPointerMove(GamePointer(p));
        return;
    }
    // The tile goes on unchecked, including the negative result for a point outside the grid, so
    // the editor learns that the pointer has left.
    editor.PointerMoveTo(grid_.TileAt(p));
}

void EditorFrontEnd::MouseUp(MapEditor& editor, engine::Vec2 p) {
    // Only a press that began on the grid is completed, but the release may happen anywhere: a
    // stroke that ends over a panel is still closed.
    if (!pressed_) return;
    pressed_ = false;
    if (editor.isTestStart) {
        engine::Input::InjectPointerUp(GamePointer(p));
        return;
    }
    editor.PointerRelease();
}

// --- test play

engine::RenderView EditorFrontEnd::TestView() {
    constexpr float kCellUnits = 0.8f;       // a board cell in world units
    // 9.5 cells of 0.8 make 7.6 world units across the 648 pixels of the grid, about 85.3 pixels
    // per unit. A board cell is then drawn about 68 pixels wide, slightly smaller than the
    // editor's 72, which leaves the margin.
    constexpr float kShownUnits = 9.5f * kCellUnits;  // the section and a small margin
    const float gridSize = 9 * kCell;
    engine::RenderView v;
    v.pixelWidth = kWidth;
    v.pixelHeight = kHeight;
    const float ppu = gridSize / kShownUnits;
    // Half the window's height in world units. The view covers the whole window, not just the
    // grid's square, so the scale has to be derived from the full height.
    v.orthoSize = static_cast<float>(kHeight) / (2 * ppu);
    // The section's centre lies below the camera by what the phone layout keeps above it.
    engine::Vec2 camera{0, 0};
    // Without a main camera the origin stands in for it. If the shake object is found, its local
    // offset is taken off the camera position before the board's centre is worked out.
    if (const engine::Camera* cam = engine::Camera::main()) {
        camera = cam->gameObject()->position().xy();
        if (const engine::GameObject* shake = cam->gameObject()->FindChild(game::GameScene::kBoardShakeName))
            camera = camera - shake->localPosition().xy();
    }
    // From the board's top edge down to its middle is four and a half cells, 3.6 units.
    const engine::Vec2 board{camera.x, camera.y + StageHud::kBoardTopAboveCamera - 4.5f * kCellUnits};
    const engine::Vec2 gridCentre{kGridLeft + gridSize / 2, kGridTop + gridSize / 2};
    // The grid's centre is at pixel 344, 388, not in the middle of the window, so the view is
    // shifted until the board's centre lands there. A grid centre 100 pixels left of the middle
    // moves the view about 1.17 units to the right of the board. The y term is subtracted the
    // other way round because pixels count down and world units count up.
    v.center = {board.x - (gridCentre.x - kWidth / 2.0f) / ppu, board.y - (kHeight / 2.0f - gridCentre.y) / ppu};
    return v;
}

void EditorFrontEnd::TestBoard(engine::Draw2D& d, const MapEditor& editor) {
    const engine::RenderView view = TestView();
    const int size = static_cast<int>(grid_.Width());
    // The view spans the whole window, so without the clip world pictures beyond the board would
    // be painted under the panels. ClearClip at the end has to match it, or later drawing would be
    // cut to this square.
    d.SetClip(static_cast<int>(kGridLeft), static_cast<int>(kGridTop), size, size);
    d.FillRect({kGridLeft + size / 2.0f, kGridTop + size / 2.0f}, {static_cast<float>(size), static_cast<float>(size)},
               {0.05f, 0.06f, 0.1f, 1});
    engine::RenderSystem::DrawWorld(d, view);
    // The editor's result popups over the board.
    if (editor.IsVictoryPopupShown() || editor.IsFailPopupShown()) {
        // Victory takes precedence should both popups be flagged.
        const bool won = editor.IsVictoryPopupShown();
        const engine::Vec2 c{kGridLeft + size / 2.0f, kGridTop + size / 2.0f};
        d.FillRoundRect(c, {size * 0.7f, 120}, 16, won ? engine::Color{0.1f, 0.45f, 0.2f, 0.92f}
                                                       : engine::Color{0.5f, 0.12f, 0.12f, 0.92f});
        d.Text(won ? "Stage clear!" : "Stage failed", {c.x, c.y - 18}, 44, {1, 1, 1, 1});
        d.Text("Back to editing ends the test play", {c.x, c.y + 34}, 18, {1, 1, 1, 0.9f}, engine::Draw2D::Align::Center,
               false);
    }
    d.ClearClip();
}

void EditorFrontEnd::TestPanel(MapEditor& editor, EditorToggleManager& hub) {
    // Starts 42 pixels below the grid because the toolbar's message line takes the strip from 4 to
    // 38 pixels there.
    const float top = kGridTop + grid_.Width() + 42;
    Place(kGridLeft, top, grid_.Width(), static_cast<float>(kHeight) - top - 6);
    ImGui::Begin("Test play", nullptr, kFixed);
    const game::StageManager* stage = game::StageManager::GetInstance();
    // Without a stage manager the counters are left out, but the way back to editing stays
    // available.
    if (stage) {
        ImGui::Text("Stage %d   moves left %d   score %d   stars %d", game::StageManager::StageNumber,
                    stage->PreMoveCount, stage->PreScore, stage->scoreLevel);
        std::string missions;
        for (const auto& m : stage->preMissions) {
            if (!m) continue;
            if (!missions.empty()) missions += ",  ";
            // The colour is named for NORMAL missions only; other missions show their name and the
            // count left. Null entries are skipped above, so they add no stray comma.
            missions += Name(m->ID) + (m->ID == game::EID::NORMAL ? " " + Name(m->color) : "") + " " + std::to_string(m->count);
        }
        ImGui::Text("Missions left: %s", missions.empty() ? "(none)" : missions.c_str());
    }
    if (editor.IsVictoryPopupShown()) ImGui::TextColored({0.5f, 1, 0.5f, 1}, "Cleared.");
    if (editor.IsFailPopupShown()) ImGui::TextColored({1, 0.45f, 0.4f, 1}, "Failed: no moves left.");
    if (game::EditorAutoModeControll::_isAutoMode) {
        // A stage that has no record yet shows zero tries and zero clears.
        const auto* record = game::EditorAutoModeControll::Find(game::StageManager::StageNumber);
        ImGui::Text("Automatic play%s: tries %d of %d, clears %d", game::EditorAutoModeControll::_isAutoFull ? " (full run)" : "",
                    record ? record->_isChallenge_Count : 0, game::EditorAutoModeControll::TestCount,
                    record ? record->_isClearCount : 0);
    } else {
        ImGui::TextUnformatted("Drag a piece onto a neighbour to swap them.");
    }
    if (ImGui::Button("Back to editing")) hub.ClickGameTest();
    ImGui::End();
}

bool EditorFrontEnd::Icon(const char* id, const engine::SpritePtr& sprite, float size, bool checked, float rotation,
                          engine::Color tint) {
    // Many buttons may share one picture, or the same "?" label, so the caller's id is what tells
    // them apart. It must be unique within the enclosing window or ID scope.
    ImGui::PushID(id);
    const ImVec4 bg = checked ? ImVec4{0.9f, 0.75f, 0.2f, 0.9f} : ImVec4{0.15f, 0.17f, 0.24f, 1};
    bool clicked = false;
    if (SDL_Texture* t = icons_.Get(sprite, rotation, tint))
        clicked = ImGui::ImageButton(static_cast<ImTextureID>(t), {size, size}, {0, 0}, {1, 1}, 3, bg);
    else
        clicked = ImGui::Button("?", {size + 6, size + 6});
    ImGui::PopID();
    return clicked;
}

// --- toolbar

void EditorFrontEnd::Save(MapEditor& editor) {
    // The result and the message are kept in members because the toolbar shows them on later
    // frames as well, until another save or reset replaces them.
    saveOk_ = editor.SaveData();
    const std::string file =
        (game::ResourceLoader::SaveFolder() / game::ResourceLoader::StageFileName(editor.Record().stageNum)).string();
    if (saveOk_) {
        saveMessage_ = "Saved " + file;
        return;
    }
    // The popup's first line is its headline; the reason follows.
    const std::string& text = editor.SaveText();
    // A text of "Headline\nreason" becomes "Not saved: reason". Without a line break there is no
    // reason to quote, so the general message about writing the file is used.
    const auto nl = text.find('\n');
    saveMessage_ = "Not saved: " + (nl == std::string::npos ? std::string("the file could not be written (see the log)")
                                                            : text.substr(nl + 1));
}

void EditorFrontEnd::ResetToBase(MapEditor& editor) {
    // LoadBaseMap runs whether or not a base record exists; this flag only decides which message
    // appears and whether it is green or red.
    const bool hasBase = game::BoardDataSource::MapData(-2) != nullptr;
    editor.LoadBaseMap();
    saveOk_ = hasBase;
    saveMessage_ = hasBase ? "Stage " + std::to_string(game::StageManager::StageNumber) +
                                 " reset to the base record (not saved yet)"
                           : std::string("No base record: the grid is empty (see the log)");
}

void EditorFrontEnd::Toolbar(MapEditor& editor, EditorToggleManager& hub) {
    Place(kGridLeft, 6, grid_.Width(), 52);
    ImGui::Begin("Stage", nullptr, kFixed | ImGuiWindowFlags_NoTitleBar);
    // The field is refilled only when the stage number has changed. Doing it each frame would
    // overwrite what the user is typing: with stage 3 open, a half-typed "25" has to stay until
    // Open or Enter.
    if (stageShown_ != game::StageManager::StageNumber) {
        stageShown_ = game::StageManager::StageNumber;
        stageText_ = std::to_string(stageShown_);
    }
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted("Stage");
    ImGui::SameLine();
    ImGui::SetNextItemWidth(70);
    const bool enter = ImGui::InputText("##stage", &stageText_, ImGuiInputTextFlags_EnterReturnsTrue);
    ImGui::SameLine();
    // The button comes first in the condition on purpose: if enter were tested first, pressing
    // Enter would skip the call and the button would be missing for that frame.
    if (ImGui::Button("Open") || enter) hub.MoveScene(stageText_);
    ImGui::SameLine();
    if (ImGui::ArrowButton("##prev", ImGuiDir_Left)) editor.PreStage();
    ImGui::SameLine();
    if (ImGui::ArrowButton("##next", ImGuiDir_Right)) editor.NextStage();
    ImGui::SameLine();
    if (hub.testButtonShown) {
        if (ImGui::Button("Reset to base")) ResetToBase(editor);
        if (ImGui::IsItemHovered())
            ImGui::SetTooltip("The stage becomes the base record; its missions are removed. What was not saved is lost.");
        ImGui::SameLine();
    }
    if (ImGui::Button("Save")) Save(editor);
    ImGui::SameLine();
    // The short circuit also hides the button: when the hub does not show it, ImGui::Button is
    // never called.
    if (hub.testButtonShown && ImGui::Button("Test")) hub.ClickGameTest();
    if (hub.editorButtonsShown) {
        if (ImGui::Button("Back to editing")) hub.ClickGameTest();
    }
    ImGui::SameLine();
    // Checkbox flips the variable it is given, so it gets a copy and the hub decides what the
    // click changes.
    bool autoPlay = hub.autoToggle;
    if (ImGui::Checkbox("Auto play", &autoPlay)) hub.AutoModeCheck(autoPlay);
    ImGui::SameLine();
    bool fullRun = game::EditorAutoModeControll::_isAutoFull;
    // AutoFullSet takes no value, so the flipped copy is dropped; the next frame reads the real
    // flag again.
    if (ImGui::Checkbox("Full run", &fullRun)) hub.AutoFullSet();
    if (hub.testStatusShown) {
        ImGui::SameLine();
        ImGui::TextColored({0.5f, 1, 0.5f, 1}, "test play");
    }
    ImGui::End();
    // One line under the grid: the test play's refusal, the report's or the save's message.
    const std::string& refusal = editor.TestMessage();
    // One line has to serve three sources: a refused test play hides a report message, and a
    // report message hides the save's. With all three empty the window is not created.
    const std::string& line = !refusal.empty() ? refusal : !hub.reportMessage.empty() ? hub.reportMessage : saveMessage_;
    if (!line.empty()) {
        // Green needs an empty refusal and success from the source being shown. A report counts as
        // successful when its message begins with "Report written", so changing that wording where
        // it is produced would turn the line red.
        const bool ok = refusal.empty() && (hub.reportMessage.empty() ? saveOk_ : hub.reportMessage.rfind("Report written", 0) == 0);
        Place(kGridLeft, kGridTop + grid_.Width() + 4, grid_.Width(), 34);
        ImGui::Begin("SaveMessage", nullptr, kFixed | ImGuiWindowFlags_NoTitleBar);
        ImGui::TextColored(ok ? ImVec4{0.5f, 1, 0.5f, 1} : ImVec4{1, 0.45f, 0.4f, 1}, "%s", line.c_str());
        ImGui::End();
    }
}

// --- palette

void EditorFrontEnd::Palette(MapEditor& editor, EditorToggleManager& hub) {
    Place(688, 6, 372, 888);
    ImGui::Begin("Palette", nullptr, kFixed);
    ImGui::TextWrapped("%s", BrushText(editor).c_str());
    ImGui::Separator();

    auto& groups = hub.SelectObjectListController;
    for (std::size_t g = 0; g < groups.groups.size(); ++g) {
        // Three buttons to a row: groups 0, 3 and 6 start a new line and the others join the one
        // before.
        if (g % 3 != 0) ImGui::SameLine();
        ImGui::PushID(static_cast<int>(g));
        // ShownGroup may be empty, and an empty optional equals no index, so then no group is
        // highlighted.
        const bool open = groups.ShownGroup() == g;
        ImGui::PushStyleColor(ImGuiCol_Button, open ? ImVec4{0.55f, 0.5f, 0.15f, 1} : ImVec4{0.2f, 0.25f, 0.4f, 1});
        if (ImGui::Button(groups.groups[g].name.c_str(), {112, 0})) {
            groups.OnClickButton_Color(g);
            groups.OnClickButton(g);
        }
        ImGui::PopStyleColor();
        ImGui::PopID();
    }
    // The index is checked against the list before use, as well as for being set at all.
    if (const auto shown = groups.ShownGroup(); shown && *shown < groups.groups.size()) {
        auto& list = groups.groups[*shown].toggles;
        ImGui::BeginChild("objects", {0, 250}, true);
        int n = 0;
        for (std::size_t i = 0; i < list.Entries().size(); ++i) {
            const auto& e = list.Entries()[i];
            if (e._myStatus.Value < 0) continue;
            // Counts the entries really drawn, not i, since those with a negative Value are
            // skipped; this keeps the rows at six without gaps. Click still receives i, the
            // entry's true place in the list.
            if (n++ % 6 != 0) ImGui::SameLine();
            if (Icon(("o" + std::to_string(i)).c_str(), e._myStatus.image, 40, list.checkIndex == static_cast<int>(i)))
                list.Click(static_cast<int>(i), game::ToggleListControll::Role::OBJECT);
            if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", e._myStatus.text.c_str());
        }
        ImGui::EndChild();
    } else {
        ImGui::TextDisabled("Open a group to choose an object.");
    }
    auto& cells = hub.CellPalette;
    if (!cells.Entries().empty()) {
        ImGui::AlignTextToFramePadding();
        ImGui::TextUnformatted("Cells");
        for (std::size_t i = 0; i < cells.Entries().size(); ++i) {
            const auto& e = cells.Entries()[i];
            if (e._myStatus.Value < 0) continue;
            ImGui::SameLine();
            // A cell kind is marked as chosen only while no object is selected, because checkIndex
            // alone would leave it lit beside an object brush.
            if (Icon(("t" + std::to_string(i)).c_str(), e._myStatus.image, 30, cells.checkIndex == static_cast<int>(i) &&
                                                                                hub.SelectObjectID == game::EID::NONE))
                cells.Click(static_cast<int>(i), game::ToggleListControll::Role::OBJECT);
            if (e._myStatus._status == game::StatusKinds::ETileKind && e._myStatus.tileKind == game::ETileKind::VOID) {
                // A void cell has no picture of its own: a cross marks it.
                const ImVec2 a = ImGui::GetItemRectMin(), b = ImGui::GetItemRectMax();
                ImDrawList* dl = ImGui::GetWindowDrawList();
                dl->AddLine({a.x + 8, a.y + 8}, {b.x - 8, b.y - 8}, IM_COL32(200, 90, 90, 255), 2);
                dl->AddLine({a.x + 8, b.y - 8}, {b.x - 8, a.y + 8}, IM_COL32(200, 90, 90, 255), 2);
            }
            if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", e._myStatus.text.c_str());
        }
    }

    const engine::Color bottom = hub.activeBottomTint;
    // Only the tint's alpha is used, to darken the background: 0 gives the plain 0.2, 0.22, 0.3, a
    // half gives 0.1, 0.11, 0.15, and 1 gives black.
    ImGui::PushStyleColor(ImGuiCol_ChildBg, ImVec4{0.2f * (1 - bottom.a), 0.22f * (1 - bottom.a), 0.3f * (1 - bottom.a), 1});
    ImGui::BeginChild("choice", {0, 300}, true);
    // Hit points.
    auto& hp = hub.SelectHPGroup;
    ImGui::AlignTextToFramePadding();
    ImGui::Text("Hit points");
    ImGui::SameLine();
    // The dash stands in for an empty text, which would leave the button without a visible label
    // or an ID of its own.
    if (ImGui::Button((hp.masterText.empty() ? std::string("-") : hp.masterText).c_str(), {40, 0}))
        hp.SetOpen(!hp.IsOpen());
    for (std::size_t i = 0; i < hp.Entries().size(); ++i) {
        const auto& e = hp.Entries()[i];
        if (!e.shown) continue;
        ImGui::SameLine();
        ImGui::PushID(static_cast<int>(100 + i));
        ImGui::PushStyleColor(ImGuiCol_Button, hp.checkIndex == static_cast<int>(i) ? ImVec4{0.7f, 0.6f, 0.15f, 1}
                                                                                  : ImVec4{0.2f, 0.25f, 0.4f, 1});
        if (ImGui::Button(e._myStatus.text.c_str(), {26, 0})) hp.Click(static_cast<int>(i), game::ToggleListControll::Role::HP);
        ImGui::PopStyleColor();
        ImGui::PopID();
    }
    // Colours (or directions, the cell kind, barricade sides).
    auto& colours = hub.SelectColorGroup;
    ImGui::AlignTextToFramePadding();
    ImGui::Text("Colour");
    ImGui::SameLine();
    if (Icon("master", colours.masterSprite, 28, false, colours.masterRotation)) colours.SetOpen(!colours.IsOpen());
    int n = 0;
    for (std::size_t i = 0; i < colours.Entries().size(); ++i) {
        const auto& e = colours.Entries()[i];
        if (!e.shown) continue;
        if (n++ % 6 != 0) ImGui::SameLine();
        if (Icon(("c" + std::to_string(i)).c_str(), e._myStatus.image, 36, colours.checkIndex == static_cast<int>(i),
                 e.rotation, e.tint))
            colours.Click(static_cast<int>(i), game::ToggleListControll::Role::COLOR);
        if (ImGui::IsItemHovered()) {
            // One list serves several meanings, so the tooltip chooses by context: a side for a
            // barricade, a drop direction under IDGRAVITY, and otherwise Value read as a colour.
            // The range check protects kSideNames; a barricade value outside it falls through to
            // the later cases.
            if (hub.SelectObjectID == game::EID::BARRICADE && e._myStatus.Value >= 0 && e._myStatus.Value < 4)
                ImGui::SetTooltip("%s side", kSideNames[e._myStatus.Value]);
            else if (hub.Exception == game::ExceptionList::IDGRAVITY)
                ImGui::SetTooltip("drop %s", Name(e._myStatus.direction).c_str());
            else
                ImGui::SetTooltip("%s", Name(static_cast<game::EColor>(e._myStatus.Value)).c_str());
        }
    }
    ImGui::Separator();
    if (ImGui::Button("Add as mission")) hub.ItemAdd();
    if (hub.stageBlockAddShown) {
        ImGui::SameLine();
        if (ImGui::Button("Add to spawn mix")) hub.StageBlockAdd();
    }
    if (hub.etcFieldShown) {
        ImGui::AlignTextToFramePadding();
        ImGui::Text("Turns");
        ImGui::SameLine();
        Field("##etc", hub.etcText, 60, [&](const std::string& t) { hub.ChangeEtcValue(t); });
    }
    if (hub.cancelShown) {
        ImGui::TextWrapped("Click a placed object again to take it off.");
        if (ImGui::Button("Cancel brush")) hub.SelectIDClear();
    }
    ImGui::EndChild();
    ImGui::PopStyleColor();
    ImGui::TextWrapped("Paint: hold the left button and sweep over the grid. Painting the same object again takes it off.");
    ImGui::End();
}

// --- stage panel

void EditorFrontEnd::StagePanel(EditorToggleManager& hub) {
    Place(1068, 6, 366, 560);
    ImGui::Begin("Stage values", nullptr, kFixed);
    auto& f = hub.StageFoundationController;
    ImGui::AlignTextToFramePadding();
    ImGui::Text("Moves");
    ImGui::SameLine();
    Field("##moves", f.moveText, 60,
          [&](const std::string& t) { f.ChangeText(game::EditorStageFoundationController::Field::MOVE_COUNT, t); });
    ImGui::SameLine();
    ImGui::Text("Colours");
    ImGui::SameLine();
    Field("##colours", f.blockText, 60,
          [&](const std::string& t) { f.ChangeText(game::EditorStageFoundationController::Field::BLOCK_COUNT, t); });

    Heading("Missions");
    auto& missions = hub.SelectMissionObjectParent;
    if (missions.Rows().empty()) ImGui::TextDisabled("none: choose an object, then Add as mission");
    for (std::size_t i = 0; i < missions.Rows().size(); ++i) {
        const auto& r = missions.Rows()[i];
        ImGui::PushID(static_cast<int>(i));
        Icon("m", r.MissionImage, 24, false);
        ImGui::SameLine();
        ImGui::AlignTextToFramePadding();
        // The joined colour text is a temporary, which lives until the call ends; storing its
        // c_str in a variable first would leave a dangling pointer.
        ImGui::Text("%s%s", Name(r.missionInfo.eID).c_str(),
                    r.missionInfo.eID == game::EID::NORMAL ? (" " + Name(r.missionInfo.eColor)).c_str() : "");
        ImGui::SameLine(230);
        Field("##count", r.countText, 60, [&](const std::string& t) { missions.MissionCounting(i, t); });
        ImGui::SameLine();
        const bool remove = ImGui::SmallButton("x");
        ImGui::PopID();
        // Removal waits until the row is finished and PopID has restored the ID stack. The loop
        // then stops, because r refers into the list that has just changed; the remaining rows
        // return on the next frame.
        if (remove) {
            missions.DestroyMission(i);
            break;
        }
    }

    Heading("Spawn mix (percent)");
    auto& mix = hub.StageBlockController;
    for (std::size_t i = 0; i < mix.Rows().size(); ++i) {
        const auto& r = mix.Rows()[i];
        ImGui::PushID(static_cast<int>(200 + i));
        Icon("s", r.image, 24, false);
        ImGui::SameLine();
        ImGui::AlignTextToFramePadding();
        ImGui::Text("%s hp %d", Name(r.info.blockInfo.ID).c_str(), r.info.blockInfo.HP);
        ImGui::SameLine(230);
        // The colour depends on the whole mix, not on this row, so an excessive total turns each
        // share red at once.
        ImGui::PushStyleColor(ImGuiCol_Text, mix.SharesRed() ? ImVec4{1, 0.2f, 0.2f, 1} : ImVec4{1, 1, 1, 1});
        // A row that cannot be removed shows its share as plain text, with neither a field nor an
        // "x".
        if (r.removable) {
            Field("##share", r.shareText, 60, [&](const std::string& t) { mix.BlockPersentChange(i, t); });
        } else {
            ImGui::Text("%s (the rest)", r.shareText.c_str());
        }
        ImGui::PopStyleColor();
        bool remove = false;
        if (r.removable) {
            ImGui::SameLine();
            remove = ImGui::SmallButton("x");
        }
        ImGui::PopID();
        // Same order as for the missions: the ID and colour stacks are balanced before the row is
        // destroyed and the loop left.
        if (remove) {
            mix.DestroyStageBlock(i);
            break;
        }
    }
    if (mix.SharesRed()) ImGui::TextColored({1, 0.3f, 0.3f, 1}, "The shares add up to more than 100.");

    Heading("Scores (not saved)");
    auto& score = hub.StageScoreController;
    for (int m = 0; m < 3; ++m) {
        if (m) ImGui::SameLine();
        // The three fields share the label "##score"; the pushed number is what keeps them
        // separate for ImGui.
        ImGui::PushID(300 + m);
        Field("##score", score.texts[static_cast<std::size_t>(m)], 90, [&](const std::string& t) { score.ChangeScore(m, t); });
        ImGui::PopID();
    }
    ImGui::End();
}

// --- sections panel

void EditorFrontEnd::SectionsPanel(MapEditor& editor, EditorToggleManager& hub) {
    Place(1068, 572, 366, 322);
    ImGui::Begin("Sections", nullptr, kFixed);
    ImGui::Text("Shown: section %d,%d of %dx%d", editor.preMap.x, editor.preMap.y, editor.MapSize().x, editor.MapSize().y);
    ImGui::TextWrapped("Switch sections on and give their play order; Show edits one.");
    auto& panel = hub.StageMultiMapController;
    if (ImGui::BeginTable("sections", 3, ImGuiTableFlags_Borders)) {
        for (int y = 0; y < 3; ++y) {
            ImGui::TableNextRow();
            for (int x = 0; x < 3; ++x) {
                ImGui::TableSetColumnIndex(x);
                game::EditorMultiMapStatus* s = panel.At({x, y});
                // A place without a status leaves its table cell empty. The check comes before
                // PushID, so continue skips nothing that has to be undone.
                if (!s) continue;
                ImGui::PushID(y * 3 + x);
                bool on = s->IsActive();
                ImGui::PushStyleColor(ImGuiCol_CheckMark, s->tintRed ? ImVec4{1, 0.15f, 0.15f, 1} : ImVec4{1, 1, 1, 1});
                ImGui::PushStyleColor(ImGuiCol_FrameBg, s->tintRed ? ImVec4{0.5f, 0.1f, 0.1f, 1} : ImVec4{0.2f, 0.25f, 0.4f, 1});
                if (ImGui::Checkbox("##on", &on)) s->SetToggle(on);
                ImGui::PopStyleColor(2);
                ImGui::SameLine();
                Field("##order", s->FieldText(), 36, [&](const std::string& t) { s->FieldValueChange(t); });
                const bool current = editor.preMap == game::Vector2Int{x, y};
                if (ImGui::Button(current ? "shown" : "Show", {88, 0})) s->CameraMoveMultiMap();
                ImGui::PopID();
            }
        }
        ImGui::EndTable();
    }
    std::string order;
    // Each code is written as two digits, keeping a leading zero: 21 gives "21" and 2 gives "02".
    // This holds for codes from 0 to 99.
    for (const int code : panel.GetMultiMapList())
        order += (order.empty() ? "" : ", ") + std::to_string(code / 10) + std::to_string(code % 10);
    ImGui::Text("Play order: %s", order.empty() ? "(none)" : order.c_str());
    ImGui::End();
}

// --- object panels

void EditorFrontEnd::ObjectPanels(EditorToggleManager& hub) {
    // The four panels below share this one rectangle, so they form an else-if chain and at most
    // one is built. When several are flagged as shown, the rail comes first, then the rope, the
    // tablet and the special cell.
    const float top = kGridTop + grid_.Width() + 42;
    const float height = static_cast<float>(kHeight) - top - 6;
    // Shared by the rail and the rope panel: draws the buttons 1 to 8, outlines the current order
    // and hands a clicked number to onOrder. A current value outside that range outlines none.
    auto orderButtons = [](int current, auto onOrder) {
        for (int o = 1; o <= 8; ++o) {
            if (o > 1) ImGui::SameLine();
            ImGui::PushID(400 + o);
            const engine::Color hue = game::EditorOrderColors::Hue(o);
            ImGui::PushStyleColor(ImGuiCol_Button, ImVec4{hue.r * 0.7f, hue.g * 0.7f, hue.b * 0.7f, 1});
            // Black text on light hues, white on dark ones: a hue of 1, 0.8, 0.2 adds up to 2 and
            // gets black. The test uses the full hue although the button is painted at 70 percent
            // of it.
            ImGui::PushStyleColor(ImGuiCol_Text, hue.r + hue.g + hue.b > 1.5f ? ImVec4{0, 0, 0, 1} : ImVec4{1, 1, 1, 1});
            if (ImGui::Button(std::to_string(o).c_str(), {28, 0}) ) onOrder(o);
            ImGui::PopStyleColor(2);
            if (o == current) ImGui::GetWindowDrawList()->AddRect(ImGui::GetItemRectMin(), ImGui::GetItemRectMax(), IM_COL32(255, 220, 60, 255), 0, 0, 2);
            ImGui::PopID();
        }
    };
    if (hub.RailItemController.IsShown()) {
        auto& rail = hub.RailItemController;
        Place(kGridLeft, top, grid_.Width(), height);
        ImGui::Begin("Rail", nullptr, kFixed);
        int n = 0;
        for (const int kind : game::EditorRailItemController::kKinds) {
            if (n++ % 8 != 0) ImGui::SameLine();
            ImGui::PushID(500 + kind);
            // Kind 0 erases and kinds above 40 are covers counted from 46, so 47 reads "cover 1";
            // the rest take their names from WayName.
            const std::string label = kind == 0 ? "erase" : kind > 40 ? "cover " + std::to_string(kind - 46) : WayName(kind);
            ImGui::PushStyleColor(ImGuiCol_Button, rail.RailKind() == kind ? ImVec4{0.7f, 0.6f, 0.15f, 1} : ImVec4{0.2f, 0.25f, 0.4f, 1});
            if (ImGui::Button(label.c_str(), {74, 0})) rail.ChangeKindToggle(kind);
            ImGui::PopStyleColor();
            ImGui::PopID();
        }
        ImGui::AlignTextToFramePadding();
        ImGui::Text("Steps");
        ImGui::SameLine();
        Field("##power", rail.powerText, 50, [&](const std::string& t) { rail.ChangeText(game::EditorRailItemController::Field::POWER, t); });
        ImGui::SameLine();
        bool remove = rail._isRemove;
        if (ImGui::Checkbox("removed after a pass", &remove)) rail.ChangeRemoveToggle(remove);
        ImGui::SameLine();
        ImGui::Text("Order");
        ImGui::SameLine();
        Field("##order", rail.orderText, 40, [&](const std::string& t) { rail.ChangeText(game::EditorRailItemController::Field::ORDER, t); });
        orderButtons(rail._orderValue, [&](int o) { rail.ChangeOrderButton(o); });
        ImGui::SameLine();
        if (ImGui::Button("Close")) rail.CloseButton();
        ImGui::End();
    } else if (hub.ConnectionController.IsShown()) {
        auto& rope = hub.ConnectionController;
        Place(kGridLeft, top, grid_.Width(), height);
        ImGui::Begin("Rope", nullptr, kFixed);
        // Starts at 1 because 0 is "none" in WayName. Subtracting one in the row test puts
        // directions 1 to 8 on the first line and 9 to 12 on the second.
        for (int w = 1; w <= 12; ++w) {
            if ((w - 1) % 8 != 0) ImGui::SameLine();
            ImGui::PushID(600 + w);
            ImGui::PushStyleColor(ImGuiCol_Button, static_cast<int>(rope._direction) == w ? ImVec4{0.7f, 0.6f, 0.15f, 1} : ImVec4{0.2f, 0.25f, 0.4f, 1});
            if (ImGui::Button(WayName(w), {74, 0})) rope.ChangeToggle(static_cast<game::EOneWay>(w));
            ImGui::PopStyleColor();
            ImGui::PopID();
        }
        ImGui::AlignTextToFramePadding();
        ImGui::Text("Hit points");
        ImGui::SameLine();
        Field("##hp", rope.hpText, 50, [&](const std::string& t) { rope.ChangeText(game::EditorConnectController::Field::HP, t); });
        ImGui::SameLine();
        ImGui::Text("Order");
        ImGui::SameLine();
        orderButtons(rope._orderValue, [&](int o) { rope.ChangeOrderButton(o); });
        ImGui::SameLine();
        if (ImGui::Button("Close")) rope.CloseButton();
        ImGui::End();
    } else if (hub.TabletController.IsShown()) {
        auto& tablet = hub.TabletController;
        Place(kGridLeft, top, grid_.Width(), height);
        ImGui::Begin("Tablet", nullptr, kFixed);
        // The sizes come from the hub's editor, which may be missing, as may its container; then
        // the shape count is 0 and no shape buttons appear.
        const game::TabletContainer* sizes = hub.Editor() ? hub.Editor()->tabletContainer.get() : nullptr;
        const int shapes = sizes ? static_cast<int>(sizes->sizes.size()) : 0;
        ImGui::AlignTextToFramePadding();
        ImGui::Text("Shape");
        for (int k = 0; k < shapes; ++k) {
            ImGui::SameLine();
            ImGui::PushID(700 + k);
            const auto sz = sizes->sizes[static_cast<std::size_t>(k)];
            // A quarter turn swaps the sides, so a 2 by 3 shape at 90 or 270 degrees is labelled
            // "3x2". Only the label changes: SelectObj still gets the shape's index.
            const bool turned = tablet.buttonRotation == 90 || tablet.buttonRotation == 270;
            const std::string label = std::to_string(turned ? sz.y : sz.x) + "x" + std::to_string(turned ? sz.x : sz.y);
            ImGui::PushStyleColor(ImGuiCol_Button, tablet.kind == k ? ImVec4{0.7f, 0.6f, 0.15f, 1} : ImVec4{0.2f, 0.25f, 0.4f, 1});
            if (ImGui::Button(label.c_str(), {50, 0})) tablet.SelectObj(k);
            ImGui::PopStyleColor();
            ImGui::PopID();
        }
        ImGui::AlignTextToFramePadding();
        ImGui::Text("Turn");
        // The position in this table is what RotateObj receives, not the angle: index 0 stands for
        // 180 degrees and index 3 for 0. Reordering the labels alone would make the buttons lie.
        static const char* turns[] = {"180", "90", "270", "0"};
        for (int d = 0; d < 4; ++d) {
            ImGui::SameLine();
            ImGui::PushID(800 + d);
            ImGui::PushStyleColor(ImGuiCol_Button, tablet.direction == d ? ImVec4{0.7f, 0.6f, 0.15f, 1} : ImVec4{0.2f, 0.25f, 0.4f, 1});
            if (ImGui::Button(turns[d], {50, 0})) tablet.RotateObj(d);
            ImGui::PopStyleColor();
            ImGui::PopID();
        }
        ImGui::SameLine();
        if (ImGui::Button("Close")) tablet.CloseUI();
        ImGui::End();
    } else if (hub.specialTileShown) {
        auto& special = hub.SpecialTileItemController;
        Place(kGridLeft, top, grid_.Width(), height);
        ImGui::Begin("Special cell spawn table", nullptr, kFixed);
        ImGui::Text("Table %d (hit points choose the table); shares change this session only", special.EtcValue());
        int n = 0;
        for (std::size_t i = 0; i < special.Rows().size(); ++i) {
            const auto& r = special.Rows()[i];
            if (!r.shown || !r.item) continue;
            // Three shares to a row, counted over the rows drawn, since hidden rows and rows
            // without an item are skipped. ChangeValue needs i, the row's place in the full list.
            // If n is still 0 after the loop, the panel says there is no such table.
            if (n++ % 3 != 0) ImGui::SameLine();
            ImGui::PushID(static_cast<int>(900 + i));
            Icon("i", r.image, 24, false);
            ImGui::SameLine();
            Field("##p", r.percentText, 50, [&](const std::string& t) { special.ChangeValue(i, t); });
            ImGui::PopID();
        }
        if (n == 0) ImGui::TextDisabled("no such table");
        ImGui::End();
    }
}

}  // namespace app
