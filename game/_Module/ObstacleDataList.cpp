/*
 * Wraps the block rows in an object with the single key "obstacleDatas" and reads them back. Load
 * takes text and FromJson takes parsed JSON; each row is written by ObstacleData.
 */
#include "_Module/ObstacleDataList.h"

#include "_Module/JsonField.h"

namespace game {

nlohmann::ordered_json ObstacleDataList::ToJson() const {
    // Made an array explicitly: a default JSON value is null, so an empty table would otherwise be
    // written as null instead of [].
    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    for (const auto& d : obstacleDatas) items.push_back(d.ToJson());
    nlohmann::ordered_json j;
    j["obstacleDatas"] = std::move(items);
    return j;
}

// dump() without arguments gives compact text on one line, and throws if a string is not valid
// UTF-8.
std::string ObstacleDataList::ToJsonText() const {
    return ToJson().dump();
}

RecordResult<ObstacleDataList> ObstacleDataList::FromJson(const nlohmann::json& j) {
    std::string e;
    if (!JsonField::ExpectObject(j, "", e)) return RecordResult<ObstacleDataList>::Fail(e);
    ObstacleDataList r;
    if (!JsonField::ReadRecords(j, "", "obstacleDatas", r.obstacleDatas, e))
        return RecordResult<ObstacleDataList>::Fail(e);
    return RecordResult<ObstacleDataList>::Ok(std::move(r));
}

RecordResult<ObstacleDataList> ObstacleDataList::Load(std::string_view text,
                                                      std::string_view fileName) {
    return JsonField::LoadRecord<ObstacleDataList>(text, fileName, "Block data table");
}

}  // namespace game
