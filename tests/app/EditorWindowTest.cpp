// The editor as a person uses it: the window's screen, the mouse painting the grid, and a
// painted stage saved into the assets folder and played by the game.

#include "app/EditorWindow.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "_GamePlay/BoardDataSource.h"
#include "_GamePlay/StageManager.h"
#include "_GamePlay/_GameBlock/GameBlock.h"
#include "_GamePlay/_GameBlock/_Editor/EditorAutoModeControll.h"
#include "_GamePlay/_GameBlock/_Editor/EditorToggleManager.h"
#include "_GamePlay/_Manager/BlockManager.h"
#include "_GamePlay/_Manager/LogicManager.h"
#include "_GamePlay/_MapEditor/MapEditor.h"
#include "_Module/ResourceLoader.h"
#include "app/EditorFrontEnd.h"
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/PngWriter.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"
#include "engine/TempDir.h"
#include "SourceDir.h"

namespace {

using game::EID;

class EditorWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        engine::Runtime::Reset();
        engine::PlayerPrefs::Open(data_.path());
    }
    void TearDown() override {
        engine::Runtime::Reset();
        engine::PlayerPrefs::Close();
        engine::Screen::Reset();
        game::EditorAutoModeControll::Reset();  // the hub's toggles are process-wide
        game::ResourceLoader::SetSaveFolder({});  // the scene saves into its assets folder
    }
    game::EditorToggleManager* Hub() {
        engine::GameObject* g = engine::Runtime::Get().Find("EditorToggleManager");
        return g ? g->GetComponent<game::EditorToggleManager>() : nullptr;
    }
    // A press on one cell, a sweep over the next ones in the row, a release.
    void Sweep(game::MapEditor& editor, int row, int fromColumn, int toColumn) {
        app::EditorFrontEnd front(nullptr);
        front.MouseDown(editor, front.Grid().CellCentre(fromColumn, row));
        for (int c = fromColumn + 1; c <= toColumn; ++c) {
            front.MouseMove(editor, front.Grid().CellCentre(c, row));
            editor.PointerFrame();
        }
        front.MouseUp(editor, front.Grid().CellCentre(toColumn, row));
    }

    TempDir data_;
};

TEST_F(EditorWindowTest, TheGridMapsMousePixelsToViewTiles) {
    const app::EditorGrid grid({20, 64}, 72);
    struct Case {
        engine::Vec2 pixel;
        int tile;
    };
    const Case cases[] = {{{21, 65}, 0},   {{20 + 72 * 8.5f, 64 + 36}, 8},  {{20 + 36, 64 + 72 * 8.5f}, 72},
                          {{20 + 72 * 9 - 1, 64 + 72 * 9 - 1}, 80}, {{19, 100}, -1}, {{100, 63}, -1},
                          {{20 + 72 * 9, 100}, -1}, {{100, 64 + 72 * 9}, -1}};
    for (const Case& c : cases) EXPECT_EQ(grid.TileAt(c.pixel), c.tile) << c.pixel.x << "," << c.pixel.y;
}

TEST_F(EditorWindowTest, AMouseSweepPaintsEveryCellItPasses) {
    app::EditorWindow::StartScene(3);
    engine::Runtime::Get().RunFrames(3);
    game::MapEditor* editor = game::MapEditor::GetInstance();
    game::EditorToggleManager* hub = Hub();
    ASSERT_TRUE(editor && hub);
    hub->SetObjectID(EID::BOX);
    Sweep(*editor, 2, 1, 4);
    for (int column = 0; column < 9; ++column) {
        const auto box = editor->ViewTile(2 * 9 + column).editTile.GetObjectOrNull(game::EDepth::NORMAL);
        const bool painted = box && box->ID == EID::BOX;
        EXPECT_EQ(painted, column >= 1 && column <= 4) << column;
    }
    // The mouse outside the grid ends nothing it did not start.
    app::EditorFrontEnd front(nullptr);
    front.MouseDown(*editor, {1000, 300});
    front.MouseUp(*editor, {1000, 300});
    EXPECT_FALSE(editor->IsMouseDown);
}

