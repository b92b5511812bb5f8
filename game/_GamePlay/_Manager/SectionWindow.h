#pragma once
// The 9 x 9 window on a board of several sections: which cells it shows, the camera on it, the
// stage-start tour, the step to the next section, and the turn loop's questions about the shown
// section (tablets, big objects, relics). The window's position and the section order are the
// board's fields, read and set by tests and the editor alike.

#include "_Module/EID.h"
#include "_Module/Vector2Int.h"
#include "engine/Routine.h"

namespace game {

class GameTile;
class TileManager;

class SectionWindow {
public:
    explicit SectionWindow(TileManager& board) : board_(board) {}

    bool IsPreViewPosition(Vector2Int m) const;
    bool IsPreViewTile(const GameTile* cell) const;
    // Pieces show through the board cells of the shown window only (each cell's sprite mask:
    // on for the window's cells that are not void).
    void MaskWindow();
    int GetPreViewTile(int tileKind) const;
    void SetCameraPosition();
    // The stage-start camera tour from the last section to the first (IsMultiCameraWorkEnd
    // false while it runs).
    void StartMultiCameraWork();
    engine::Routine MultiCameraWorkRoutine();
    // The next section becomes the window; nothing on the last one.
    void GoNextMap();
    bool IsTabletInPreViewTile() const;
    bool IsBigObjInPreViewTile(EID kind) const;
    // Slides the window after the relics of that kind; true once it has reached the next section.
    bool CheckRelicMultimap(EID kind);

    // The left-top cell of a section from its stored code (sx * 10 + sy).
    static Vector2Int LeftTopOf(int code);

private:
    TileManager& board_;
};

}  // namespace game
