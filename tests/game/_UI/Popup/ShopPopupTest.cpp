/*
 * Opens the two shops of the lobby and checks their tabs, the daily limited offer, the answer to a
 * purchase and the gold counters they register with the manager. The first shop opened on a day
 * brings the limited offer with it, and the stored day and the owned flag decide whether it comes.
 * Tests that need a shop without the offer on top therefore store today's date beforehand, or open
 * a shop once, close everything and open it again.
 */
#include "_UI/Popup/ShopPopup.h"

#include <gtest/gtest.h>

#include "_UI/Popup/BotShopPopup.h"
#include "_UI/Popup/LimitedShopPopup.h"
#include "_UI/Popup/TextLogPopup.h"
#include "_UI/UserGold.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include "game/_UI/Popup/LobbyFixture.h"

using engine::ui::UiInspect;

class ShopPopupTest : public LobbyTest {
protected:
    // Compares each live row's own active flag with `shown`. Empty handles are skipped, so a list
    // without live rows gives true for either value.
    static bool AllShown(const std::vector<engine::Handle<engine::GameObject>>& rows, bool shown) {
        for (const auto& h : rows)
            if (h && h->activeSelf() != shown) return false;
        return true;
    }
    int LimitedOffers() const { return Count<game::LimitedShopPopup>(); }
};

TEST_F(ShopPopupTest, TabsSwapTheListsAndTheTabPictures) {
    player->SetIsSeeLimitedPackage_Shop(engine::WallClock::Now());  // the day's offer is behind us
    auto* shop = OpenListed<game::ShopPopup>("Popup_Shop_Coin");
    ASSERT_NE(shop, nullptr);
    // References, not copies: the comparisons after each press read the colour the tab has by
    // then. Entry 0 of listButtonSprites belongs to the selected tab and entry 1 to the other one.
    const auto& pack = shop->packageListButton->gameObject()->GetComponent<engine::ui::Image>()->color;
    const auto& coin = shop->coinListButton->gameObject()->GetComponent<engine::ui::Image>()->color;
    // Copies the first three handles, so the shop must list at least three packages or the range
    // would run past the end.
    std::vector<engine::Handle<engine::GameObject>> firstPackages(shop->packages.begin(), shop->packages.begin() + 3);
    EXPECT_TRUE(AllShown(firstPackages, true)) << "the package tab shows first";
    EXPECT_TRUE(AllShown(shop->viewMoreObject, false)) << "until view more";
    EXPECT_TRUE(AllShown(shop->coinRows, false));

    ASSERT_TRUE(Press("Popup_Shop_Coin/Panel/CoinTab"));
    EXPECT_TRUE(AllShown(shop->packages, false));
    EXPECT_TRUE(AllShown(shop->coinRows, true));
    EXPECT_EQ(pack, shop->listButtonSprites[1]);
    EXPECT_EQ(coin, shop->listButtonSprites[0]);

    ASSERT_TRUE(Press("Popup_Shop_Coin/Panel/PackageTab"));
    EXPECT_TRUE(AllShown(firstPackages, true));
    EXPECT_TRUE(AllShown(shop->coinRows, false));
    EXPECT_EQ(pack, shop->listButtonSprites[0]);
    EXPECT_EQ(coin, shop->listButtonSprites[1]);

    ASSERT_TRUE(Press("ViewMore"));
    EXPECT_TRUE(AllShown(shop->viewMoreObject, true));
    EXPECT_FALSE(shop->viewMoreButtonFrame->activeSelf());
    shop->ChangeShopList(7);  // no such list: nothing
    EXPECT_TRUE(AllShown(shop->viewMoreObject, true));
}

TEST_F(ShopPopupTest, TheLimitedOfferComesWithTheFirstShopOfTheDayOnlyAndNeverOnceOwned) {
    OpenListed<game::BotShopPopup>("Popup_Shop_Main");
    EXPECT_EQ(LimitedOffers(), 1);
    manager->CloseAllPopups();
    Seconds(1.0f);
    OpenListed<game::BotShopPopup>("Popup_Shop_Main");
    EXPECT_EQ(LimitedOffers(), 0) << "already offered by a shop today";
    manager->CloseAllPopups();
    Seconds(1.0f);

    // A new day, on which the offer would be due again, so the owned flag is what holds it back.
    // The stored day stays 10, written when the first shop of this test opened.
    engine::WallClock::SetFixed({2026, 3, 11, 9, 0, 0});
    player->SetIsBuyLimitedPackage(true);
    OpenListed<game::ShopPopup>("Popup_Shop_Coin");
    EXPECT_EQ(LimitedOffers(), 0) << "owned";
    EXPECT_EQ(player->IsSeeLimitedPackage_Shop().day, 10) << "the day is not marked when nothing is offered";
}

TEST_F(ShopPopupTest, OffersSayNoStoreIsConnectedAndGrantNothing) {
    player->SetGold(50);
    // This first opening uses up the day's offer. The second one then has nothing above it, and
    // the message is the top popup once Buy is pressed.
    OpenListed<game::ShopPopup>("Popup_Shop_Coin");
    manager->CloseAllPopups();  // the day's limited offer
    Seconds(1.0f);
    OpenListed<game::ShopPopup>("Popup_Shop_Coin");
    ASSERT_TRUE(Press("CoinTab"));
    ASSERT_TRUE(Press("Coin1/Buy"));
    ASSERT_EQ(Count<game::TextLogPopup>(), 1);
    auto* message = dynamic_cast<game::TextLogPopup*>(manager->TopPopup());
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->_localization->term(), "StoreNotConnected");
    EXPECT_EQ(player->Gold(), 50);
    EXPECT_FALSE(player->IsAdsFree());
}

TEST_F(ShopPopupTest, ACoinShopInsideTheShopLetsGoOfItsCounterWhenTheShopGoes) {
    // Opened twice so that the day's offer is out of the way and the back key below reaches the
    // shop itself. The first pointer belongs to a closed popup and is replaced.
    auto* shop = OpenListed<game::BotShopPopup>("Popup_Shop_Main");
    manager->CloseAllPopups();
    Seconds(1.0f);
    shop = OpenListed<game::BotShopPopup>("Popup_Shop_Main");
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(Press("Popup_Shop_Main/Panel/CoinShop"));
    rt().Step();
    auto* inner = shop->gameObject()->FindChild("Popup_Shop_Coin");
    ASSERT_NE(inner, nullptr);
    // Taken while the coin shop is alive and compared by address only; it is not used again once
    // the back key has closed the shop.
    game::UserGold* innerGold = inner->GetComponent<game::ShopPopup>()->Gold.get();
    auto registered = [&](game::UserGold* g) {
        for (const auto& h : manager->golds)
            if (h.get() == g) return true;
        return false;
    };
    EXPECT_TRUE(registered(innerGold));
    manager->OnBackKey();  // closes the shop, and the coin shop with it
    Seconds(1.0f);
    EXPECT_EQ(UiInspect::Find("Popup_Shop_Main"), nullptr);
    // A handle whose counter has died reads as null and fails here. The check for an empty list
    // after it also catches a counter that is still alive but should have left.
    for (const auto& h : manager->golds) EXPECT_TRUE(h.get()) << "no counter of a gone shop is kept";
    EXPECT_TRUE(manager->golds.empty());
}
