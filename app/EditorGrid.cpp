/*
 * Paints the shown section of the map being edited and turns a window position into a cell index.
 * Draw reads the editor's model and changes nothing; it works as a painter's stack, so the order
 * of its passes decides what covers what: ground tiles, blocks, big objects, then rails, ropes,
 * barricades and tunnels, with the placement preview last. Two hub flags lift tablets or direction
 * arrows to a later pass. Tiles come by index within the section, while big objects and links
 * carry cells of the whole map, which are shifted by the section's origin first.
 */
#include "app/EditorGrid.h"

#include <cmath>
#include <string>

#include "_Editor/EditorOrderColors.h"
#include "_GamePlay/_GameBlock/_Editor/EditorToggleManager.h"
#include "_GamePlay/_MapEditor/MapEditor.h"
#include "_Module/EnumNames.h"
#include "engine/SpritePainters.h"

namespace app {

namespace {

using engine::Color;
using engine::Vec2;

// The names become parts of sprite ids, so a value without a name gives "NONE" rather than an
// empty part.
template <class E>
std::string Name(E v) {
    return std::string(game::EnumNames::NameOf(v).value_or("NONE"));
}

void Paint(engine::Draw2D& d, const std::string& id, Vec2 c, Vec2 size, float rotation = 0, Color tint = {1, 1, 1, 1}) {
    engine::SpritePainters::Paint(d, id, {c, size, rotation, tint});
}

// The side a one-way piece comes from and the side it leaves by, as unit steps (y down).
struct Way {
    // Both point outwards from the cell's centre: a piece entering at the right and leaving at the
    // left has from (1, 0) and to (-1, 0).
    Vec2 from, to;
};
Way WayOf(game::EOneWay w) {
    const Vec2 L{-1, 0}, R{1, 0}, U{0, -1}, D{0, 1};
    switch (w) {
        case game::EOneWay::RIGHT_TO_LEFT: return {R, L};
        case game::EOneWay::LEFT_TO_RIGHT: return {L, R};
        case game::EOneWay::DOWN_TO_UP: return {D, U};
        case game::EOneWay::UP_TO_DOWN: return {U, D};
        case game::EOneWay::RIGHT_TO_DOWN: return {R, D};
        case game::EOneWay::DOWN_TO_LEFT: return {D, L};
        case game::EOneWay::DOWN_TO_RIGHT: return {D, R};
        case game::EOneWay::LEFT_TO_DOWN: return {L, D};
        case game::EOneWay::UP_TO_RIGHT: return {U, R};
        case game::EOneWay::LEFT_TO_UP: return {L, U};
        case game::EOneWay::RIGHT_TO_UP: return {R, U};
        case game::EOneWay::UP_TO_LEFT: return {U, L};
        // Zero steps collapse both halves of a track onto the cell's centre.
        default: return {{0, 0}, {0, 0}};
    }
}

// A track from one side through the centre to the other, with an arrow head where it leaves.
void Track(engine::Draw2D& d, Vec2 c, float s, Way w, float thickness, Color col) {
    // Half a cell each way ends exactly on the cell's edges, so the tracks of neighbouring cells
    // meet without a gap.
    const Vec2 a = c + w.from * (s * 0.5f), b = c + w.to * (s * 0.5f);
    d.Line(a, c, thickness, col);
    d.Line(c, b, thickness, col);
    const Vec2 tip = c + w.to * (s * 0.42f);
    // The leaving direction turned by a quarter, which spreads the base of the arrow head. The
    // base lies 0.42 of a cell from the centre and the point 0.08 further, so the head ends at
    // 0.5, on the edge.
    const Vec2 n{-w.to.y, w.to.x};
    d.FillPolygon({tip + w.to * (s * 0.08f), tip + n * (s * 0.08f), tip - n * (s * 0.08f)}, col);
}

const char* BigPicture(game::EID id) {
    switch (id) {
        case game::EID::BIG_SIDE: return "BigSide";
        case game::EID::BIG_SIDE_COLOR: return "BigSideColor";
        case game::EID::BIG_SIDE_DIRECTION: return "BigSideDirection";
        case game::EID::GEAR: return "Gear";
        default: return "Tablet";
    }
}

}  // namespace

int EditorGrid::TileAt(Vec2 p) const {
    const float fx = (p.x - topLeft_.x) / cell_, fy = (p.y - topLeft_.y) / cell_;
    // Negatives must be refused before the casts: truncation goes towards zero, so -0.4 would
    // otherwise count as column 0. The far edges are outside too.
    if (fx < 0 || fy < 0 || fx >= kCells || fy >= kCells) return -1;
    // Row by row, the same numbering Draw uses for ViewTile: with nine cells a side, column 2 of
    // row 1 is 11.
    return static_cast<int>(fy) * kCells + static_cast<int>(fx);
}

Vec2 EditorGrid::CellCentre(int column, int row) const {
    return {topLeft_.x + (static_cast<float>(column) + 0.5f) * cell_, topLeft_.y + (static_cast<float>(row) + 0.5f) * cell_};
}

void EditorGrid::Draw(engine::Draw2D& d, const game::MapEditor& editor, const game::EditorToggleManager* hub) const {
    const float s = cell_;
    const Vec2 cellSize{s, s};
    const bool arrowsOnTop = hub && hub->gravityOnTop;
    const bool tabletsOnTop = hub && hub->tabletOnTop;
    // 0 stands for no chosen order, also used when there is no hub; all rails are then drawn at
    // full strength.
    const int railOrder = hub ? hub->railOrderShown : 0;
    // The grid's backdrop and lines, so void cells still show where they are.
    d.FillRect({topLeft_.x + Width() / 2, topLeft_.y + Width() / 2}, {Width() + 4, Width() + 4}, {0.04f, 0.05f, 0.08f, 1});
    // The section's first cell on the whole map. With nine cells a side, section (1, 0) starts at
    // (9, 0), so map cell (10, 3) lands in column 1, row 3.
    const game::Vector2Int origin{editor.preMap.x * kCells, editor.preMap.y * kCells};
    auto centreOf = [&](game::Vector2Int cell) { return CellCentre(cell.x - origin.x, cell.y - origin.y); };
    auto shown = [&](game::Vector2Int cell) {
        return cell.x >= origin.x && cell.y >= origin.y && cell.x < origin.x + kCells && cell.y < origin.y + kCells;
    };
    // Runs either under a cell's blocks or in a late pass over everything but the preview,
    // depending on arrowsOnTop; the late arrows are larger and opaque.
    auto drawArrow = [&](const game::EditImageTile& t, Vec2 c) {
        if (t.TileKind() == game::ETileKind::VOID || t.DropDirection() == game::EDirection::DOWN) {
            if (!arrowsOnTop) return;  // the usual direction shows only while directions are painted
        }
        Paint(d, "gravity:" + Name(t.DropDirection()), c, cellSize * (arrowsOnTop ? 0.9f : 0.6f), 0,
              arrowsOnTop ? Color{1, 1, 1, 1} : Color{1, 1, 1, 0.6f});
    };
    // Each call draws just one group, tablets or the rest, so the two can sit at different depths.
    auto drawBig = [&](bool tablets) {
        for (const auto* big : editor.ShownBigObjects()) {
            if ((big->info->ID == game::EID::TABLET) != tablets) continue;
            const auto size = editor.Footprint(big->info->ID, big->info->HP, big->info->ETC);
            if (size.x < 1 || size.y < 1) continue;
            const Vec2 a = centreOf(big->anchor);
            // The anchor is the footprint's top left cell, so the centre lies (size - 1) / 2 cells
            // further: a 2 x 3 object shifts by half a cell across and one cell down.
            const Vec2 c{a.x + (static_cast<float>(size.x) - 1) * s / 2, a.y + (static_cast<float>(size.y) - 1) * s / 2};
            Paint(d, BigPicture(big->info->ID), c, {s * static_cast<float>(size.x), s * static_cast<float>(size.y)});
            if (big->info->ID == game::EID::BIG_SIDE_COLOR)
                Paint(d, "block:NORMAL:" + Name(big->info->color) + ":1", c, cellSize * 0.6f);
            if (big->info->HP > 1) d.Text(std::to_string(big->info->HP), {c.x, c.y}, s * 0.35f, {1, 1, 1, 1});
        }
    };

    // All ground tiles go down before anything else; in a shared loop, a later cell's tile would
    // cover a big picture reaching into it.
    for (int k = 0; k < game::MapEditor::kViewTiles; ++k) {
        const game::EditImageTile& t = editor.ViewTile(k);
        const Vec2 c = CellCentre(k % kCells, k / kCells);
        d.FrameRect(c, cellSize, 1, {0.25f, 0.28f, 0.36f, 1});
        Paint(d, "tile:" + Name(t.TileKind()), c, cellSize);
    }
    if (!tabletsOnTop) drawBig(true);
    for (int k = 0; k < game::MapEditor::kViewTiles; ++k) {
        const game::EditImageTile& t = editor.ViewTile(k);
        const Vec2 c = CellCentre(k % kCells, k / kCells);
        if (!arrowsOnTop) drawArrow(t, c);
        for (const auto& [depth, obj] : t.editTile.GetObjectDictionary()) {
            if (!obj) continue;
            const Vec2 size = depth == game::EDepth::FLOOR || depth == game::EDepth::TABLET ? cellSize * 0.98f : cellSize * 0.84f;
            // The id ends in the hit points, raised to at least 1, so a block with 0 asks for the
            // same picture as one with 1.
            Paint(d, "block:" + Name(obj->ID) + ":" + Name(obj->color) + ":" + std::to_string(std::max(1, obj->HP)), c, size);
            if (obj->ID == game::EID::TIMEBOMB_ICE || obj->ID == game::EID::TIMEBOMB_LAVA || obj->ID == game::EID::SPECIAL_TILE)
                d.Text(std::to_string(obj->ETC), {c.x + s * 0.3f, c.y - s * 0.3f}, s * 0.26f, {1, 1, 1, 1});
        }
    }
    drawBig(false);
    if (tabletsOnTop) drawBig(true);

    const auto& links = editor.Links();
    for (const auto& r : links.RailOnMatrices()) {
        if (!shown(r.matrix)) continue;
        Color hue = game::EditorOrderColors::Hue(r.property.order);
        // An order without a visible colour gets grey. This has to come before the alpha is set
        // below, which would hide that the hue was transparent.
        if (hue.a <= 0) hue = {0.8f, 0.8f, 0.8f, 1};
        hue.a = railOrder == 0 || railOrder == r.property.order ? 1.0f : 0.5f;
        Track(d, centreOf(r.matrix), s, WayOf(r.property.railKind), s * 0.08f, hue);
    }
    for (const auto& rope : links.Connections()) {
        if (!shown(rope.matrix)) continue;
        const Vec2 c = centreOf(rope.matrix);
        Color hue = game::EditorOrderColors::Hue(rope.order);
        if (hue.a <= 0) hue = {0.88f, 0.74f, 0.45f, 1};
        Track(d, c, s, WayOf(rope.direction), s * 0.12f, {0.55f, 0.38f, 0.22f, 1});
        Paint(d, "Connection", c, cellSize * 0.8f, 0, hue);
        d.Text(std::to_string(rope.hp), {c.x, c.y}, s * 0.28f, {1, 1, 1, 1});
    }
    for (const auto& cell : links.BarricadesHorizontal())
        if (shown(cell)) {
            const Vec2 c = centreOf(cell);
            // Moved up by half a cell to lie along the cell's top edge, and turned; the vertical
            // ones below sit unturned on the left edge.
            Paint(d, "Barricade", {c.x, c.y - s / 2}, cellSize, 90);
        }
    for (const auto& cell : links.BarricadesVertical())
        if (shown(cell)) {
            const Vec2 c = centreOf(cell);
            Paint(d, "Barricade", {c.x - s / 2, c.y}, cellSize, 0);
        }
    for (const bool entrance : {true, false}) {
        const auto& ends = entrance ? links.TunnelEntrances() : links.TunnelExits();
        for (const auto& end : ends) {
            if (!end || !shown(end->Matrix)) continue;
            const Vec2 c = centreOf(end->Matrix);
            // With y down, an entrance sits near the cell's bottom and an exit near its top.
            const Vec2 at{c.x, entrance ? c.y + s * 0.38f : c.y - s * 0.38f};
            Paint(d, entrance ? "TunnelEntrance" : "TunnelExit", at, cellSize * 0.8f);
            const int n = links.TunnelNumber(end->Matrix, entrance);
            d.Text((entrance ? "in " : "out ") + std::to_string(n), {c.x, c.y}, s * 0.22f,
                   entrance ? Color{0.6f, 0.9f, 1, 1} : Color{1, 0.85f, 0.5f, 1});
        }
    }
    if (arrowsOnTop)
        for (int k = 0; k < game::MapEditor::kViewTiles; ++k)
            drawArrow(editor.ViewTile(k), CellCentre(k % kCells, k / kCells));

    // The big-object preview: green where it fits, red where it does not.
    const Color preview = editor.PreviewFits() ? Color{0.2f, 0.9f, 0.3f, 0.35f} : Color{0.95f, 0.2f, 0.2f, 0.35f};
    // The colour is one verdict for the whole footprint; cells beyond the shown section are left
    // out of the drawing but do not change it.
    for (const auto& cell : editor.PreviewCells())
        if (shown(cell)) d.FillRect(centreOf(cell), cellSize * 0.96f, preview);
}

}  // namespace app
