/*
 * Turns pointer events on one view tile into edits of its working copy and hands the result to the
 * editor model. PointerDown raises the IsMouseDown flag that the tiles share through the editor;
 * the painting itself happens in PointerOver, which runs Stroke, then WriteBack, then
 * ModifySpecialMission. The cell's objects are split between editTile and hidden_, so WriteBack
 * has to merge both before it calls SetTileInfo.
 */
#include "_GamePlay/_MapEditor/EditImageTile.h"

#include "_GamePlay/_MapEditor/MapEditor.h"

namespace game {

void EditImageTile::Setting(Vector2Int matrix, ETileKind kind, EDirection direction) {
    editTile.Setting(matrix, kind, direction);
}

void EditImageTile::ShowModelObject(EDepth depth, std::shared_ptr<BlockInfo> obj) {
    const bool hiddenByRail = depth == EDepth::FLOOR && editor_.CheckRailExist(Matrix(), -1);
    const bool hiddenByBig = depth != EDepth::FLOOR && editor_.IsBigObject(Matrix(), depth);
    // InputBlock receives its own copy of the pointer, so obj can still be moved into hidden_ when
    // the layer turns out to be taken. An entry already kept for that depth stays, since emplace
    // does not overwrite.
    if (hiddenByRail || hiddenByBig || !editTile.InputBlock(depth, obj)) hidden_.emplace(depth, std::move(obj));
}

void EditImageTile::InputObject(EDepth depth, std::shared_ptr<BlockInfo> obj) {
    if (!obj) return;
    if (depth == EDepth::FLOOR && editor_.CheckRailExist(Matrix(), -1)) return;
    if (depth != EDepth::FLOOR && editor_.IsBigObject(Matrix(), depth)) return;
    const auto held = editTile.GetObjectOrNull(depth);
    if (!held) {
        editTile.InputBlock(depth, std::move(obj));
        return;
    }
    // The layer must be emptied before the new object goes in, because InputBlock refuses a taken
    // one; held keeps the old object alive for the comparison below.
    editTile.PopBlockOrNull(depth);
    // The same kind and hit points painted again removes the object (colour is not compared).
    if (held->ID == obj->ID && held->HP == obj->HP) return;
    editTile.InputBlock(depth, std::move(obj));
}

void EditImageTile::RemoveObject() {
    editTile.Clear();
    hidden_.clear();
    editor_.RemoveAtMatrix(Matrix());
}

void EditImageTile::Clear() {
    editTile.Clear();
    hidden_.clear();
    isMouseActive = false;
}

void EditImageTile::PointerEnter() {
    if (editor_.IsBigMode) editor_.TileMouseEnter(*this);
}

void EditImageTile::PointerDown() {
    editor_.IsMouseDown = true;
    editor_.TileMouseDown(*this);
}

void EditImageTile::PointerUp() {
    isMouseActive = false;
    editor_.IsMouseDown = false;
}

void EditImageTile::PointerOver() {
    // Without isMouseActive a held pointer would place and remove the same object on alternate
    // frames. The flag is set only after Stroke returns true, so a refused stroke is tried again
    // on the next frame.
    if (!editor_.IsMouseDown || isMouseActive) return;
    if (!Stroke()) return;
    WriteBack();
    isMouseActive = true;
    editor_.ModifySpecialMission();
}

bool EditImageTile::Stroke() {
    switch (editor_.Mode()) {
        case EEditorMode::GRAVITY:
            editTile.SetDropDirection(editor_.DropDirection());
            return true;
        case EEditorMode::OBJECT: {
            const BlockInfo& brush = editor_.BlockINFO();
            if (TileKind() == ETileKind::VOID || TileKind() == ETileKind::LADDER) return false;
            if (brush.ID == EID::NONE || brush.HP == -1) return false;
            // The rail property is checked before big mode, and both before the brush kind, so the
            // switch below runs only when neither applies.
            if (editor_.PreRailProperty()) {
                editor_.TouchRail(*this);
                return true;
            }
            if (editor_.IsBigMode) {
                editor_.TileMouseEnter(*this);
                return true;
            }
            switch (brush.ID) {
                case EID::BARRICADE: editor_.BarricadeActiveImage(*this, EDirection::NONE); break;
                case EID::TUNNEL_ENTRANCE: editor_.TouchTunnel(*this, brush.color == EColor::RED); break;
                case EID::TUNNEL_EXIT: editor_.TouchTunnel(*this, false); break;
                case EID::CONNECTION: editor_.TouchConnection(*this); break;
                // Each painted cell gets its own BlockInfo, so cells do not share one object with
                // each other or with the brush.
                default: InputObject(editor_.Depth(), std::make_shared<BlockInfo>(brush)); break;
            }
            return true;
        }
        case EEditorMode::TILE:
            editTile.SetTileKind(editor_.TileKind());
            if (editor_.TileKind() == ETileKind::VOID) RemoveObject();
            return true;
        case EEditorMode::NONE:
        default:
            return true;
    }
}

void EditImageTile::WriteBack() {
    // Hidden objects are added after the view's own, and InputBlock skips taken layers, so the
    // view wins wherever both hold an object.
    EditTile written;
    written.Clone(editTile);
    if (TileKind() != ETileKind::VOID) {
        for (const auto& [depth, obj] : hidden_) written.InputBlock(depth, obj);
    }
    // What the view now holds on a layer replaces what was kept aside there.
    for (auto it = hidden_.begin(); it != hidden_.end();) {
        if (editTile.IsExistBlock(it->first) || TileKind() == ETileKind::VOID)
            it = hidden_.erase(it);
        else
            ++it;
    }
    editor_.SetTileInfo(Matrix(), written);
}

}  // namespace game
