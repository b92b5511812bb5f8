#pragma once
// The editor's screen: the 9 x 9 grid of the shown section on the left, the panels on the
// right (palette, stage values, sections) and the object panels below the grid, drawn with
// Dear ImGui over the renderer. The panels only read the hub's models and call their
// operations; the grid takes the mouse and hands press, sweep and release to the model.
//
// During a test play the grid's place shows the board being played (the mouse plays it) and a
// panel below it the stage's numbers and result.
//
// Sections: frame; toolbar; test play; palette; stage panel; sections panel; object panels.

#include <string>

#include "app/EditorGrid.h"
#include "app/EditorIcons.h"
#include "engine/RenderView.h"

namespace game {
class EditorToggleManager;
class MapEditor;
}  // namespace game

namespace app {

class EditorFrontEnd {
public:
    static constexpr int kWidth = 1440;
    static constexpr int kHeight = 900;

    explicit EditorFrontEnd(SDL_Renderer* renderer);

    // Draws one frame: the grid with Draw2D, then the panels as ImGui windows (the caller has
    // begun the ImGui frame and renders it afterwards).
    void Draw(engine::Draw2D& d, game::MapEditor* editor, game::EditorToggleManager* hub);

    // The mouse, in window pixels; over a panel the grid does not take it. During a test play
    // it goes to the board instead (as pointer input of the game).
    void MouseDown(game::MapEditor& editor, engine::Vec2 p);
    void MouseMove(game::MapEditor& editor, engine::Vec2 p);
    void MouseUp(game::MapEditor& editor, engine::Vec2 p);

    // How the board of a test play is seen in the window: the shown section centred on the
    // grid's place, as large as the grid (whole window in pixels, y down).
    static engine::RenderView TestView();

    const EditorGrid& Grid() const { return grid_; }
    const std::string& SaveMessage() const { return saveMessage_; }
    // The toolbar's "Reset to base": the stage being edited becomes the base record (its
    // missions go first); like opening another stage, what was not saved is replaced. The
    // line under the grid says what happened.
    void ResetToBase(game::MapEditor& editor);

private:
    void Toolbar(game::MapEditor& editor, game::EditorToggleManager& hub);
    void TestBoard(engine::Draw2D& d, const game::MapEditor& editor);
    void TestPanel(game::MapEditor& editor, game::EditorToggleManager& hub);
    void Palette(game::MapEditor& editor, game::EditorToggleManager& hub);
    void StagePanel(game::EditorToggleManager& hub);
    void SectionsPanel(game::MapEditor& editor, game::EditorToggleManager& hub);
    void ObjectPanels(game::EditorToggleManager& hub);
    bool Icon(const char* id, const engine::SpritePtr& sprite, float size, bool checked, float rotation = 0,
              engine::Color tint = {1, 1, 1, 1});
    void Save(game::MapEditor& editor);

    EditorGrid grid_;
    EditorIcons icons_;
    std::string stageText_;
    int stageShown_ = -1;
    std::string saveMessage_;
    bool saveOk_ = false;
    bool pressed_ = false;
};

}  // namespace app
