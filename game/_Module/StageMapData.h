#pragma once
// The stage record: one per stage, per bonus stage, and the base record. Several small numbers
// are packed into decimal integers (see StageMapCodec). Field names are the JSON keys.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "_Module/RecordResult.h"

namespace game {

class StageMapData {
  public:
    std::int32_t stageNum = 0;
    std::int32_t moveCount = 0;
    std::int32_t mapSize = 0;                  // sections across * 10 + sections down
    std::vector<std::int32_t> basicBlocks;     // weight * 10000 + EID * 10 + EColor
    std::vector<std::int32_t> multimapOrder;   // sx * 10 + sy, in play order
    std::vector<std::int32_t> tiles;           // drop direction * 10 + ETileKind, row-major
    std::vector<std::int32_t> missions;        // count * 10000 + EID * 10 + EColor, or -1
    std::vector<std::int32_t> object_XY;       // x * 100 + y
    std::vector<std::int32_t> object_EtcID;    // EID + etc * 1000
    std::vector<std::int32_t> object_ColorHp;  // hp + EColor * 100

    bool operator==(const StageMapData&) const = default;

    nlohmann::ordered_json ToJson() const;
    std::string ToJsonText() const;

    // Shape only: every present field must have its JSON type; values are not checked.
    static RecordResult<StageMapData> FromJson(const nlohmann::json& j);

    // Outside text (an asset or an editor file): parsed, shape-checked and validated. A refused
    // record is logged as a warning naming the file and the field.
    static RecordResult<StageMapData> Load(std::string_view text, std::string_view fileName);

    // The first entry of the record text's "missions" array without parsing the rest (-1 for an
    // empty array); nothing when the text does not plainly hold one. The world map's stage list
    // needs only this of every stage at boot.
    static std::optional<std::int32_t> PeekFirstMission(std::string_view text);
};

}  // namespace game
