#pragma once
// The season pass's reward table as the asset "PrimiumTicketData" holds it: the free track
// (`ItemData`) and the premium track (`ItemPrimiumData`), entry i being the reward of level i + 1.

#include <string_view>
#include <vector>

#include "_Module/RecordResult.h"
#include "_PremiumTicket/ItemValue.h"

namespace game {

struct ItemValueList {
    std::vector<ItemValue> ItemData;
    std::vector<ItemValue> ItemPrimiumData;

    static RecordResult<ItemValueList> FromJson(const nlohmann::json& j);
    // The asset's text; a refusal is logged with the field that broke it.
    static RecordResult<ItemValueList> Load(std::string_view text, std::string_view fileName);
};

}  // namespace game
