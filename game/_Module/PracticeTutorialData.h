#pragma once
// One step of a practice tutorial.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "_Module/RecordResult.h"

namespace game {

class PracticeTutorialData {
  public:
    std::int32_t condition = 0;                   // ETutorialCondition that ends the step
    std::string explanation;                      // localisation term; "null" hides the text box
    bool isDarkBackground = false;                // darken the board around the highlighted cells
    bool isShowCharacter = false;                 // show the guide character
    bool isShowHand = false;                      // show the pointing hand
    std::vector<std::int32_t> highlightPosition;  // cell codes x * 100 + y
    std::int32_t swapDirection = 0;               // EDirection of the swap asked for
    std::int32_t swapPosition = 0;                // cell code of the block to swap
    std::int32_t charPosition = 0;                // not read
    std::string charAnimTrigger;                  // carried along; nothing acts on it
    bool isTextboxDown = false;                   // text box at its lower position

    bool operator==(const PracticeTutorialData&) const = default;

    nlohmann::ordered_json ToJson() const;
    // A missing key keeps its default; a key of the wrong type is an error naming path.key.
    static RecordResult<PracticeTutorialData> FromJson(const nlohmann::json& j,
                                                       std::string_view path = "");
};

}  // namespace game
