/*
 * Runs the limited offer with a second popup waiting behind it and checks when the queue hands
 * over, both when the offer is closed directly and when the package becomes owned while it is up.
 * Both queue tests start from the same two-popup setup and then step frames to sample the close
 * midway. The sale countdown is checked apart from them, as a plain function of a time and an end
 * hour.
 */
#include "_UI/Popup/LimitedShopPopup.h"

#include <gtest/gtest.h>

#include "_UI/Popup/PopupCompletion.h"
#include "_UI/Popup/ShopPopup.h"

#include "game/_UI/Popup/LobbyFixture.h"

class LimitedShopPopupTest : public LobbyTest {
protected:
    // The offer and a popup queued behind it.
    void QueueOfferAndAnother() {
        manager->CallLimitedShop(true, nullptr);
        engine::GameObject* next = manager->Open("Popup_Rate_Us");
        // The second popup is already open when it is pushed; the queue keeps it hidden until the
        // offer gives way, so its visibility tells whether the queue has moved on.
        queue->PushPopup(next);
        rt().Step();
    }
    game::LimitedShopPopup* FindOffer() const {
        for (game::PopupSetting* p : manager->Popups())
            if (auto* o = dynamic_cast<game::LimitedShopPopup*>(p)) return o;
        return nullptr;
    }
    bool NextShown() const { return engine::ui::UiInspect::IsShown("Popup_Rate_Us"); }
};

TEST_F(LimitedShopPopupTest, MarkedSeenAtCreationBackDoesNothingAndTheNextOpensAtHalfTheClose) {
    QueueOfferAndAnother();
    game::LimitedShopPopup* offer = FindOffer();
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(player->IsSeeLimitedPackage());
    EXPECT_FALSE(NextShown()) << "waits behind the offer";
    manager->OnBackKey();
    Seconds(0.6f);
    EXPECT_FALSE(offer->IsClosing()) << "the back key does not close the offer";

    offer->OffPopupSetting();
    // Six frames of 1/64 s are about 0.09 s, and the ten after them bring the total to 0.25 s:
    // past the 0.2 s midpoint, yet before the close has ended.
    rt().RunFrames(6);  // under half of the 0.4 s close
    EXPECT_FALSE(NextShown());
    rt().RunFrames(10);
    EXPECT_TRUE(NextShown()) << "the queue moves on at half the close";
}

TEST_F(LimitedShopPopupTest, OwnedWhileShownClosesOnceAndTheQueueMovesOnOnce) {
    QueueOfferAndAnother();
    game::LimitedShopPopup* offer = FindOffer();
    ASSERT_NE(offer, nullptr);
    int completions = 0;
    offer->gameObject()->GetComponent<game::PopupCompletion>()->complated_ev = [&] { ++completions; };
    player->SetIsBuyLimitedPackage(true);
    Seconds(1.0f);
    EXPECT_EQ(FindOffer(), nullptr);
    EXPECT_TRUE(NextShown());
    EXPECT_TRUE(queue->event_lst.size() == 1) << "only the offer left the queue";
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Count<game::ShopPopup>(), 0) << "a completion action replaces the way to the shop";
}

TEST_F(LimitedShopPopupTest, CountdownToTheEndOfTheSaleWindow) {
    const struct {
        engine::DateTime now;
        int endHour;
        const char *h, *m, *s;
    } cases[] = {{{2026, 3, 10, 13, 20, 5}, 15, "01:", "39:", "55"},
                 {{2026, 3, 10, 19, 59, 59}, 20, "00:", "00:", "01"},
                 {{2026, 3, 10, 21, 0, 0}, 20, "00:", "00:", "00"}};
    for (const auto& c : cases) {
        // From 13:20:05 to 15:00:00 is 1:39:55. The separators belong to the first two parts, and
        // a time past the end hour gives zeros, not a negative span.
        const auto parts = game::LimitedShopPopup::Countdown(c.now, c.endHour);
        EXPECT_EQ(parts[0], c.h);
        EXPECT_EQ(parts[1], c.m);
        EXPECT_EQ(parts[2], c.s);
    }
}
