/*
 * Buys single boosters for gold in the coin tab of the lobby shop and checks the gold, the stock
 * and the toast that reports the outcome. A purchase takes the full price and gives one booster,
 * while a refusal takes nothing. The first test goes through the shop row by row, the second calls
 * a bare row with bad booster numbers, and the third closes the shop between a press and its
 * handling.
 */
#include "_UI/Popup/CoinItemSetting.h"

#include <gtest/gtest.h>

#include <optional>

#include "_UI/Popup/BotShopPopup.h"
#include "_UI/Popup/GetItemPopup.h"
#include "engine/Runtime.h"

#include "game/_UI/Popup/LobbyFixture.h"

using engine::ui::UiInspect;

class CoinItemSettingTest : public LobbyTest {
protected:
    // Booster numbers start at 1, hence the minus one below. A number outside 1 to 4 would read
    // past the table.
    int Stock(int number) const {
        const int s[] = {player->ItemHammer(), player->ItemCross(), player->ItemBomb(), player->ItemColor()};
        return s[number - 1];
    }
    // The toast shown now: true success, false fail; none: nullopt.
    std::optional<bool> Toast() const {
        auto* t = engine::Runtime::Get().FindObjectOfType<game::GetItemPopup>();
        if (!t) return std::nullopt;
        // One popup type serves both outcomes, so a toast whose success part is off counts as the
        // failure toast.
        return t->suceess->activeSelf();
    }
};

TEST_F(CoinItemSettingTest, EachRowSellsOneBoosterAtItsPriceExactGoldAllowedOneShortRefused) {
    player->SetIsSeeLimitedPackage_Shop(engine::WallClock::Now());  // the day's offer is behind us
    ASSERT_NE(OpenListed<game::BotShopPopup>("Popup_Shop_Main"), nullptr);
    ASSERT_TRUE(Press("CoinTab"));
    const struct {
        int number;
        int price;
    } rows[] = {{1, 300}, {2, 400}, {3, 500}, {4, 700}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.number);
        const std::string buy = "Booster" + std::to_string(r.number) + "/Buy";
        EXPECT_EQ(UiInspect::TextOf(buy + "/Label"), std::to_string(r.price));
        const int before = Stock(r.number);

        player->SetGold(r.price - 1);
        ASSERT_TRUE(Press(buy));
        EXPECT_EQ(player->Gold(), r.price - 1) << "nothing charged";
        EXPECT_EQ(Stock(r.number), before);
        EXPECT_EQ(Toast(), std::optional<bool>(false));
        // The failure toast has to be gone before the purchase, or the next check could read the
        // old one.
        Seconds(1.1f);
        EXPECT_EQ(Toast(), std::nullopt) << "the toast goes after 1 s";

        player->SetGold(r.price);
        ASSERT_TRUE(Press(buy));
        EXPECT_EQ(player->Gold(), 0);
        EXPECT_EQ(Stock(r.number), before + 1);
        EXPECT_EQ(Toast(), std::optional<bool>(true));
        Seconds(1.1f);
    }
}

TEST_F(CoinItemSettingTest, ARowWithoutAValidBoosterNumberDoesNothing) {
    // A row on its own, without the shop around it. 1000 gold covers its price, so the booster
    // number is the reason to refuse.
    auto* row = engine::GameObject::Create("Row")->AddComponent<game::CoinItemSetting>();
    row->price = 300;
    player->SetGold(1000);
    // 0 and 5 are the nearest numbers outside the valid 1 to 4, and -1 stands for those below
    // zero.
    for (int number : {0, 5, -1}) {
        row->itemNumber = number;
        EXPECT_FALSE(row->OnClickBuyButton());
    }
    rt().Step();
    EXPECT_EQ(player->Gold(), 1000);
    EXPECT_EQ(Toast(), std::nullopt);
}

TEST_F(CoinItemSettingTest, APressWhileTheShopClosesBuysNothing) {
    player->SetIsSeeLimitedPackage_Shop(engine::WallClock::Now());  // the day's offer is behind us
    ASSERT_NE(OpenListed<game::BotShopPopup>("Popup_Shop_Main"), nullptr);
    ASSERT_TRUE(Press("CoinTab"));
    player->SetGold(1000);
    // This press is handled in the next step. The shop is closing by then, so the row must refuse
    // it even though 1000 gold covers the 300.
    ASSERT_TRUE(UiInspect::Press("Booster1/Buy"));
    manager->CloseAllPopups();  // the close lands between the press and its frame
    rt().Step();
    EXPECT_EQ(player->Gold(), 1000);
    EXPECT_EQ(player->ItemHammer(), 0);
}
