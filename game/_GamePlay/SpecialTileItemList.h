#pragma once
// The spawn tables of the special cells (scene data); a special cell's SpecialTileValue is the
// index of its table.

#include <memory>
#include <optional>
#include <vector>

#include "_GamePlay/SpecialItemList.h"
#include "_Module/Singleton.h"

namespace game {

class SpecialTileItemList : public Singleton<SpecialTileItemList> {
public:
    std::vector<SpecialItemList> specialItemLists;

    // A new list holding the rows of table EtcValue (rows shared); none outside the tables.
    std::optional<std::vector<std::shared_ptr<SpecialItemStatus>>> GetSpecialItems(int EtcValue) const {
        if (EtcValue < 0 || EtcValue >= static_cast<int>(specialItemLists.size())) return std::nullopt;
        return specialItemLists[static_cast<size_t>(EtcValue)].specialItemStatuses;
    }
};

}  // namespace game
