// The season popup: its header, the rows by the season state, the claim buttons and a claim
// paid once.

#include "_PremiumTicket/PrimiumTicketPopup.h"

#include <gtest/gtest.h>

#include "../_UI/Popup/LobbyFixture.h"
#include "_PremiumTicket/PrimiumTicketEntity.h"
#include "_PremiumTicket/PrimiumTicketSystem.h"
#include "engine/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"

using namespace game;
using engine::ui::UiInspect;

namespace {

// Opens the popup through the lobby's own click handler, over a season written into the player's
// data, and reads the rows by their path in the UI.
class PrimiumTicketPopupTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        pass = engine::GameObject::Create("Season")->AddComponent<PrimiumTicketSystem>();
        ASSERT_TRUE(pass->LoadTable());
        // Set by hand, so the header text does not depend on a season start date or the clock.
        pass->RemainDay = 6;
        PrimiumTicketPopup::Register();
    }
    void TearDown() override {
        engine::Templates::Unregister(PrimiumTicketPopup::kTemplate);
        LobbyTest::TearDown();
    }
    // The level is the one under way, so the levels below it are completed; free and premium hold
    // the last level claimed on each track. Season(5, 2, 2) means levels 1 to 4 done, two stars
    // towards level 5 and free rewards 1 and 2 taken.
    void Season(int level, int stars, int free, int premium = 0, bool open = false) {
        player->SetPrimiumTicketLevel(level);
        player->SetPrimiumTicketStar(stars);
        player->SetPrimiumTicketReceiveLevel_free(free);
        player->SetPrimiumTicketReceiveLevel_primium(premium);
        player->SetIsBuyPrimiumTicket(open);
    }
    // Runs one frame after the click and before the rows are read. Gives null when the handler
    // returns no object.
    PrimiumTicketPopup* Open() {
        engine::GameObject* g = manager->OnClickPrimiumTicket();
        rt().Step();
        return g ? g->GetComponent<PrimiumTicketPopup>() : nullptr;
    }
    // Rows are named by level, from 1, while the row keys of PrimiumTicketSystem start at 0.
    static std::string RowPath(int level, const std::string& rest) { return "Level_" + std::to_string(level) + "/" + rest; }
    bool Shown(int level, const std::string& rest) const { return UiInspect::IsShown(RowPath(level, rest)); }

    PrimiumTicketSystem* pass = nullptr;
};

}  // namespace

TEST_F(PrimiumTicketPopupTest, RowsFollowTheSeason) {
    Season(5, 2, 2);
    PrimiumTicketPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->ticketEntityList.size(), 30u);
    EXPECT_EQ(UiInspect::TextOf("Pop_PrimiumTicket/Panel/RemainDay"), "Renews in 6 days");
    // The second number is what the level needs, and it equals the level's number.
    EXPECT_EQ(UiInspect::TextOf("Pop_PrimiumTicket/Panel/Stars"), "2 / 5");
    EXPECT_TRUE(Shown(1, "Free/Received"));
    EXPECT_TRUE(Shown(2, "Free/Received"));
    EXPECT_FALSE(Shown(3, "Free/Received"));
    EXPECT_TRUE(Shown(3, "Free/Claim"));
    // Level 4 is completed too, but a track is claimed in order, so only level 3 offers its
    // button.
    EXPECT_FALSE(Shown(4, "Free/Claim"));
    EXPECT_TRUE(Shown(5, "Current"));   // level 5 is under way
    EXPECT_TRUE(Shown(4, "Progress"));  // level 4 is the last one completed
    EXPECT_TRUE(Shown(3, "PremiumLock"));
    EXPECT_FALSE(Shown(3, "Premium/Claim"));
    // Two claimed levels move the list from 1 down to 1 - 2/25 = 0.92.
    EXPECT_NEAR(popup->contentPos.get()->verticalNormalizedPosition(), 1 - 2.0f / 25, 1e-4f);
}

