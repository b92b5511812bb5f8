#pragma once
// One reward entry: a booster kind and an amount (NONE meaning gold).

#include "_Module/EUseItem.h"

namespace game {

struct RewardItem {
    EUseItem useItem = EUseItem::NONE;  // NONE: gold
    int intValue = 0;
};

}  // namespace game
