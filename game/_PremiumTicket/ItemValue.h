#pragma once
// One row of the season pass's reward table: the first reward (`Item`, `Count`) and, when
// `Item_1` is named, a second one (`Item_1`, `Count_1`). `itemCount` is the number of reward
// entries: absent from the asset (1) and raised by one for a second reward when the table loads.

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "_Module/RecordResult.h"

namespace game {

struct ItemValue {
    int Level = 0;  // copied, never used for a lookup: the row's place in its track decides
    std::string Item;
    std::string Item_1;  // empty: a single reward
    int Count = 0;
    int Count_1 = 0;
    int itemCount = 1;
    bool hasItem_1 = false;  // the asset named a second reward (null counts as absent)

    static RecordResult<ItemValue> FromJson(const nlohmann::json& j, std::string_view path);
};

}  // namespace game