TEST_F(PrimiumTicketPopupTest, EdgesOfTheSeason) {
    struct Case {
        int level, stars, free;
        int row;           // a level whose free claim button is looked at
        bool claimShown;
        const char* starsText;
    };
    // At level 1 nothing is completed, and level 2 opens row 1. Level 5 with 4 claimed offers
    // nothing, as row 5 is still under way. The last row differs: at level 30 it can be claimed
    // with the meter at 12 / 30. Level 31 stands for a finished season.
    const Case cases[] = {
        {1, 0, 0, 1, false, "0 / 1"},
        {2, 0, 0, 1, true, "0 / 2"},
        {5, 3, 4, 5, false, "3 / 5"},
        {30, 12, 29, 30, true, "12 / 30"},
        {31, 30, 30, 30, false, "30 / 30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "L" << c.level << " R" << c.free);
        Season(c.level, c.stars, c.free);
        PrimiumTicketPopup* popup = Open();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(Shown(c.row, "Free/Claim"), c.claimShown);
        EXPECT_EQ(UiInspect::TextOf("Pop_PrimiumTicket/Panel/Stars"), c.starsText);
        // With all 30 levels done the badge stays at 30 and does not show 31, the gauge is full
        // and no row carries the progress mark.
        if (c.level == 31) {
            EXPECT_EQ(UiInspect::TextOf("Pop_PrimiumTicket/Panel/LevelBadge/Level"), "30");
            EXPECT_FLOAT_EQ(popup->GuageIMG.get()->fillAmount, 1);
            for (int level = 1; level <= 30; ++level) EXPECT_FALSE(Shown(level, "Progress")) << level;
        }
        // The popup is closed and given half a second before the next round opens its own, because
        // the rows of both would have the same paths.
        popup->OffPopupSetting();
        Seconds(0.5f);
    }
}

TEST_F(PrimiumTicketPopupTest, RewardsShowTheirIconAndCount) {
    // Level 1 is completed and the premium track is open, so the first premium row can be claimed.
    Season(2, 0, 0, 0, true);
    Open();
    // Premium level 8: "Hammer+Bomb" x2, a pair drawn larger; free level 1: 50 gold, a bare count.
    auto* pair = UiInspect::Find(RowPath(8, "Premium/Icon0"));
    ASSERT_NE(pair, nullptr);
    EXPECT_EQ(pair->GetComponent<engine::ui::Image>()->sprite->id(), "reward:4");
    EXPECT_FLOAT_EQ(pair->localScale().x, PrimiumTicketEntity::kPairScale);
    EXPECT_EQ(UiInspect::TextOf(RowPath(8, "Premium/Count0")), "x2");
    auto* gold = UiInspect::Find(RowPath(1, "Free/Icon0"));
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->GetComponent<engine::ui::Image>()->sprite->id(), "reward:0");
    EXPECT_EQ(UiInspect::TextOf(RowPath(1, "Free/Count0")), "50");
    // Premium level 5 names two rewards: both shown in the frame.
    EXPECT_TRUE(Shown(5, "Premium/Frame"));
    EXPECT_EQ(UiInspect::TextOf(RowPath(5, "Premium/Count1")), "x1");
    EXPECT_FALSE(Shown(1, "PremiumLock"));  // the premium track is open
    EXPECT_TRUE(Shown(1, "Premium/Claim"));
}

TEST_F(PrimiumTicketPopupTest, AClaimPaysOnceAndOffersTheNextRow) {
    Season(3, 1, 0);
    // Starts from zero, so the gold read afterwards is exactly what the claim paid.
    player->SetGold(0);
    PrimiumTicketPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(Press(RowPath(1, "Free/Claim")));
    EXPECT_EQ(player->Gold(), 50);
    EXPECT_EQ(player->PrimiumTicketReceiveLevel_free(), 1);
    EXPECT_FALSE(Shown(1, "Free/Claim"));
    EXPECT_TRUE(Shown(1, "Free/Received"));
    EXPECT_TRUE(Shown(2, "Free/Claim"));  // level 2 is done too
    // A second press of the same row (or a stale call) pays nothing more.
    EXPECT_FALSE(Press(RowPath(1, "Free/Claim")));
    // Read before the claim, so the check holds whatever stock the player starts with.
    const int hammers = player->ItemHammer();
    ASSERT_TRUE(Press(RowPath(2, "Free/Claim")));
    EXPECT_EQ(player->ItemHammer(), hammers + 1);
    EXPECT_FALSE(Shown(3, "Free/Claim"));  // level 3 is still under way
    // Calls the claim directly, without a button. The next free row is not completed, so neither
    // the gold, the hammers nor the receive level may change.
    popup->GetItem(false);
    EXPECT_EQ(player->Gold(), 50);
    EXPECT_EQ(player->ItemHammer(), hammers + 1);
    EXPECT_EQ(player->PrimiumTicketReceiveLevel_free(), 2);
}

TEST(PrimiumTicketPopup, ScrollPositionByReceiveLevels) {
    struct Case {
        int free, premium;
        bool open;
        float pos;
    };
    // Each claimed level scrolls by 1/25. With the premium track open the track that lags decides:
    // 5 free and 3 premium give 1 - 3/25 = 0.88, and 0 free keeps the list at 1 whatever premium
    // has reached. With it closed the premium level is ignored, so the same 5 and 3 give 1 - 5/25
    // = 0.8.
    for (const Case& c : {Case{0, 0, false, 1}, Case{2, 0, false, 1 - 2.0f / 25}, Case{5, 3, true, 1 - 3.0f / 25},
                          Case{5, 3, false, 1 - 5.0f / 25}, Case{0, 4, true, 1}}) {
        EXPECT_FLOAT_EQ(PrimiumTicketPopup::ScrollFor(c.free, c.premium, c.open), c.pos);
    }
}
