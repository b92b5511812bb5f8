#pragma once
// One spawn table of special cells.

#include <memory>
#include <vector>

#include "_GamePlay/SpecialItemStatus.h"

namespace game {

struct SpecialItemList {
    std::vector<std::shared_ptr<SpecialItemStatus>> specialItemStatuses;
};

}  // namespace game
