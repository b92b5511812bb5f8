/*
 * Drives the offer of more moves after a failed stage: its price and buttons, paying with gold,
 * continuing by advertisement, and declining. Offer() sets the stage's continue count and asks the
 * stage-end door for the popup. A continue shows as stageFailNumber going up by one, while a
 * declined or withheld offer brings the fail result. One payment or reward settles an offer, so
 * further presses on it must change nothing. The last test holds the door's answer about an open
 * offer against the count of those alive.
 */
#include "_UI/Popup/BuyToRemainMovePopup.h"

#include <gtest/gtest.h>

#include "_UI/Popup/MissionFailPopup.h"
#include "_UI/Popup/PopupFrame.h"
#include "engine/Templates.h"
#include "game/_UI/Popup/StageEndFixture.h"

using engine::ui::UiInspect;
using game::BuyToRemainMovePopup;

class BuyToRemainMovePopupTest : public StageEndTest {
protected:
    // The count goes both to the stage and to the door, so that a continue raises stageFailNumber
    // from the same number the offer was priced by. Null means no offer came up, as with a count
    // of 3.
    BuyToRemainMovePopup* Offer(int continues) {
        stage->stageFailNumber = continues;
        stageEnd->OnBuyToRemainMove(continues);
        rt().Step();
        return Open<BuyToRemainMovePopup>();
    }
    bool Shown(const std::string& name) const { return UiInspect::IsShown("Popup_BuyToRemainMove/Panel/" + name); }
};

TEST_F(BuyToRemainMovePopupTest, PriceAndButtonsByContinueCount) {
    struct Row {
        int count;
        const char* price;
        bool single;  // the gold counter and the one pay button; else pay or watch
    };
    const Row rows[] = {{0, "500", false}, {1, "700", false}, {2, "1000", true}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.count);
        ASSERT_NE(Offer(r.count), nullptr);
        // Both pay buttons carry the price, although a row shows just one of them.
        EXPECT_EQ(UiInspect::TextOf("Popup_BuyToRemainMove/Panel/Pay/Label"), r.price);
        EXPECT_EQ(UiInspect::TextOf("Popup_BuyToRemainMove/Panel/PayGold/Label"), r.price);
        EXPECT_EQ(Shown("Gold"), r.single);
        EXPECT_EQ(Shown("Pay"), r.single);
        EXPECT_EQ(Shown("PayGold"), !r.single);
        EXPECT_EQ(Shown("WatchAd"), !r.single);
        EXPECT_TRUE(Shown("Item0"));
        EXPECT_FALSE(Shown("Item1"));
        // Gone without their ways out: closing the offer would open the fail result, and
        // closing that would leave the stage, so each row starts from the same scene.
        for (game::PopupSetting* p : manager->Popups()) engine::GameObject::Destroy(p->gameObject());
        rt().Step();
    }
}

TEST_F(BuyToRemainMovePopupTest, ExactGoldBuysOnceHoweverFastThePressesCome) {
    player->SetGold(500);
    ASSERT_NE(Offer(0), nullptr);
    for (int i = 0; i < 4; ++i) UiInspect::Press("Popup_BuyToRemainMove/Panel/PayGold");
    rt().Step();
    // The first presses have been handled by now, so this one meets the offer on its way out.
    UiInspect::Press("Popup_BuyToRemainMove/Panel/PayGold");
    Seconds(0.5f);
    EXPECT_EQ(player->Gold(), 0);
    EXPECT_EQ(stage->stageFailNumber, 1) << "the continue reached the stage once";
    EXPECT_EQ(Open<BuyToRemainMovePopup>(), nullptr);
    // Closing after a payment is no refusal, so the fail result must not follow it as it follows
    // the back key.
    EXPECT_EQ(stageEnd->failResults, 0);
}

TEST_F(BuyToRemainMovePopupTest, TooLittleGoldOpensTheShopAndTheOfferStays) {
    engine::Templates::Register("Popup_Shop_Play", [](engine::GameObject& g) {
        game::PopupFrame::Build(g, {600, 400}, "");
    });
    // One short of the 1000 asked at a count of 2.
    player->SetGold(999);
    ASSERT_NE(Offer(2), nullptr);
    ASSERT_TRUE(Press("Popup_BuyToRemainMove/Panel/Pay"));
    Seconds(0.5f);
    EXPECT_EQ(player->Gold(), 999);
    EXPECT_NE(UiInspect::Find("Popup_Shop_Play"), nullptr);
    EXPECT_NE(Open<BuyToRemainMovePopup>(), nullptr);
    EXPECT_EQ(stage->stageFailNumber, 2);
    engine::Templates::Unregister("Popup_Shop_Play");
}

