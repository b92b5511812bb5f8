#include "_UI/Popup/BuyItemPopup.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include "game/_UI/Popup/InStageFixture.h"
#include "engine/Templates.h"
#include "_Module/ADManager.h"
#include "engine/AdMediation.h"
#include "engine/Analytics.h"

using engine::ui::UiInspect;

class BuyItemPopupTest : public InStageTest {
protected:
    // The table holds slots 0 to 3 only, so the late slots 4 and 6 used further down must not be
    // passed here.
    int Stock(int slot) const {
        const int s[] = {player->ItemHammer(), player->ItemCross(), player->ItemBomb(), player->ItemColor()};
        return s[slot];
    }
    // Looks at the popup on top after one frame. Null means that nothing is open or that the top
    // popup is of another kind.
    game::BuyItemPopup* Open(int slot) {
        door->OnClickBuyItem(slot);
        rt().Step();
        return manager->TopPopup() ? manager->TopPopup()->gameObject()->GetComponent<game::BuyItemPopup>() : nullptr;
    }
};

TEST_F(BuyItemPopupTest, ExactPriceBuysAPackOfFourAndOneShortOpensTheShop) {
    // A stand-in shop, so its opening can be seen.
    engine::Templates::Register("Popup_Shop_Play", [](engine::GameObject&) {});
    for (int slot = 0; slot < 4; ++slot) {
        SCOPED_TRACE(slot);
        const int price = game::BuyItemPopup::kDefaultPrices[static_cast<std::size_t>(slot)];
        const int before = Stock(slot);

        // One short is tried first because the offer stays open after the refusal, so the same
        // popup then takes the purchase.
        player->SetGold(price - 1);
        game::BuyItemPopup* p = Open(slot);
        ASSERT_NE(p, nullptr);
        ASSERT_TRUE(Press("Popup_ItemBuy/Panel/Buy"));
        EXPECT_EQ(player->Gold(), price - 1) << "nothing charged";
        EXPECT_EQ(Stock(slot), before);
        EXPECT_NE(UiInspect::Find("Popup_Shop_Play"), nullptr);
        EXPECT_NE(UiInspect::Find("Popup_ItemBuy"), nullptr) << "the offer stays";

        player->SetGold(price);
        ASSERT_TRUE(Press("Popup_ItemBuy/Panel/Buy"));
        ASSERT_TRUE(UiInspect::Press("Popup_ItemBuy/Panel/Buy"));  // a second press as it closes
        rt().Step();
        // The price was matched exactly, so no gold is left, and a stock of before + 4 rather than
        // before + 8 shows that the second press sold nothing.
        EXPECT_EQ(player->Gold(), 0);
        EXPECT_EQ(Stock(slot), before + 4);
        EXPECT_EQ(gameUI->itemCounts[static_cast<std::size_t>(slot)], std::to_string(before + 4));
        manager->CloseAllPopups();
        // Lets the closing finish, so that the next slot's Open finds its own popup on top.
        Seconds(0.5f);
    }
    engine::Templates::Unregister("Popup_Shop_Play");
}

TEST_F(BuyItemPopupTest, EachSlotShowsItsOwnPictureAndTextsAndLateSlotsReadAsEarlierOnes) {
    const struct {
        int slot;
        // Index of the one picture and shadow expected to be on. It differs from the slot for the
        // late ones: 4 shows 1 and 6 shows 3.
        int shown;
        const char* name;
    } cases[] = {{0, 0, "Hammer"}, {1, 1, "Cross Bomb"}, {2, 2, "Circular bomb"}, {3, 3, "Rainbow Bomb"},
                 {4, 1, "Cross Bomb"}, {6, 3, "Rainbow Bomb"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        game::BuyItemPopup* p = Open(c.slot);
        ASSERT_NE(p, nullptr);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(p->_itemList[static_cast<std::size_t>(i)]->activeSelf(), i == c.shown);
            EXPECT_EQ(p->_itemShadow[static_cast<std::size_t>(i)]->activeSelf(), i == c.shown);
        }
        EXPECT_EQ(p->_itemName->term(), c.name);
        // Destruction completes with the frame, so the popup is switched off at once and stepped
        // away before the next slot opens.
        p->gameObject()->SetActive(false);
        engine::GameObject::Destroy(p->gameObject());
        rt().Step();
    }
}

// The way to the coin shop, and gold for a watched advertisement: paid once per opening, the
// button hidden once it paid and shown again by the next opening.
TEST_F(BuyItemPopupTest, TheCoinShopButtonAndTheAdvertisementForGold) {
    engine::Templates::Register("Popup_Shop_Coin", [](engine::GameObject&) {});
    engine::Analytics::Reset();
    ASSERT_NE(Open(2), nullptr);
    ASSERT_TRUE(Press("Popup_ItemBuy/Panel/CoinShop"));
    EXPECT_NE(UiInspect::Find("Popup_Shop_Coin"), nullptr);
    int shopEvents = 0;
    // An event with either name adds one, so a single press is expected to log two in all. The
    // reset at the start keeps earlier events out of the count.
    for (const auto& e : engine::Analytics::Events()) shopEvents += e.name == "Play_item_shop" || e.name == "WorldMap_coinshop_Top";
    EXPECT_EQ(shopEvents, 2);
    manager->CloseAllPopups();
    Seconds(0.5f);
    engine::Templates::Unregister("Popup_Shop_Coin");

    engine::AdMediation::Reset();
    auto* ads = engine::GameObject::Create("Ads")->AddComponent<game::ADManager>();
    // These frames let the manager start and load its first advertisements before an offer looks
    // for one.
    rt().RunFrames(4);
    player->SetGold(0);
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        ASSERT_NE(Open(0), nullptr);
        ASSERT_TRUE(UiInspect::IsShown("Popup_ItemBuy/Panel/RewardAds"));
        ASSERT_TRUE(Press("Popup_ItemBuy/Panel/RewardAds"));
        Seconds(0.3f);
        // Each view pays 100, so the total is 100 after the first opening and 200 after the
        // second.
        EXPECT_EQ(player->Gold(), 100 * (opening + 1));
        EXPECT_FALSE(UiInspect::IsShown("Popup_ItemBuy/Panel/RewardAds")) << "paid once, then hidden";
        EXPECT_NE(UiInspect::Find("Popup_ItemBuy"), nullptr) << "the offer stays";
        manager->CloseAllPopups();
        Seconds(2);
    }
    engine::GameObject::Destroy(ads->gameObject());
    rt().Step();
    engine::AdMediation::Reset();
    engine::Analytics::Reset();
}
