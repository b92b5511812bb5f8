#pragma once
// The panels' values kept without a window, with the panels' rules: mission colours only for
// NORMAL, one spawn row per kind and hit points, the NORMAL share being what the other rows
// leave of 100, a section list sorted by play order. The editor model uses it until a window's
// selection hub is attached, so the model can load, edit and write a stage headless.

#include "_GamePlay/_MapEditor/IEditorPanels.h"

namespace game {

class EditorPanelStandIn : public IEditorPanels {
public:
    EditorPanelStandIn();

    void SetMoveCount(int moveCount) override { moveCount_ = moveCount; }
    int GetMoveCount() const override { return moveCount_; }

    void SetStageBlock(EID id, EColor color, int hp, int percent, int etc) override;
    void SetBlockCount(int colours) override { blockCount_ = colours; }
    int GetBlockCount() const { return blockCount_; }
    std::vector<StageBlockInfo> GetStageBlock_Debug() const override;
    // The rows as the panel shows them (one NORMAL row).
    const std::vector<StageBlockInfo>& StageBlockRows() const { return rows_; }
    // A non-NORMAL row's share; the NORMAL share follows.
    void SetStageBlockShare(EID id, int hp, int percent);
    void RemoveStageBlock(EID id, int hp);  // the NORMAL row stays

    void SetMission(EID id, EColor color, int count) override;
    std::vector<MissionInfo> GetMissions() const override { return missions_; }

    void SetMultiMapSetting(int code, int order) override;
    std::vector<int> GetMultiMap() const override;
    void SwitchSectionOff(int code);

private:
    struct Section {
        int code = 0;
        int order = 0;
    };
    void CheckPersentValue();
    void SectionsChanged();

    int moveCount_ = 0;
    int blockCount_ = 0;
    std::vector<StageBlockInfo> rows_;
    std::vector<MissionInfo> missions_;
    std::vector<Section> sections_;  // used sections in the order they were first switched on
};

}  // namespace game
