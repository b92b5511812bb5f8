/*
 * Works out how many coins newly earned stars add to the saving box and stores them in the
 * player's data, with Amounts capping the running total for StartAnim.
 */
#include "05.Controllers/SavingAnim.h"

#include <algorithm>

#include "05.Controllers/SavingInfomation.h"
#include "_Small Function/PlayerData.h"

namespace game {

int SavingAnim::CoinsForStar(int star) { return star >= 1 && star <= 3 ? 30 * star : 0; }

std::vector<int> SavingAnim::Amounts(int stored, int BeforeStar, int GetStar) {
    std::vector<int> out;
    stored = std::clamp(stored, 0, SavingInfomation::isTotalSavingCoin);
    // From 8950 with three new stars: 30, then 20 of the 60, then nothing, as the box is at 9000.
    for (int s = std::max(BeforeStar, 0) + 1; s <= std::min(GetStar, 3); ++s) {
        const int amount = std::min(CoinsForStar(s), SavingInfomation::isTotalSavingCoin - stored);
        if (amount < 1) continue;
        stored += amount;
        out.push_back(amount);
    }
    return out;
}

int SavingAnim::StartAnim(PlayerData& player, int BeforeStar, int GetStar) {
    int total = 0;
    for (int amount : Amounts(player.SavingCoin(), BeforeStar, GetStar)) {
        player.SetSavingCoin(player.SavingCoin() + amount);
        total += amount;
    }
    return total;
}

}  // namespace game
