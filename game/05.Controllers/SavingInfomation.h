#pragma once
// Constants of the saving box: the coins it takes before it can be opened, the second picture
// band, and its capacity.

namespace game {

class SavingInfomation {
public:
    static constexpr int isLeastSavingCoin1 = 3000;  // the box can be opened
    static constexpr int isLeastSavingCoin2 = 5000;  // "almost full" band
    static constexpr int isTotalSavingCoin = 9000;   // capacity
};

}  // namespace game