// The Test button plays the edited stage in the grid's place: the mouse drags a piece as in the
// game, the move is spent, and the button back to editing shows the untouched model again.
TEST_F(EditorWindowTest, TheMousePlaysTheTestBoardAndTheEditorComesBackUntouched) {
    app::EditorWindow::StartScene(1);
    engine::Runtime& rt = engine::Runtime::Get();
    rt.RunFrames(3);
    game::MapEditor* editor = game::MapEditor::GetInstance();
    game::EditorToggleManager* hub = Hub();
    ASSERT_TRUE(editor && hub);
    const auto before = editor->ViewTile(3 * 9 + 4).editTile.GetObjectOrNull(game::EDepth::NORMAL);
    hub->ClickGameTest();
    ASSERT_TRUE(editor->isTestStart);
    auto* logic = game::LogicManager::GetInstance();
    auto* stage = game::StageManager::GetInstance();
    auto* blocks = game::BlockManager::GetInstance();
    ASSERT_TRUE(logic && stage && blocks);
    auto resting = [&] {
        return logic->IsState("WAITUSERINPUT") && blocks->SwapOkay() && blocks->IsSwapAble;
    };
    for (int i = 0; i < 1200 && !resting(); ++i) rt.Step();
    ASSERT_TRUE(resting()) << logic->GetStateName().value_or("(none)");
    const int moves = stage->PreMoveCount;
    const auto hint = blocks->HintCheck();
    ASSERT_TRUE(hint && hint->moveBlock);
    const engine::RenderView view = app::EditorFrontEnd::TestView();
    const engine::Vec2 from = view.WorldToPixel(hint->moveBlock->gameObject()->position().xy());
    engine::Vec2 step{0, 0};
    switch (hint->moveBlockDirection) {
        case game::EDirection::UP: step = {0, -1}; break;
        case game::EDirection::DOWN: step = {0, 1}; break;
        case game::EDirection::LEFT: step = {-1, 0}; break;
        default: step = {1, 0}; break;
    }
    app::EditorFrontEnd front(nullptr);
    ASSERT_GE(front.Grid().TileAt(from), 0) << "the piece is drawn inside the grid's place";
    front.MouseDown(*editor, from);
    rt.RunFrames(2);
    for (float d : {20.0f, 45.0f, 70.0f}) {
        front.MouseMove(*editor, {from.x + step.x * d, from.y + step.y * d});
        rt.Step();
    }
    front.MouseUp(*editor, {from.x + step.x * 70, from.y + step.y * 70});
    rt.RunFrames(30);
    EXPECT_EQ(stage->PreMoveCount, moves - 1);

    hub->ClickGameTest();
    EXPECT_FALSE(editor->isTestStart);
    rt.Step();
    EXPECT_TRUE(blocks->blockList.empty());
    const auto after = editor->ViewTile(3 * 9 + 4).editTile.GetObjectOrNull(game::EDepth::NORMAL);
    EXPECT_EQ(before ? before->ID : EID::NONE, after ? after->ID : EID::NONE);
}

