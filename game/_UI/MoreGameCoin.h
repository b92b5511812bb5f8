/*
 * Gives DailyLinkCoin its amount of 150 gold, its own date fields and its page, leaving the press
 * logic to the base class.
 */
#pragma once
// The other-games button's daily gold: 150 once per calendar day.

#include "_Small Function/PlayerData.h"
#include "_UI/DailyLinkCoin.h"
#include "_UI/Popup/PopupManager.h"

namespace game {

class MoreGameCoin : public DailyLinkCoin {
public:
    static constexpr int kGold = 150;
    void OnClickMoreGameButton() { Press(); }

protected:
    int Gold() const override { return kGold; }
    void StoredDay(const PlayerData& p, int& y, int& m, int& d) const override {
        y = p.MoreGameYear();
        m = p.MoreGameMonth();
        d = p.MoreGameDay();
    }
    // Writes the whole date, since the day check takes year, month and day together from these
    // fields.
    void StoreDay(PlayerData& p, int y, int m, int d) const override {
        p.SetMoreGameYear(y);
        p.SetMoreGameMonth(m);
        p.SetMoreGameDay(d);
    }
    void OpenPage() const override {
        if (PopupManager* pm = PopupManager::GetInstance()) pm->OnClickMoreGame();
    }
};

}  // namespace game
