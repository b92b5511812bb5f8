#pragma once
// Which stage plays which practice tutorial.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "_Module/RecordResult.h"

namespace game {

class TutoData {
  public:
    std::int32_t id = 0;     // tutorial number
    std::int32_t stage = 0;  // the stage that plays it

    bool operator==(const TutoData&) const = default;

    nlohmann::ordered_json ToJson() const;
    // A missing key keeps its default; a key of the wrong type is an error naming path.key.
    static RecordResult<TutoData> FromJson(const nlohmann::json& j, std::string_view path = "");
};

}  // namespace game
