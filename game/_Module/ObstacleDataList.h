#pragma once
// The block data table ("BlockData"): one row per kind.

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "_Module/ObstacleData.h"
#include "_Module/RecordResult.h"

namespace game {

class ObstacleDataList {
  public:
    std::vector<ObstacleData> obstacleDatas;

    bool operator==(const ObstacleDataList&) const = default;

    nlohmann::ordered_json ToJson() const;
    std::string ToJsonText() const;
    static RecordResult<ObstacleDataList> FromJson(const nlohmann::json& j);
    // Outside text; a refusal is logged as a warning naming the file and the field.
    static RecordResult<ObstacleDataList> Load(std::string_view text, std::string_view fileName);
};

}  // namespace game
