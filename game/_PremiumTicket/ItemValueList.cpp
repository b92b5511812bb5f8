/*
 * Reads the season pass's two reward tracks from one JSON document. Both must read without error,
 * otherwise the caller gets an error and no partial table. Load passes raw text to the shared
 * JsonField loader.
 */
#include "_PremiumTicket/ItemValueList.h"

#include "_Module/JsonField.h"

namespace game {

RecordResult<ItemValueList> ItemValueList::FromJson(const nlohmann::json& j) {
    std::string e;
    if (!JsonField::ExpectObject(j, "", e)) return RecordResult<ItemValueList>::Fail(e);
    ItemValueList r;
    if (!JsonField::ReadRecords(j, "", "ItemData", r.ItemData, e) ||
        !JsonField::ReadRecords(j, "", "ItemPrimiumData", r.ItemPrimiumData, e))
        return RecordResult<ItemValueList>::Fail(e);
    return RecordResult<ItemValueList>::Ok(std::move(r));
}

RecordResult<ItemValueList> ItemValueList::Load(std::string_view text, std::string_view fileName) {
    return JsonField::LoadRecord<ItemValueList>(text, fileName, "Season pass reward table");
}

}  // namespace game
