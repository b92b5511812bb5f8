#pragma once
// The editor's mission panel: one row per mission (kind, colour, count) in the order they were
// added. Only NORMAL missions keep a colour; a count of 0 removes a row or adds none.

#include <string_view>
#include <vector>

#include "_GamePlay/_MapEditor/MissionInfo.h"
#include "engine/Sprite.h"

namespace game {

class EditorMissionListController {
public:
    struct Row {
        MissionInfo missionInfo;
        engine::SpritePtr MissionImage;
        std::string countText;  // what the count field shows
    };

    std::vector<MissionInfo> GetMissions() const;
    void CreateMissionList(engine::SpritePtr sprite, EID id, EColor color, int count);
    void SetMissionCount(EID id, EColor color, int count);
    // The row's count field typed into (text that does not parse counts 0; the row stays).
    void MissionCounting(std::size_t row, std::string_view text);
    void DestroyMission(std::size_t row);

    const std::vector<Row>& Rows() const { return rows_; }

private:
    std::vector<Row> rows_;
};

}  // namespace game
