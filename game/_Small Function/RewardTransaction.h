#pragma once
// One reward, paid as one step of the player data. The check of what is due, the mark that it
// has been taken (a date, a flag, the next calendar day) and the payment are committed
// together, all or nothing: a second press or a second popup finds the mark and pays nothing,
// and a process killed in the middle leaves neither a mark without its payment nor a payment
// without its mark.

#include <functional>
#include <vector>

#include "_UI/Popup/RewardItem.h"

namespace game {

class PlayerData;

class RewardTransaction {
public:
    // Without player data nothing happens (false). Otherwise, in one commit: `claim` checks
    // the stored mark and writes it (answering false when nothing is due, having written
    // nothing); then every item is added to the wallet. True when paid.
    static bool Pay(const std::function<bool(PlayerData&)>& claim, const std::vector<RewardItem>& items);
    static bool PayGold(const std::function<bool(PlayerData&)>& claim, int gold);
    // One item into the wallet: gold for NONE, else that booster. An unknown kind adds nothing
    // (false).
    static bool Add(PlayerData& player, const RewardItem& item);
    // The gold in `items`, summed.
    static int GoldOf(const std::vector<RewardItem>& items);
    // What the player sees of a gold payment: the coin reward animation when the scene has it,
    // and every registered gold counter counting to the stored gold.
    static void ShowCoins(int gold);
};

}  // namespace game
