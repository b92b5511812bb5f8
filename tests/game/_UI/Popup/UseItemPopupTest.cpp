/*
 * Covers the popup that accompanies an armed booster. A press on a booster button with stock arms
 * it in stage->SelectItem and opens the use popup; without stock it opens the buy popup and arms
 * nothing, unless test mode is on. The back key closes the use popup and disarms the booster. The
 * last test plays a rewarded advertisement from the popup in both outcomes.
 */
#include "_UI/Popup/UseItemPopup.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include "_UI/Popup/BuyItemPopup.h"
#include "_UI/Popup/NotRewardedAdsPopup.h"
#include "_UI/RewardAdsButton.h"
#include "_Module/ADManager.h"
#include "engine/AdMediation.h"
#include "engine/Templates.h"
#include "game/_UI/Popup/InStageFixture.h"

class UseItemPopupTest : public InStageTest {};

TEST_F(UseItemPopupTest, ArmingShowsTheUsePopupAndTheBackKeyDisarms) {
    player->SetItemCross(2);
    stage->ClickItemButton(2);
    rt().Step();
    ASSERT_EQ(stage->SelectItem, game::EUseItem::CROSS);
    auto* p = manager->TopPopup()->gameObject()->GetComponent<game::UseItemPopup>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->_itemName->term(), "Cross Bomb");
    EXPECT_TRUE(blocks->SwapsAllowed()) << "the board stays open for the booster's tap";
    manager->OnBackKey();
    rt().Step();
    EXPECT_EQ(stage->SelectItem, game::EUseItem::NONE);
    // Buttons count from 1 and outlines from 0, so the outline of button 2 is entry 1.
    EXPECT_FALSE(gameUI->itemOutlines[1]);
}

TEST_F(UseItemPopupTest, AnEmptyBoosterOpensTheBuyPopupUnlessInTestPlay) {
    player->SetItemHammer(0);
    stage->ClickItemButton(1);
    rt().Step();
    ASSERT_NE(manager->TopPopup(), nullptr);
    EXPECT_NE(manager->TopPopup()->gameObject()->GetComponent<game::BuyItemPopup>(), nullptr);
    EXPECT_EQ(stage->SelectItem, game::EUseItem::NONE);
    manager->CloseAllPopups();
    Seconds(0.5f);

    // The hammer stock is still 0, so the test flag alone makes the same press arm the booster.
    stage->IsTestMode = true;
    stage->ClickItemButton(1);
    rt().Step();
    EXPECT_EQ(stage->SelectItem, game::EUseItem::HAMMER);
    EXPECT_NE(manager->TopPopup()->gameObject()->GetComponent<game::UseItemPopup>(), nullptr);
}

// The use popup's advertisement button: a watched advertisement pays the board booster once and
// hides the button; one that is not delivered opens the failure over the popup. Either way the
// armed booster stays armed.
TEST_F(UseItemPopupTest, ItsAdvertisementButtonPaysOnceAndKeepsTheBoosterArmed) {
    game::NotRewardedAdsPopup::Register();  // the stage scene has it with the lobby's popups
    for (const bool delivered : {true, false}) {
        SCOPED_TRACE(delivered ? "delivered" : "not delivered");
        // Clears the load answer of the previous round. The new one is set before the ads manager
        // exists, so a load started by the manager already meets it.
        engine::AdMediation::Reset();
        if (!delivered)
            engine::AdMediation::SetLoadAnswer(engine::AdFormat::Rewarded, engine::AdMediation::LoadAnswer::StaysUnloaded);
        auto* ads = engine::GameObject::Create("Ads")->AddComponent<game::ADManager>();
        rt().RunFrames(4);
        // One bomb in stock, so that button 3 arms the booster and does not open the buy popup.
        player->SetItemBomb(1);
        stage->ClickItemButton(3);
        rt().Step();
        auto* p = manager->TopPopup()->gameObject()->GetComponent<game::UseItemPopup>();
        ASSERT_NE(p, nullptr);
        ASSERT_TRUE(engine::ui::UiInspect::Press("Popup_ItemUse/Panel/RewardAds"));
        Seconds(0.3f);
        // Delivered: paid, button hidden, no failure popup. Not delivered: unpaid, button still
        // there, failure popup on top.
        EXPECT_EQ(p->rewardAdsButton->paidThisShowing(), delivered);
        EXPECT_EQ(engine::ui::UiInspect::IsShown("Popup_ItemUse/Panel/RewardAds"), !delivered);
        EXPECT_EQ(dynamic_cast<game::NotRewardedAdsPopup*>(manager->TopPopup()) != nullptr, !delivered);
        EXPECT_EQ(stage->SelectItem, game::EUseItem::BOMB);
        manager->CloseAllPopups();
        Seconds(0.5f);
        // Each round has its own ads manager; this one must be gone before the next is created.
        engine::GameObject::Destroy(ads->gameObject());
        rt().Step();
    }
    // The mediation state and the template list are static and outlive the fixture, so both are
    // put back for later tests.
    engine::AdMediation::Reset();
    engine::Templates::Unregister(game::NotRewardedAdsPopup::kTemplate);
}
