#pragma once
// The practice-tutorial assignments ("PracticeTutorialData").

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "_Module/RecordResult.h"
#include "_Module/TutoData.h"

namespace game {

class TutoDataList {
  public:
    std::vector<TutoData> tutoDatas;

    bool operator==(const TutoDataList&) const = default;

    nlohmann::ordered_json ToJson() const;
    std::string ToJsonText() const;
    static RecordResult<TutoDataList> FromJson(const nlohmann::json& j);
    // Outside text; a refusal is logged as a warning naming the file and the field.
    static RecordResult<TutoDataList> Load(std::string_view text, std::string_view fileName);
};

}  // namespace game
