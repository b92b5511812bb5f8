/*
 * Converts the whole tutorial assignment table to and from JSON. Writing builds an array from each
 * record's own ToJson, in list order, and reading returns either the full table or an error. Load
 * passes raw text to the shared JsonField loader with a label for this table.
 */
#include "_Module/TutoDataList.h"

#include "_Module/JsonField.h"

namespace game {

nlohmann::ordered_json TutoDataList::ToJson() const {
    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    for (const auto& d : tutoDatas) items.push_back(d.ToJson());
    nlohmann::ordered_json j;
    j["tutoDatas"] = std::move(items);
    return j;
}

std::string TutoDataList::ToJsonText() const {
    return ToJson().dump();
}

RecordResult<TutoDataList> TutoDataList::FromJson(const nlohmann::json& j) {
    std::string e;
    // The path is empty because the table is the root of its document.
    if (!JsonField::ExpectObject(j, "", e)) return RecordResult<TutoDataList>::Fail(e);
    TutoDataList r;
    if (!JsonField::ReadRecords(j, "", "tutoDatas", r.tutoDatas, e))
        return RecordResult<TutoDataList>::Fail(e);
    return RecordResult<TutoDataList>::Ok(std::move(r));
}

RecordResult<TutoDataList> TutoDataList::Load(std::string_view text, std::string_view fileName) {
    return JsonField::LoadRecord<TutoDataList>(text, fileName, "Tutorial assignment table");
}

}  // namespace game
