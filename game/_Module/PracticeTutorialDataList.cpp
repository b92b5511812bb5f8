/*
 * Stores a tutorial's steps as an array under "pracTutoDatas" and reads them back in a
 * RecordResult. The steps have no number of their own, so their place in the array is their order
 * and must survive both directions.
 */
#include "_Module/PracticeTutorialDataList.h"

#include "_Module/JsonField.h"

namespace game {

nlohmann::ordered_json PracticeTutorialDataList::ToJson() const {
    // An explicit array keeps a tutorial without steps as [] rather than null.
    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    for (const auto& d : pracTutoDatas) items.push_back(d.ToJson());
    nlohmann::ordered_json j;
    j["pracTutoDatas"] = std::move(items);
    return j;
}

std::string PracticeTutorialDataList::ToJsonText() const {
    return ToJson().dump();
}

RecordResult<PracticeTutorialDataList> PracticeTutorialDataList::FromJson(const nlohmann::json& j) {
    std::string e;
    if (!JsonField::ExpectObject(j, "", e)) return RecordResult<PracticeTutorialDataList>::Fail(e);
    PracticeTutorialDataList r;
    // The empty path marks the root of the document. A refusal drops the whole list, so a tutorial
    // never runs with some steps missing.
    if (!JsonField::ReadRecords(j, "", "pracTutoDatas", r.pracTutoDatas, e))
        return RecordResult<PracticeTutorialDataList>::Fail(e);
    return RecordResult<PracticeTutorialDataList>::Ok(std::move(r));
}

RecordResult<PracticeTutorialDataList> PracticeTutorialDataList::Load(std::string_view text,
                                                                      std::string_view fileName) {
    return JsonField::LoadRecord<PracticeTutorialDataList>(text, fileName, "Tutorial steps");
}

}  // namespace game
