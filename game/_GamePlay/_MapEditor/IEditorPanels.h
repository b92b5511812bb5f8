#pragma once
// What the editor's model asks of its panels: the stage-wide values of the record that are
// not cells (move count, spawn mix, number of colours, missions, the section list). The model
// fills the panels when it loads a record and reads them back when it writes one; the author
// edits them in between. The selection hub implements this for the editor window;
// EditorPanelStandIn keeps the same values without a window.

#include <functional>
#include <vector>

#include "_GamePlay/_MapEditor/MissionInfo.h"
#include "_GamePlay/_MapEditor/StageBlockInfo.h"

namespace game {

class IEditorPanels {
public:
    virtual ~IEditorPanels() = default;

    virtual void SetMoveCount(int moveCount) = 0;
    virtual int GetMoveCount() const = 0;

    // A spawn-mix row from the record (hit points 1, extra value 0 from the reader).
    virtual void SetStageBlock(EID id, EColor color, int hp, int percent, int etc) = 0;
    virtual void SetBlockCount(int colours) = 0;
    // The spawn mix to write: the NORMAL row split into one entry per colour 0 .. count - 1.
    virtual std::vector<StageBlockInfo> GetStageBlock_Debug() const = 0;

    // A count of 0 removes the kind's row; another count updates the row or adds one.
    virtual void SetMission(EID id, EColor color, int count) = 0;
    virtual std::vector<MissionInfo> GetMissions() const = 0;

    // Switches the section with that code (sx * 10 + sy) on at that place in the play order.
    virtual void SetMultiMapSetting(int code, int order) = 0;
    // The used sections' codes in play order.
    virtual std::vector<int> GetMultiMap() const = 0;

    // Called whenever the section list changes (the model rewrites the stage size from it).
    std::function<void()> onSectionsChanged;
};

}  // namespace game
