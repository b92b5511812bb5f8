// The star chest: the reward stored as it opens, two different boosters, the claim and its
// flights, one more chest while stars remain, and nothing paid without the stars.

#include "_UI/Popup/StarChestPopup.h"

#include <gtest/gtest.h>

#include <deque>

#include "LobbyFixture.h"
#include "_UI/City/StarChestStatus.h"
#include "engine/PrefsWriteFault.h"
#include "engine/Templates.h"

using namespace game;
using engine::ui::UiInspect;

namespace {

// Runs the chest with scripted rolls in place of random ones. A reward is stored when the chest
// opens, so the tests read the player data before the claim, and Relaunch() shows what really
// reached the store.
class StarChestPopupTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        StarChestPopup::Register();
        StarChestPopup::goldRoll = [](int) { return 1; };  // 100 gold
        // Each draw takes the next scripted roll. The cases below show the mapping: 1 is HAMMER, 2
        // CROSS, 3 BOMB and 4 COLOR.
        StarChestPopup::boosterRoll = [this] {
            // A used-up script keeps answering 1, so a test that opens another chest refills it
            // first.
            if (rolls.empty()) return 1;
            const int r = rolls.front();
            rolls.pop_front();
            return r;
        };
        rolls = {3, 1};
        player->SetGold(1000);
    }
    void TearDown() override {
        // The hooks are static and the booster one captures this fixture, so they must be cleared
        // before the fixture goes away.
        StarChestPopup::goldRoll = nullptr;
        StarChestPopup::boosterRoll = nullptr;
        engine::Templates::Unregister(StarChestPopup::kTemplate);
        LobbyTest::TearDown();
    }
    // `n` stars over the first stages, three a stage.
    void Stars(int n) {
        // Stars(20) gives three stars to stages 1 to 6 and two to stage 7. Stages past the last
        // one written keep their stars, so a smaller number later does not lower the total, and 0
        // writes nothing.
        for (int stage = 1; n > 0; ++stage, n -= 3) player->SetLevelStartCount(stage, std::min(3, n));
    }
    // Null when the manager opens no chest; otherwise the popup after its first frame.
    StarChestPopup* Open() {
        engine::GameObject* g = manager->OnClickStarChest();
        rt().Step();
        return g ? g->GetComponent<StarChestPopup>() : nullptr;
    }
    bool Shown(const std::string& path) const { return UiInspect::IsShown(path); }
    // The player data replaced by what the next launch reads from the store.
    void Relaunch() {
        // Drops the values held in memory, so everything read through `player` afterwards comes
        // from the store.
        engine::GameObject::Destroy(player->gameObject());
        rt().Step();  // gone before the next one is asked for
        player = engine::GameObject::Create("NextLaunch")->AddComponent<PlayerData>();
        player->LoadData();
    }

    std::deque<int> rolls;
};

}  // namespace

TEST_F(StarChestPopupTest, TheRewardIsStoredAsTheChestOpensAndClosingEarlyKeepsIt) {
    // One chest uses 20 stars, and the 19 left are too few for a second. The gold goes from 1000
    // to 1100, and the rolls 3 and 1 give a bomb and a hammer.
    Stars(39);
    StarChestPopup* chest = Open();
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(player->Gold(), 1100);
    EXPECT_EQ(player->ItemHammer(), 1);
    EXPECT_EQ(player->ItemBomb(), 1);
    EXPECT_EQ(player->StarBoxOpenCount(), 1);
    EXPECT_EQ(chest->rewarditem_1, EUseItem::HAMMER);
    EXPECT_EQ(chest->rewarditem_2, EUseItem::BOMB);
    EXPECT_EQ(UiInspect::TextOf("Popup_StarChestOpen/Panel/RewardText0"), "+100");
    EXPECT_FALSE(Shown("Popup_StarChestOpen/Panel/ClaimButton"));
    // The back key before the claim button shows: nothing.
    chest->PressedBackKey();
    rt().Step();
    EXPECT_FALSE(chest->IsClosing());
    Seconds(2);
    ASSERT_TRUE(Shown("Popup_StarChestOpen/Panel/ClaimButton"));
    EXPECT_TRUE(Shown("Popup_StarChestOpen/Panel/Reward2"));
    chest->PressedBackKey();  // now it closes, the reward already paid
    Seconds(1);
    EXPECT_EQ(UiInspect::Find("Popup_StarChestOpen"), nullptr);
    EXPECT_EQ(player->Gold(), 1100);
    EXPECT_EQ(player->StarBoxOpenCount(), 1);
}

TEST_F(StarChestPopupTest, TheRewardAndTheUsedStarsReachTheStoreTogetherOrNotAtAll) {
    Stars(20);
    player->SetItemHammer(0);
    player->SetItemBomb(0);
    {
        // The process dies as the used stars are stored: the next launch finds the chest still
        // due and none of its reward.
        PrefsWriteFault cut(dir.path(), "StarBoxOpenCount");
        // The popup still opens although its write is cut. The fault ends with the block, so the
        // second half of the test stores normally.
        ASSERT_NE(Open(), nullptr);
    }
    manager->CloseAllPopups();
    Seconds(1);
    Relaunch();
    EXPECT_EQ(player->StarBoxOpenCount(), 0);
    EXPECT_EQ(player->Gold(), 1000);
    EXPECT_EQ(player->ItemHammer() + player->ItemBomb(), 0);

    // Refilled so that this chest draws the same pair, whatever the cut one took from the script.
    rolls = {3, 1};
    ASSERT_NE(Open(), nullptr);
    // Relaunched straight after opening, without a claim: the count and the whole reward must
    // already be stored.
    Relaunch();
    EXPECT_EQ(player->StarBoxOpenCount(), 1);
    EXPECT_EQ(player->Gold(), 1100);
    EXPECT_EQ(player->ItemHammer(), 1);
    EXPECT_EQ(player->ItemBomb(), 1);
}

