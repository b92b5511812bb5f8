/*
 * Keeps the rows unique by kind and colour. CreateMissionList looks for the pair first and hands a
 * listed one to SetMissionCount, so adding a mission twice overwrites its count instead of
 * summing. MissionCounting and DestroyMission take a position in rows_, which moves down by one
 * when an earlier row is erased.
 */
#include "_Editor/EditorMissionListController.h"

#include <algorithm>
#include <string>

#include "_Editor/EditorInput.h"

namespace game {

std::vector<MissionInfo> EditorMissionListController::GetMissions() const {
    std::vector<MissionInfo> out;
    for (const auto& r : rows_) out.push_back(r.missionInfo);
    return out;
}

void EditorMissionListController::CreateMissionList(engine::SpritePtr sprite, EID id, EColor color, int count) {
    // Has to run before the search: RED asked for a kind other than NORMAL is looked up and stored
    // as NONE, so it cannot make a second row.
    if (id != EID::NORMAL) color = EColor::NONE;
    const bool listed = std::any_of(rows_.begin(), rows_.end(), [&](const Row& r) {
        return r.missionInfo.eID == id && r.missionInfo.eColor == color;
    });
    if (listed) {
        SetMissionCount(id, color, count);
        return;
    }
    if (count == 0) return;
    rows_.push_back({{id, color, count}, std::move(sprite), std::to_string(count)});
}

void EditorMissionListController::SetMissionCount(EID id, EColor color, int count) {
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        Row& r = rows_[i];
        if (r.missionInfo.eID != id || r.missionInfo.eColor != color) continue;
        if (count == 0) {
            // The erase invalidates r and shifts the later rows, so the method returns at once.
            rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
        r.missionInfo.MissionCount = count;
        r.countText = std::to_string(count);
        return;
    }
}

void EditorMissionListController::MissionCounting(std::size_t row, std::string_view text) {
    if (row >= rows_.size()) return;
    rows_[row].countText = std::string(text);
    rows_[row].missionInfo.MissionCount = EditorInput::ToInt(text);
}

void EditorMissionListController::DestroyMission(std::size_t row) {
    if (row < rows_.size()) rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(row));
}

}  // namespace game
