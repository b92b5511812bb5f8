/*
 * Reads one reward row from JSON, stopping at the first field that fails and returning its error.
 */
#include "_PremiumTicket/ItemValue.h"

#include "_Module/JsonField.h"

namespace game {

RecordResult<ItemValue> ItemValue::FromJson(const nlohmann::json& j, std::string_view path) {
    std::string e;
    if (!JsonField::ExpectObject(j, path, e)) return RecordResult<ItemValue>::Fail(e);
    ItemValue r;
    bool ok = JsonField::Read(j, path, "Level", r.Level, e) && JsonField::Read(j, path, "Item", r.Item, e) &&
              JsonField::Read(j, path, "Count", r.Count, e) && JsonField::Read(j, path, "Count_1", r.Count_1, e) &&
              JsonField::Read(j, path, "itemCount", r.itemCount, e);
    // The second reward is optional, and null is treated like a missing key. contains has to come
    // first, because operator[] on a const json must not be given a key that is absent.
    if (ok && j.contains("Item_1") && !j["Item_1"].is_null()) {
        ok = JsonField::Read(j, path, "Item_1", r.Item_1, e);
        r.hasItem_1 = ok;
    }
    if (!ok) return RecordResult<ItemValue>::Fail(e);
    return RecordResult<ItemValue>::Ok(std::move(r));
}

}  // namespace game