// The editor's screen under the offscreen driver: the grid with a painted row, and the panels.
TEST_F(EditorWindowTest, ScreenShowsTheGridAndThePanels) {
    app::EditorWindow::StartScene(3);
    engine::Runtime::Get().RunFrames(3);
    game::MapEditor* editor = game::MapEditor::GetInstance();
    game::EditorToggleManager* hub = Hub();
    ASSERT_TRUE(editor && hub);
    hub->SetObjectID(EID::NORMAL);  // red is the first colour
    Sweep(*editor, 3, 1, 7);
    // Boxes of two hit points below, as a mission, with the Obstacles group open.
    auto& groups = hub->SelectObjectListController;
    for (std::size_t g = 0; g < groups.groups.size(); ++g)
        if (groups.groups[g].name == "Obstacles") groups.OnClickButton(g);
    hub->SetObjectID(EID::BOX);
    hub->SelectHPGroup.Click(1, game::ToggleListControll::Role::HP);  // the second entry: 2
    ASSERT_EQ(hub->SelectHP, 2);
    Sweep(*editor, 5, 2, 6);
    hub->ItemAdd();
    const std::vector<std::uint8_t> px = app::EditorWindow::DrawOffscreen();
    const int w = app::EditorFrontEnd::kWidth, h = app::EditorFrontEnd::kHeight;
    ASSERT_EQ(px.size(), static_cast<std::size_t>(w * h * 4));
    // TP_EDITOR_SCREENSHOT=docs/editor.png also writes the picture shown in the README.
    if (const char* out = std::getenv("TP_EDITOR_SCREENSHOT")) {
        EXPECT_TRUE(engine::PngWriter::Write(out, w, h, px));
    }
    auto at = [&](engine::Vec2 p) {
        const std::size_t i = (static_cast<std::size_t>(p.y) * w + static_cast<std::size_t>(p.x)) * 4;
        return std::array<int, 3>{px[i], px[i + 1], px[i + 2]};
    };
    app::EditorFrontEnd front(nullptr);
    // Painted cells show red pieces; an unpainted normal cell shows its cell colour.
    for (int column = 1; column <= 7; ++column) {
        const auto c = at(front.Grid().CellCentre(column, 3));
        EXPECT_GT(c[0], 180) << column;
        EXPECT_GT(c[0], c[1] + 50) << column;
        EXPECT_GT(c[0], c[2] + 50) << column;
    }
    const auto plain = at(front.Grid().CellCentre(3, 7));
    EXPECT_GT(plain[2], plain[0]);
    // The panels are drawn: their texts make light pixels in the palette and stage columns.
    auto lightIn = [&](int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const auto c = at({static_cast<float>(x), static_cast<float>(y)});
                n += c[0] > 190 && c[1] > 190 && c[2] > 190;
            }
        return n;
    };
    EXPECT_GT(lightIn(688, 6, 1060, 120), 150);   // palette: brush line and group buttons
    EXPECT_GT(lightIn(1068, 6, 1434, 200), 150);  // stage values: moves, missions
    EXPECT_GT(lightIn(1068, 572, 1434, 700), 150);  // sections
}

// The toolbar's reset: the stage's own cells, objects and missions give way to the base
// record's (the spawn mix keeps its rows, as the panels do on every load), nothing is written,
// and the line under the grid says the stage is not saved yet.
TEST_F(EditorWindowTest, ResetToBaseReplacesTheStageWithTheBaseRecordUnsaved) {
    TempDir saves;
    app::EditorWindow::StartScene(3);
    game::ResourceLoader::SetSaveFolder(saves.path());
    engine::Runtime::Get().RunFrames(3);
    game::MapEditor* editor = game::MapEditor::GetInstance();
    game::EditorToggleManager* hub = Hub();
    ASSERT_TRUE(editor && hub);
    hub->SetObjectID(EID::BOX);
    Sweep(*editor, 4, 2, 4);
    hub->ItemAdd();
    hub->SetMoveCount(9);

    app::EditorFrontEnd front(nullptr);
    front.ResetToBase(*editor);
    ASSERT_FALSE(editor->ApplyData());
    const game::StageMapData* base = game::BoardDataSource::MapData(-2);
    ASSERT_TRUE(base);
    EXPECT_EQ(editor->Record().tiles, base->tiles);
    EXPECT_TRUE(editor->Record().object_XY.empty()) << "the painted boxes are gone";
    EXPECT_EQ(editor->Record().missions, base->missions) << "the stage's and the added missions are gone";
    EXPECT_EQ(editor->Record().moveCount, base->moveCount);
    EXPECT_EQ(editor->Record().stageNum, 3) << "it is still stage 3 that is edited";
    EXPECT_NE(front.SaveMessage().find("reset to the base record (not saved yet)"), std::string::npos)
        << front.SaveMessage();
    EXPECT_TRUE(std::filesystem::is_empty(saves.path())) << "nothing is written until Save";
}