TEST_F(BuyToRemainMovePopupTest, DecliningOpensTheFailResult) {
    ASSERT_NE(Offer(1), nullptr);
    // The back key is the refusal: the offer closes and the fail result takes its place.
    manager->OnBackKey();
    Seconds(0.5f);
    EXPECT_EQ(Open<BuyToRemainMovePopup>(), nullptr);
    EXPECT_NE(Open<game::MissionFailPopup>(), nullptr);
    EXPECT_EQ(stage->stageFailNumber, 1) << "no continue";
}

TEST_F(BuyToRemainMovePopupTest, TheFourthTimeTheFailResultOpensWithoutAnOffer) {
    // Counts 0 to 2 bring an offer and 3 brings none. The zero in continueOffers shows that none
    // was opened and closed again in between.
    EXPECT_EQ(Offer(3), nullptr);
    EXPECT_NE(Open<game::MissionFailPopup>(), nullptr);
    EXPECT_EQ(stageEnd->continueOffers, 0);
}

TEST_F(BuyToRemainMovePopupTest, AnAdvertisementContinueArrivesOnceAndIsNeverAlsoCharged) {
    // Far more than the price of 500, so an unchanged 2000 means the payment was refused because
    // the offer was settled, not for lack of gold.
    player->SetGold(2000);
    BuyToRemainMovePopup* p = Offer(0);
    ASSERT_NE(p, nullptr);
    // All three calls come before a frame passes. The first settles the offer, and the second
    // reward and the payment must find it settled.
    p->RewardContinue();
    p->RewardContinue();
    p->OnClickContinueStage();
    Seconds(0.5f);
    EXPECT_EQ(stage->stageFailNumber, 1);
    EXPECT_EQ(player->Gold(), 2000);
}

// The stage-end door answers "is an offer open" from a count of the offers alive, and walks
// the popups only when there is one: every way an offer comes and goes must show in that answer.
TEST_F(BuyToRemainMovePopupTest, TheOpenOfferIsFoundForExactlyAsLongAsItIsOpen) {
    using game::StageEndPopups;
    // The counts are compared with this starting value rather than with zero, so the test does not
    // depend on what was alive before it.
    const int before = BuyToRemainMovePopup::LiveCount();
    EXPECT_EQ(StageEndPopups::OpenContinueOffer(), nullptr);
    EXPECT_FALSE(StageEndPopups::DeclineContinue());

    BuyToRemainMovePopup* offer = Offer(1);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(BuyToRemainMovePopup::LiveCount(), before + 1);
    EXPECT_EQ(StageEndPopups::OpenContinueOffer(), offer);
    // Declining only starts the close, and the popup is gone some time later. The door must answer
    // null from this moment on, and a second decline finds no offer and returns false.
    EXPECT_TRUE(StageEndPopups::DeclineContinue());
    EXPECT_EQ(StageEndPopups::OpenContinueOffer(), nullptr) << "a closing offer is not open";
    EXPECT_FALSE(StageEndPopups::DeclineContinue());
    Seconds(0.5f);
    EXPECT_EQ(BuyToRemainMovePopup::LiveCount(), before) << "the closed offer is gone";
    EXPECT_EQ(StageEndPopups::OpenContinueOffer(), nullptr);

    // Opened by name rather than by the stage's request, and then destroyed while open.
    engine::GameObject* again = manager->OpenListed("Popup_BuyToRemainMove");
    ASSERT_NE(again, nullptr);
    rt().Step();
    EXPECT_EQ(StageEndPopups::OpenContinueOffer(), again->GetComponent<BuyToRemainMovePopup>());
    // Destroying it skips the popup's own way of closing, so the door has to notice the pending
    // destruction as well as a close.
    engine::GameObject::Destroy(again);
    EXPECT_EQ(StageEndPopups::OpenContinueOffer(), nullptr) << "an offer waiting to be destroyed is not open";
    rt().Step();
    EXPECT_EQ(BuyToRemainMovePopup::LiveCount(), before);
    EXPECT_EQ(StageEndPopups::OpenContinueOffer(), nullptr);
}