TEST_F(StarChestPopupTest, TheTwoBoostersDifferAndTheLowerComesFirst) {
    // Enough for fifteen chests, well above the one opened here and the four draws made directly
    // on it.
    Stars(300);
    StarChestPopup* chest = Open();
    ASSERT_NE(chest, nullptr);
    struct Case {
        std::deque<int> rolls;
        EUseItem first, second;
    };
    // A second roll equal to the first is drawn again, and the pair is then put in order. In {2,
    // 2, 2, 4} two repeats of 2 are passed over before 4 gives COLOR; in {4, 4, 1} the pair 4 and
    // 1 comes out as HAMMER, COLOR.
    const Case cases[] = {{{3, 1}, EUseItem::HAMMER, EUseItem::BOMB},
                          {{2, 2, 2, 4}, EUseItem::CROSS, EUseItem::COLOR},
                          {{4, 4, 1}, EUseItem::HAMMER, EUseItem::COLOR},
                          {{2, 3}, EUseItem::CROSS, EUseItem::BOMB}};
    for (const Case& c : cases) {
        rolls = c.rolls;
        // ItemSetting also pays what it draws, and the same player goes through all cases, so the
        // count is compared with its value just before the call.
        const int cross = player->ItemCross();
        ASSERT_TRUE(chest->ItemSetting());
        EXPECT_EQ(chest->rewarditem_1, c.first);
        EXPECT_EQ(chest->rewarditem_2, c.second);
        EXPECT_EQ(player->ItemCross(), cross + (c.first == EUseItem::CROSS || c.second == EUseItem::CROSS ? 1 : 0));
    }
}

TEST_F(StarChestPopupTest, TheClaimFliesTheRewardsAndOffersOneMoreWhileStarsRemain) {
    // Exactly two chests: one more is offered after the first, none after the second.
    Stars(40);
    StarChestPopup* chest = Open();
    ASSERT_NE(chest, nullptr);
    Seconds(2);
    ASSERT_TRUE(Press("Popup_StarChestOpen/Panel/ClaimButton"));
    EXPECT_EQ(UiInspect::TextOf("Popup_StarChestOpen/Panel/Item0Count"), "0");  // the count before this chest
    Seconds(2);
    // No flight is under way any more. The shown count has caught up with the stored one, which
    // already included the hammer when the chest opened.
    EXPECT_EQ(chest->moveAnimations, 0);
    EXPECT_EQ(UiInspect::TextOf("Popup_StarChestOpen/Panel/Item0Count"), "1");
    ASSERT_TRUE(Shown("Popup_StarChestOpen/Panel/OneMorePanel/OneMoreButton"));

    rolls = {2, 4};
    ASSERT_TRUE(Press("Popup_StarChestOpen/Panel/OneMorePanel/OneMoreButton"));
    // The second chest is paid on this press too, before its own claim, and the claim below adds
    // nothing to the 1200.
    EXPECT_EQ(player->StarBoxOpenCount(), 2);
    EXPECT_EQ(player->Gold(), 1200);
    Seconds(2);
    ASSERT_TRUE(Press("Popup_StarChestOpen/Panel/ClaimButton"));
    Seconds(3);  // no stars left for a third: it closes after the last landing
    EXPECT_EQ(UiInspect::Find("Popup_StarChestOpen"), nullptr);
    EXPECT_EQ(player->StarBoxOpenCount(), 2);
    EXPECT_EQ(player->Gold(), 1200);
}

TEST_F(StarChestPopupTest, WithoutTwentyStarsBeyondTheUsedOnesNothingIsPaid) {
    struct Case {
        int stars, opened;
    };
    // Stars left in each row: 0, 19, 39 - 20 = 19 and 45 - 40 = 5, all short of the 20 a chest
    // needs.
    for (const Case& c : {Case{0, 0}, Case{19, 0}, Case{39, 1}, Case{45, 2}}) {  // stars only grow
        SCOPED_TRACE(testing::Message() << c.stars << " stars, " << c.opened << " opened");
        Stars(c.stars);
        player->SetStarBoxOpenCount(c.opened);
        const int gold = player->Gold();
        Open();
        EXPECT_EQ(player->Gold(), gold);
        EXPECT_EQ(player->StarBoxOpenCount(), c.opened);
        Seconds(1);
        EXPECT_EQ(UiInspect::Find("Popup_StarChestOpen"), nullptr);
    }
}

TEST(StarChestStatus, StarsBeyondTheUsedOnes) {
    struct Case {
        int total, opened;
        const char* text;
    };
    // Each opened chest takes 20 off the total, and the result stops at zero: 39 with one opened
    // leaves 19, while 25 with two opened would be -15 and shows 0.
    for (const Case& c : {Case{39, 0, "39 / 20"}, Case{39, 1, "19 / 20"}, Case{20, 1, "0 / 20"}, Case{25, 2, "0 / 20"}}) {
        EXPECT_EQ(StarChestStatus::Text(StarChestStatus::Gathered(c.total, c.opened)), c.text);
    }
}
