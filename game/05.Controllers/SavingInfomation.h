#pragma once
// Constants of the saving box. Only the capacity so far; the box itself comes with the lobby.

namespace game {

class SavingInfomation {
public:
    static constexpr int isTotalSavingCoin = 9000;
};

}  // namespace game
