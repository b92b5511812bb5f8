#include "_UI/Popup/NotRewardedAdsPopup.h"

#include <gtest/gtest.h>

#include "_GamePlay/_Manager/BlockManager.h"
#include "engine/ui/Text.h"

#include "game/_UI/Popup/LobbyFixture.h"

class NotRewardedAdsPopupTest : public LobbyTest {};

TEST_F(NotRewardedAdsPopupTest, LocksSwapsRefusesTheBackKeyUntilTheFailureAndAlwaysUnlocks) {
    auto* blocks = engine::GameObject::Create("Blocks")->AddComponent<game::BlockManager>();
    blocks->IsSwapAble = true;
    int cancelled = 0, closed = 0;
    manager->CallRewardLoadingPop([&] { ++cancelled; }, [&] { ++closed; });
    rt().Step();
    EXPECT_FALSE(blocks->SwapsAllowed());
    manager->OnBackKey();
    rt().Step();
    ASSERT_EQ(Count<game::NotRewardedAdsPopup>(), 1) << "refused before the failure is told";

    auto* p = dynamic_cast<game::NotRewardedAdsPopup*>(manager->TopPopup());
    ASSERT_NE(p, nullptr);
    p->LoadFail();
    EXPECT_EQ(p->localize_0->term(), "NoReward_0");
    EXPECT_TRUE(p->CloseButton->activeSelf());
    manager->OnBackKey();
    rt().Step();
    EXPECT_EQ(Count<game::NotRewardedAdsPopup>(), 0);
    EXPECT_TRUE(blocks->SwapsAllowed());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(cancelled, 0);

    // Giving up tells the requester, and a popup removed any other way still unlocks.
    manager->CallRewardLoadingPop([&] { ++cancelled; }, [&] { ++closed; });
    rt().Step();
    ASSERT_TRUE(Press("Popup_NotRewardedAds/Panel/Cancel"));
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(closed, 2);
    manager->CallRewardLoadingPop(nullptr, nullptr);
    rt().Step();
    engine::GameObject::Destroy(manager->TopPopup()->gameObject());
    rt().Step();
    EXPECT_TRUE(blocks->SwapsAllowed());
}
