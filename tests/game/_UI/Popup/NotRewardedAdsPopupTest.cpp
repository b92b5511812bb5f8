/*
 * Follows the popup that covers the wait for a rewarded advertisement, from its opening to the
 * message back to whoever asked. A reward button or the roulette wheel is passed to the manager's
 * CallRewardLoadingPop; the popup keeps a handle to it, locks swaps on the board and refuses the
 * back key until LoadFail puts it in its failure state. Closing it, by key, button or destruction,
 * must release the swaps, and a requester that is still waiting must be told. The last test starts
 * from the requesters' own calls instead and compares the player's gold and bombs before and
 * after.
 */
#include "_UI/Popup/NotRewardedAdsPopup.h"

#include <functional>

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
        // The tests read this flag as the sign of waiting. It starts true, so finding it false
        // later proves that the popup reported back to the button.
        r->animator->SetBool("AdsLoading", true);
        return r;
    }
};

TEST_F(NotRewardedAdsPopupTest, LocksSwapsRefusesTheBackKeyUntilTheFailureAndAlwaysUnlocks) {
    auto* blocks = engine::GameObject::Create("Blocks")->AddComponent<game::BlockManager>();
    // Switched on beforehand, so that the refusal read below can come from the popup alone.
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
    // Called directly, in place of an advertisement service that reports a failure. It changes the
    // text and brings up the close button, and from here on the same back key that was refused
    // above closes the popup.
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
    // Destroying the object goes round the popup's own closing path, so the lock must also be
    // released when the popup is merely removed.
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
    // Read straight after the press, without stepping a frame: the button is told when the player
    // gives up, not when the popup has finished closing. The second that follows is for the popup
    // to disappear.
    EXPECT_FALSE(button->animator->GetBool("AdsLoading"));
    Seconds(1);
    EXPECT_EQ(Count<game::NotRewardedAdsPopup>(), 0);

    // The roulette's: its turning wheel stops where it is (the prize was stored at the spin) and
    // the wheel can be closed.
    game::RoulettePopup* wheel = game::RoulettePopup::OnClickRoulette(manager, false)->GetComponent<game::RoulettePopup>();
    rt().Step();
    ASSERT_TRUE(Press("Popup_Roulette/Panel/SpinButton"));
    ASSERT_TRUE(wheel->isSpining);
    // The same call with a wheel as the requester, made while the wheel is turning.
    manager->CallRewardLoadingPop(wheel);
    rt().Step();
    ASSERT_TRUE(Press("Popup_NotRewardedAds/Panel/Cancel"));
    // Leaves time for a spin that had kept running to finish. The hidden GetItemButton then shows
    // that the wheel was really stopped and did not run on to its prize.
    Seconds(6);
    EXPECT_FALSE(wheel->isSpining);
    EXPECT_FALSE(engine::ui::UiInspect::IsShown("Popup_Roulette/Panel/GetItemButton"));
    ASSERT_TRUE(Press("Popup_Roulette/Panel/X_Button"));
    Seconds(1);
    EXPECT_EQ(Count<game::RoulettePopup>(), 0) << "the wheel closes";
}

// Every place that asks for a rewarded advertisement: one that cannot be shown (none ready, its
// display failed, no advertisement service) opens the popup in its failure state over whatever
// is open, pays nothing, and the popup closes by its close button. A watched one opens nothing.
TEST_F(NotRewardedAdsPopupTest, AnAdvertisementThatIsNotDeliveredOpensTheFailureFromEveryRequester) {
    // Three ways to miss an advertisement: no manager at all, a manager whose load never
    // completes, and a loaded advertisement that fails when shown.
    enum class Failure { NoService, NoneReady, DisplayFails };
    struct Case {
        const char* name;
        Failure failure;
        std::function<void()> ask;
        // False by default, so the button rows leave it out; the roulette rows set it because the
        // popup must then hold a handle to the wheel.
        bool tellsTheRoulette = false;
    };
    const auto button = [this] {
        engine::Canvas* canvas = engine::ui::UiFactory::MakeCanvas("Lobby");
        auto* b = engine::ui::UiFactory::MakeButton(canvas->gameObject(), "Ads", "", {200, 200});
        auto* r = b->gameObject()->AddComponent<game::RewardAdsButton>();
        // The new button gets one frame to start before it is asked to show an advertisement.
        rt().Step();
        r->ShowAds();
    };
    const auto roulette = [this] {
        // Sets the daily-roulette flag before the wheel is opened and asked for one more turn.
        game::PlayerData::GetInstance()->SetIsDailyRoulette(true);
        auto* wheel = game::RoulettePopup::OnClickRoulette(manager, true)->GetComponent<game::RoulettePopup>();
        rt().Step();
        wheel->OnClickAdsOneMore();
    };
    const Case cases[] = {
        {"button, no service", Failure::NoService, button},
        {"button, none ready", Failure::NoneReady, button},
        {"button, display fails", Failure::DisplayFails, button},
        {"roulette, none ready", Failure::NoneReady, roulette, true},
        {"roulette, display fails", Failure::DisplayFails, roulette, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::AdMediation::Reset();
        // Set before StartAds, so that the very first load already gets this answer. FailNextShow
        // comes after it, because there the load has to succeed and the showing has to fail.
        if (c.failure == Failure::NoneReady)
            engine::AdMediation::SetLoadAnswer(engine::AdFormat::Rewarded, engine::AdMediation::LoadAnswer::StaysUnloaded);
        game::ADManager* ads = c.failure == Failure::NoService ? nullptr : StartAds();
        if (c.failure == Failure::DisplayFails) engine::AdMediation::FailNextShow(engine::AdFormat::Rewarded, "no fill");
        // Taken just before the request, so the comparison below covers nothing but this case.
        const int gold = player->Gold();
        const int bombs = player->ItemBomb();
        c.ask();
        Seconds(0.3f);
        auto* p = Find<game::NotRewardedAdsPopup>();
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(p->isLoaded);
        EXPECT_EQ(p->localize_0->term(), "NoReward_0");
        EXPECT_EQ(p->localize_1->term(), "NoReward_1");
        EXPECT_TRUE(p->CloseButton->activeInHierarchy()) << "its first frame keeps the close button";
        EXPECT_EQ(p->requestRouletteButton.get() != nullptr, c.tellsTheRoulette);
        EXPECT_EQ(manager->TopPopup(), p) << "over the requester";
        EXPECT_EQ(player->Gold(), gold);
        EXPECT_EQ(player->ItemBomb(), bombs);
        ASSERT_TRUE(Press("Popup_NotRewardedAds/Panel/CloseButton"));
        Seconds(1);
        EXPECT_EQ(Count<game::NotRewardedAdsPopup>(), 0);
        // Closes what lies under the failure popup, such as the wheel of the roulette cases,
        // before the next case opens its own.
        manager->CloseAllPopups();
        Seconds(1);
        // The manager is destroyed with its case, so that the next StartAds does not add a second
        // one beside it.
        if (ads) engine::GameObject::Destroy(ads->gameObject());
        rt().Step();
    }

    // Delivered: it pays and nothing opens.
    engine::AdMediation::Reset();
    StartAds();
    button();
    Seconds(0.2f);
    EXPECT_EQ(Count<game::NotRewardedAdsPopup>(), 0);
    // An absolute balance, not a difference, so it also depends on the gold the fixture's player
    // starts with and on the failures above having paid nothing.
    EXPECT_EQ(player->Gold(), 100);
}
