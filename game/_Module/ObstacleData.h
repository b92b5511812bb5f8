#pragma once
// One row of the block data table: the flags of one kind of piece. id and depth are member
// names of EID and EDepth, letter for letter; the loader converts them.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "_Module/RecordResult.h"

namespace game {

class ObstacleData {
  public:
    std::string id;
    std::string depth;
    bool swap = false;          // a piece on the NORMAL layer can be swapped
    bool drop = false;          // a piece on the NORMAL layer falls
    bool colorPop = false;      // pops in a match; a colour bomb can take it
    bool bombPop = false;       // takes damage from blasts
    bool sidePop = false;       // takes damage from a match next to it
    bool sideColorPop = false;  // side damage only from its own colour
    bool sideBombPop = false;   // takes damage from a blast next to it
    bool isBreak = false;       // removed when its hit points reach 0
    bool AnotherDrop = false;   // every piece of a cell needs it for the block to fall
    bool AnotherPop = false;    // lets the cell pop while on it
    bool AnotherSwap = false;   // every piece of a cell needs it for the block to swap
    bool AntiBomb = false;      // the cell stops blasts

    bool operator==(const ObstacleData&) const = default;

    nlohmann::ordered_json ToJson() const;
    // A missing key keeps its default; a key of the wrong type is an error naming path.key.
    static RecordResult<ObstacleData> FromJson(const nlohmann::json& j, std::string_view path = "");
};

}  // namespace game
