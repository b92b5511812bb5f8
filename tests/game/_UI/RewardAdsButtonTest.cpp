#include "_UI/RewardAdsButton.h"

#include <gtest/gtest.h>

#include "engine/AdMediation.h"
#include "engine/ui/UiFactory.h"
#include "game/_UI/Popup/DailyRewardsFixture.h"

using engine::ui::UiInspect;
using game::ERewardType;
using game::RewardAdsButton;

class RewardAdsButtonTest : public DailyRewardsTest {
protected:
    RewardAdsButton* Make(ERewardType type) {
        engine::Canvas* canvas = engine::ui::UiFactory::MakeCanvas("Lobby");
        auto* b = engine::ui::UiFactory::MakeButton(canvas->gameObject(), "Ads", "", {200, 200});
        auto* r = b->gameObject()->AddComponent<RewardAdsButton>();
        r->RewardType = type;
        rt().Step();
        return r;
    }
};

TEST_F(RewardAdsButtonTest, GoldKindsPayOncePerShowingAndHide) {
    StartAds();
    for (ERewardType type : {ERewardType::MAIN, ERewardType::RESULT, ERewardType::SHOP}) {
        SCOPED_TRACE(game::ToString(type));
        player->SetGold(0);
        RewardAdsButton* b = Make(type);
        b->ShowAds();
        Seconds(0.2f);
        EXPECT_EQ(player->Gold(), 100);
        EXPECT_FALSE(b->gameObject()->activeSelf()) << "hidden once paid";
        b->GetReward();  // the same advertisement reported again
        EXPECT_EQ(player->Gold(), 100);
        b->SetActiveMode(true);  // its owner shows it again
        b->GetReward();
        EXPECT_EQ(player->Gold(), 200) << "a new showing pays again";
    }
}

TEST_F(RewardAdsButtonTest, RouletteKindPaysNothingHere) {
    RewardAdsButton* b = Make(ERewardType::ROULETTE);
    b->GetReward();
    EXPECT_EQ(player->Gold(), 0);
    EXPECT_FALSE(b->gameObject()->activeSelf());
}

TEST_F(RewardAdsButtonTest, OfflineAtCreationItStaysHidden) {
    engine::DeviceInfo::SetInternetReachable(false);
    RewardAdsButton* b = Make(ERewardType::MAIN);
    EXPECT_FALSE(b->gameObject()->activeSelf());
    engine::DeviceInfo::SetInternetReachable(true);
    b->SetActiveMode(true);
    rt().Step();
    EXPECT_FALSE(b->gameObject()->activeSelf()) << "a button that started offline never comes back";
}

TEST_F(RewardAdsButtonTest, PlayKindShowsOnlyTheDrawnBoostersIcon) {
    engine::Canvas* canvas = engine::ui::UiFactory::MakeCanvas("Stage");
    auto* b = engine::ui::UiFactory::MakeButton(canvas->gameObject(), "PlayAds", "", {200, 200});
    auto* r = b->gameObject()->AddComponent<RewardAdsButton>();
    r->RewardType = ERewardType::PLAY;
    for (int i = 0; i < 4; ++i)
        r->rewardItemObj.emplace_back(engine::ui::UiFactory::Node(b->gameObject(), "Icon" + std::to_string(i))->gameObject());
    for (int round = 0; round < 6; ++round) {
        r->ItemChange();
        for (int i = 0; i < 4; ++i) EXPECT_EQ(r->rewardItemObj[i]->activeSelf(), i == r->ranNum);
    }
}

TEST_F(RewardAdsButtonTest, TheShopsButtonsPayOnceAndShowAgainAtTheNextOpening) {
    StartAds();
    player->SetIsBuyLimitedPackage(true);  // no limited offer over the shop
    const struct {
        std::string popup;
        std::function<void()> open;
    } cases[] = {{"Popup_Shop_Coin", [this] { manager->OnClickShopCoinButton(); }},
                 {"Popup_Packages", [this] { manager->OnPackagePopup(); }}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.popup);
        player->SetGold(0);
        const std::string button = c.popup + "/Panel/RewardAds";
        c.open();
        rt().Step();
        ASSERT_TRUE(UiInspect::IsShown(button));
        ASSERT_TRUE(Press(button));
        Seconds(0.2f);
        EXPECT_EQ(player->Gold(), 100);
        EXPECT_FALSE(UiInspect::IsShown(button));
        manager->CloseAllPopups();
        Seconds(3);
        c.open();
        rt().Step();
        EXPECT_TRUE(UiInspect::IsShown(button));
        manager->CloseAllPopups();
        Seconds(3);
    }
}
