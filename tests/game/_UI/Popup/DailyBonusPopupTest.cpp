/*
 * Takes the daily gift by the plain button, by the double button and by the back key, and checks
 * that one opening pays once. The plain gift is 200 and the double one 400, and the back key
 * counts as the plain one. Each case starts without gold and with a new popup.
 */
#include "_UI/Popup/DailyBonusPopup.h"

#include <gtest/gtest.h>

#include "game/_UI/Popup/DailyRewardsFixture.h"

using engine::ui::UiInspect;
using game::DailyBonusPopup;

class DailyBonusPopupTest : public DailyRewardsTest {};

TEST_F(DailyBonusPopupTest, DailyGiftPaysOncePerOpeningAndTheBackKeyTakesThePlainGift) {
    struct Case {
        const char* what;
        std::function<void(DailyBonusPopup*)> take;
        int gold;
    };
    const Case cases[] = {
        {"plain", [this](DailyBonusPopup*) { Press("Popup_DailyBonus/Panel/GetButton"); }, 200},
        {"double", [this](DailyBonusPopup*) { Press("Popup_DailyBonus/Panel/TwiceButton"); }, 400},
        {"back key", [this](DailyBonusPopup*) { manager->OnBackKey(); }, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        player->SetGold(0);
        engine::GameObject* g = DailyBonusPopup::OnClickDailyBonus(manager);
        rt().Step();
        ASSERT_NE(g, nullptr);
        DailyBonusPopup* pop = g->GetComponent<DailyBonusPopup>();
        Seconds(0.6f);  // past the back key's start-up delay
        c.take(pop);
        EXPECT_EQ(player->Gold(), c.gold);
        // The popup is still alive while it closes, so both handlers can be called again. Without
        // a shared record of the payment they would add 200 and 400 more.
        pop->OnClickDailyBonus();
        pop->GetCoinTwice();
        EXPECT_EQ(player->Gold(), c.gold) << "once per opening, across both buttons";
        Seconds(2);
        EXPECT_EQ(Find<DailyBonusPopup>(), nullptr);
    }
}
