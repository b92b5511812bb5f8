/*
 * Supplies DailyLinkCoin with 200 gold, a stored date and a page to open; the base class's Press
 * does the rest.
 */
#pragma once
// The social-page button's daily gold: 200 once per calendar day.

#include "_Small Function/PlayerData.h"
#include "_UI/DailyLinkCoin.h"
#include "_UI/Popup/PopupManager.h"

namespace game {

class FaceBookCoin : public DailyLinkCoin {
public:
    static constexpr int kGold = 200;
    void OnClickFaceBookButton() { Press(); }

protected:
    int Gold() const override { return kGold; }
    // Must read the same three fields that StoreDay writes, or a payment would not be seen by the
    // next day check.
    void StoredDay(const PlayerData& p, int& y, int& m, int& d) const override {
        y = p.FaceBookYear();
        m = p.FaceBookMonth();
        d = p.FaceBookDay();
    }
    void StoreDay(PlayerData& p, int y, int m, int d) const override {
        p.SetFaceBookYear(y);
        p.SetFaceBookMonth(m);
        p.SetFaceBookDay(d);
    }
    void OpenPage() const override {
        if (PopupManager* pm = PopupManager::GetInstance()) pm->FaceBookLike();
    }
};

}  // namespace game
