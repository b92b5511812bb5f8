#include "_UI/Popup/NotRewardedAdsPopup.h"

#include <gtest/gtest.h>

#include "_GamePlay/_Manager/BlockManager.h"
#include "_UI/Popup/RoulettePopup.h"
#include "_UI/RewardAdsButton.h"
#include "engine/Animator.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

#include "game/_UI/Popup/DailyRewardsFixture.h"

class NotRewardedAdsPopupTest : public DailyRewardsTest {
protected:
    // A reward button whose animator shows it waiting for its advertisement.
    game::RewardAdsButton* WaitingButton() {
        engine::Canvas* canvas = engine::ui::UiFactory::MakeCanvas("Lobby");
        auto* b = engine::ui::UiFactory::MakeButton(canvas->gameObject(), "Ads", "", {200, 200});
        auto* r = b->gameObject()->AddComponent<game::RewardAdsButton>();
        r->animator = b->gameObject()->AddComponent<engine::Animator>();
        r->animator->SetBool("AdsLoading", true);
        return r;
    }
};

TEST_F(NotRewardedAdsPopupTest, LocksSwapsRefusesTheBackKeyUntilTheFailureAndAlwaysUnlocks) {
    auto* blocks = engine::GameObject::Create("Blocks")->AddComponent<game::BlockManager>();
    blocks->IsSwapAble = true;
    game::RewardAdsButton* button = WaitingButton();
    manager->CallRewardLoadingPop(button);
    rt().Step();
    EXPECT_FALSE(blocks->SwapsAllowed());
    manager->OnBackKey();
    rt().Step();
    ASSERT_EQ(Count<game::NotRewardedAdsPopup>(), 1) << "refused before the failure is told";

    auto* p = dynamic_cast<game::NotRewardedAdsPopup*>(manager->TopPopup());
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->requestAdsButton.get(), button);
    p->LoadFail();
    EXPECT_EQ(p->localize_0->term(), "NoReward_0");
    EXPECT_TRUE(p->CloseButton->activeSelf());
    manager->OnBackKey();
    rt().Step();
    EXPECT_EQ(Count<game::NotRewardedAdsPopup>(), 0);
    EXPECT_TRUE(blocks->SwapsAllowed());
    EXPECT_FALSE(button->animator->GetBool("AdsLoading")) << "the button is told the popup closed";

    // A popup removed any other way, or opened for nobody, still unlocks.
    manager->CallRewardLoadingPop(static_cast<game::RewardAdsButton*>(nullptr));
    rt().Step();
    engine::GameObject::Destroy(manager->TopPopup()->gameObject());
    rt().Step();
    EXPECT_TRUE(blocks->SwapsAllowed());
}

TEST_F(NotRewardedAdsPopupTest, GivingUpStopsTheRequestersWait) {
    // The button's wait.
    game::RewardAdsButton* button = WaitingButton();
    manager->CallRewardLoadingPop(button);
    rt().Step();
    ASSERT_TRUE(Press("Popup_NotRewardedAds/Panel/Cancel"));
    EXPECT_FALSE(button->animator->GetBool("AdsLoading"));
    Seconds(1);
    EXPECT_EQ(Count<game::NotRewardedAdsPopup>(), 0);

    // The roulette's: its turning wheel stops where it is (the prize was stored at the spin) and
    // the wheel can be closed.
    game::RoulettePopup* wheel = game::RoulettePopup::OnClickRoulette(manager, false)->GetComponent<game::RoulettePopup>();
    rt().Step();
    ASSERT_TRUE(Press("Popup_Roulette/Panel/SpinButton"));
    ASSERT_TRUE(wheel->isSpining);
    manager->CallRewardLoadingPop(wheel);
    rt().Step();
    ASSERT_TRUE(Press("Popup_NotRewardedAds/Panel/Cancel"));
    Seconds(6);
    EXPECT_FALSE(wheel->isSpining);
    EXPECT_FALSE(engine::ui::UiInspect::IsShown("Popup_Roulette/Panel/GetItemButton"));
    ASSERT_TRUE(Press("Popup_Roulette/Panel/X_Button"));
    Seconds(1);
    EXPECT_EQ(Count<game::RoulettePopup>(), 0) << "the wheel closes";
}
