/*
 * Runs the daily gold of a link button, with the amount, the stored date and the page supplied by
 * subclasses. Press uses the badge as a first gate, then checks the stored date again inside the
 * payment.
 */
#include "_UI/DailyLinkCoin.h"

#include "_Small Function/DailyClock.h"
#include "_Small Function/PlayerData.h"
#include "_Small Function/RewardTransaction.h"
#include "engine/GameObject.h"

namespace game {

void DailyLinkCoin::DailyCoinCheck() {
    const PlayerData* p = PlayerData::GetInstance();
    bool shown = false;
    if (p) {
        int y = 0, m = 0, d = 0;
        StoredDay(*p, y, m, d);
        shown = DailyClock::IsNewDay(y, m, d);
    }
    if (engine::GameObject* badge = CoinImage.get()) badge->SetActive(shown);
}

bool DailyLinkCoin::Press() {
    OpenPage();
    engine::GameObject* badge = CoinImage.get();
    if (!badge || !badge->activeSelf()) return false;
    // One reading of the clock serves both the check and the stored date, so midnight passing in
    // between cannot split them.
    const engine::DateTime now = DailyClock::Now();
    const int gold = Gold();
    const bool paid = RewardTransaction::PayGold(
        [this, now](PlayerData& p) {
            int y = 0, m = 0, d = 0;
            StoredDay(p, y, m, d);
            if (!DailyClock::IsNewDay(y, m, d, now)) return false;  // paid today already
            StoreDay(p, now.year, now.month, now.day);
            return true;
        },
        gold);
    // Refreshed before the coin delay, so the badge already reflects the stored date while the
    // coins wait.
    DailyCoinCheck();
    if (paid) StartCoroutine(Coins(gold));
    return paid;
}

engine::Routine DailyLinkCoin::Coins(int gold) {
    co_await engine::WaitForSeconds(kCoinDelay);
    RewardTransaction::ShowCoins(gold);
}

}  // namespace game
