#pragma once
// One of the 81 view tiles of the shown section. It keeps a working copy of its model cell,
// turns the pointer into brush strokes (every tile is painted once per pass of the held
// pointer) and writes each stroke back into the model through MapEditor::SetTileInfo.
//
// Objects of the model cell that the view may not show (a FLOOR object on a rail cell, an
// object in the layer of a big object covering the cell) are kept aside and written back with
// every stroke, so painting a cell never loses them.

#include <memory>

#include "_GamePlay/_MapEditor/EditTile.h"

namespace game {

class MapEditor;

class EditImageTile {
public:
    explicit EditImageTile(MapEditor& editor) : editor_(editor) {}
    EditImageTile(const EditImageTile&) = delete;
    EditImageTile& operator=(const EditImageTile&) = delete;

    Vector2Int Matrix() const { return editTile.Matrix(); }
    ETileKind TileKind() const { return editTile.TileKind(); }
    EDirection DropDirection() const { return editTile.DropDirection(); }

    void Init() { editTile.Init(); }
    void Setting(Vector2Int matrix, ETileKind kind, EDirection direction);
    // A model object shown on this tile when the section is shown: kept aside when the view
    // may not show it.
    void ShowModelObject(EDepth depth, std::shared_ptr<BlockInfo> obj);
    // A brush's object: placed on a free layer, replacing another kind or hit points, removed
    // when the same kind and hit points are painted again. Nothing on the FLOOR layer of a rail
    // cell, nothing under a big object of that layer.
    void InputObject(EDepth depth, std::shared_ptr<BlockInfo> obj);
    bool IsBlockInputAble(EDepth depth) const { return !editTile.IsExistBlock(depth); }
    // The cell painted VOID: every object goes, with what the model keeps for the cell.
    void RemoveObject();
    // Empties the working copy (the model is untouched).
    void Clear();
    const EditTile::Objects& HiddenObjects() const { return hidden_; }

    // Pointer events, as the window delivers them.
    void PointerEnter();
    void PointerDown();
    void PointerExit() { isMouseActive = false; }
    void PointerUp();    // the release of a press that began on this tile
    void PointerOver();  // every frame while the pointer is over the tile

    EditTile editTile;
    bool isMouseActive = false;

private:
    bool Stroke();  // false when the brush does nothing here
    void WriteBack();

    MapEditor& editor_;
    EditTile::Objects hidden_;
};

}  // namespace game