// The window itself under the offscreen driver (whose display is smaller than the layout, so
// the window is scaled): mouse events as SDL delivers them, in window pixels, paint the cells
// they sweep.
TEST_F(EditorWindowTest, TheWindowPaintsWhereTheMouseSweeps) {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    auto push = [&](Uint32 type, engine::Vec2 layout) {
        int x = 0, y = 0;
        SDL_RenderLogicalToWindow(renderer, layout.x, layout.y, &x, &y);
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.windowID = SDL_GetWindowID(window);
            e.motion.x = x;
            e.motion.y = y;
            e.motion.state = SDL_BUTTON_LMASK;
        } else {
            e.button.windowID = SDL_GetWindowID(window);
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.x = x;
            e.button.y = y;
        }
        SDL_PushEvent(&e);
    };
    const app::EditorGrid grid({20, 64}, 72);
    std::vector<bool> painted;
    std::string why;
    const bool opened = app::EditorWindow::Run(3, &why, [&](long frame) {
        if (frame == 2) {
            for (Uint32 id = 1; id < 16 && !window; ++id) window = SDL_GetWindowFromID(id);
            renderer = window ? SDL_GetRenderer(window) : nullptr;
            if (!renderer || !Hub()) return true;
            Hub()->SetObjectID(EID::BOX);
            push(SDL_MOUSEMOTION, grid.CellCentre(1, 6));
            push(SDL_MOUSEBUTTONDOWN, grid.CellCentre(1, 6));
        }
        if (frame >= 3 && frame <= 5) push(SDL_MOUSEMOTION, grid.CellCentre(static_cast<int>(frame) - 1, 6));
        if (frame == 6) push(SDL_MOUSEBUTTONUP, grid.CellCentre(4, 6));
        if (frame == 8) {
            const game::MapEditor* editor = game::MapEditor::GetInstance();
            for (int column = 0; editor && column < 9; ++column) {
                const auto box = editor->ViewTile(6 * 9 + column).editTile.GetObjectOrNull(game::EDepth::NORMAL);
                painted.push_back(box && box->ID == EID::BOX);
            }
        }
        return frame >= 8;
    });
    ASSERT_TRUE(opened) << why;
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(painted, (std::vector<bool>{false, true, true, true, true, false, false, false, false}));
}

namespace {
int RunGame(const std::string& args, std::string& output) {
    FILE* p = popen((std::string(TP_GAME_BINARY) + " " + args + " 2>&1").c_str(), "r");
    if (!p) return -1;
    std::array<char, 512> buf{};
    while (fgets(buf.data(), buf.size(), p)) output += buf.data();
    const int st = pclose(p);
    return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}
}  // namespace

TEST_F(EditorWindowTest, APaintedStageIsSavedIntoTheAssetsAndTheGamePlaysIt) {
    TempDir dir;
    const std::filesystem::path assets = dir.path() / "assets";
    std::filesystem::copy(std::filesystem::path(TP_SOURCE_DIR) / "assets", assets,
                          std::filesystem::copy_options::recursive);
    const std::filesystem::path previous = engine::Assets::Root();
    engine::Assets::SetRoot(assets);
    app::EditorWindow::StartScene(3);
    engine::Runtime::Get().RunFrames(3);
    game::MapEditor* editor = game::MapEditor::GetInstance();
    game::EditorToggleManager* hub = Hub();
    ASSERT_TRUE(editor && hub);
    // Three boxes in a row, and a mission to break them.
    hub->SetObjectID(EID::BOX);
    Sweep(*editor, 4, 2, 4);
    hub->ItemAdd();
    auto& missions = hub->SelectMissionObjectParent;
    for (std::size_t i = 0; i < missions.Rows().size(); ++i)
        if (missions.Rows()[i].missionInfo.eID == EID::BOX) missions.MissionCounting(i, "3");
    ASSERT_TRUE(editor->SaveData()) << editor->SaveText();
    engine::Assets::SetRoot(previous);

    const std::filesystem::path file = assets / "MapData" / "0003.json";
    ASSERT_TRUE(std::filesystem::exists(file));
    std::ifstream in(file);
    const nlohmann::json saved = nlohmann::json::parse(in);
    EXPECT_EQ(saved.at("object_XY").size(), 3u);
    std::string output;
    const int status = RunGame("--assets " + assets.string() + " --data-dir " + dir.path().string() +
                                   " --headless --stage 3 --seed 1",
                               output);
    EXPECT_EQ(status, 0) << output;
    EXPECT_NE(output.find("\"result\":"), std::string::npos) << output;
    EXPECT_EQ(output.find("refused"), std::string::npos) << output;
}

}  // namespace
