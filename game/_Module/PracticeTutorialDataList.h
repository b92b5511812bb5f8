#pragma once
// The steps of one practice tutorial ("PTutoData/TUTO" + number as four digits), in order.

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "_Module/PracticeTutorialData.h"
#include "_Module/RecordResult.h"

namespace game {

class PracticeTutorialDataList {
  public:
    std::vector<PracticeTutorialData> pracTutoDatas;

    bool operator==(const PracticeTutorialDataList&) const = default;

    nlohmann::ordered_json ToJson() const;
    std::string ToJsonText() const;
    static RecordResult<PracticeTutorialDataList> FromJson(const nlohmann::json& j);
    // Outside text; a refusal is logged as a warning naming the file and the field.
    static RecordResult<PracticeTutorialDataList> Load(std::string_view text,
                                                       std::string_view fileName);
};

}  // namespace game
