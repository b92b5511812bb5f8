#pragma once
// The editor's 9 x 9 grid of the shown section, drawn with the game's own pictures: cell kinds,
// drop arrows, the objects of every layer, big objects over their footprint, barricades,
// tunnel ends with their numbers, rails in their order colours, rope pieces, and the big-object
// preview. Also turns a mouse position into a view tile's index.

#include "engine/Draw2D.h"
#include "engine/Vector.h"

namespace game {
class EditorToggleManager;
class MapEditor;
}  // namespace game

namespace app {

class EditorGrid {
public:
    static constexpr int kCells = 9;

    EditorGrid(engine::Vec2 topLeft, float cell) : topLeft_(topLeft), cell_(cell) {}

    // The view tile under a pixel (row by row from the top left), or -1 off the grid.
    int TileAt(engine::Vec2 pixel) const;
    engine::Vec2 CellCentre(int column, int row) const;
    float CellSize() const { return cell_; }
    engine::Vec2 TopLeft() const { return topLeft_; }
    float Width() const { return cell_ * kCells; }

    // hub may be null (no view settings: arrows under the objects, every rail full).
    void Draw(engine::Draw2D& d, const game::MapEditor& editor, const game::EditorToggleManager* hub) const;

private:
    engine::Vec2 topLeft_;
    float cell_;
};

}  // namespace app
