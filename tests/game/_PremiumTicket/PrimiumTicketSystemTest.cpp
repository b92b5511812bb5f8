// The season pass's rules: the meter step, the 15-day season, the claim rules, the grants and
// the reward table's check at load.

#include "_PremiumTicket/PrimiumTicketSystem.h"

#include <gtest/gtest.h>

#include "_PremiumTicket/ItemValueList.h"
#include "_Small Function/PlayerData.h"
#include "engine/Assets.h"
#include "engine/EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/PlayerPrefs.h"
#include "engine/TempAssetRoot.h"
#include "engine/TempDir.h"
#include "engine/WallClock.h"

using namespace game;
using engine::DateTime;

namespace {

// Tests the pass without its popup: the setters of PlayerData shape a season, the pass acts on it,
// and the results are read back from both. Preferences live in a temporary folder for the length
// of one test.
class SeasonPassTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Opened before PlayerData is added, so that whatever it loads or saves goes to the
        // temporary folder.
        ASSERT_TRUE(engine::PlayerPrefs::Open(dir.path()));
        engine::GameObject* services = engine::GameObject::Create("Services");
        player = services->AddComponent<PlayerData>();
        pass = services->AddComponent<PrimiumTicketSystem>();
        // Fills itemValues first; tests that need known amounts then overwrite single rows through
        // Row.
        ASSERT_TRUE(pass->LoadTable());
    }
    void TearDown() override {
        engine::PlayerPrefs::Close();
        engine::WallClock::Set(nullptr);
        EngineTest::TearDown();
    }
    // Stars count towards the level under way. Waiting stars have been earned but not yet moved
    // into the meter by CalculateStar.
    void State(int level, int stars, int waiting = 0) {
        player->SetPrimiumTicketLevel(level);
        player->SetPrimiumTicketStar(stars);
        player->SetPrimiumTicketWaitingStar(waiting);
    }
    // Puts a reward row straight into the table in place of the loaded one. Free rows have the
    // keys 0 to MAXLEVEL - 1 and premium rows follow from MAXLEVEL, so premium level 5 has the key
    // MAXLEVEL + 4.
    void Row(int key, std::string item, int count, std::string item1 = {}, int count1 = 0) {
        ItemValue v;
        v.Item = std::move(item);
        v.Count = count;
        v.Item_1 = std::move(item1);
        v.Count_1 = count1;
        // The number of rewards follows from whether a second name is given.
        v.itemCount = v.Item_1.empty() ? 1 : 2;
        pass->itemValues[key] = v;
    }

    TempDir dir{"tp-season"};
    PlayerData* player = nullptr;
    PrimiumTicketSystem* pass = nullptr;
};

}  // namespace

TEST_F(SeasonPassTest, MeterStepMovesOneWaitingStar) {
    struct Case {
        int level, stars;
        int toLevel, toStars;
        bool levelUp;
    };
    // Level n needs n stars: level 3 with 2 takes its third and becomes level 4 with 0, while
    // level 4 with 1 only goes to 2. Level 30 with 29 ends at 31 with the meter left full at 30,
    // and no level-up is flagged. At 31 neither number moves any more.
    for (const Case& c : {Case{3, 2, 4, 0, true}, Case{1, 0, 2, 0, true}, Case{4, 1, 4, 2, false},
                          Case{30, 29, 31, 30, false}, Case{31, 30, 31, 30, false}}) {
        SCOPED_TRACE(testing::Message() << "L" << c.level << " with " << c.stars);
        State(c.level, c.stars, 2);
        // One pass serves all the cases, so a flag raised by the case before must be cleared.
        pass->IsLevelup = false;
        EXPECT_TRUE(pass->CalculateStar());
        EXPECT_EQ(pass->LEVEL(), c.toLevel);
        EXPECT_EQ(pass->PRIMIUMTICKETSTAR(), c.toStars);
        EXPECT_EQ(pass->IsLevelup, c.levelUp);
        // Of two waiting stars a step uses exactly one, even at level 31, where the meter cannot
        // grow.
        EXPECT_EQ(pass->GETGAMECLEARSTARCOUNT(), 1);
    }
}

TEST_F(SeasonPassTest, WaitingStarsEnterOneAtATimeAndStopAtNone) {
    State(1, 0);
    pass->AddClearStars(3);
    // Level 1 needs one star and level 2 needs two, so three stars end exactly at the start of
    // level 3.
    const std::pair<int, int> after[] = {{2, 0}, {2, 1}, {3, 0}};
    for (auto [level, stars] : after) {
        ASSERT_TRUE(pass->CalculateStar());
        EXPECT_EQ(pass->LEVEL(), level);
        EXPECT_EQ(pass->PRIMIUMTICKETSTAR(), stars);
    }
    EXPECT_EQ(pass->GETGAMECLEARSTARCOUNT(), 0);
    // With nothing waiting the step returns false and leaves the level as it is.
    EXPECT_FALSE(pass->CalculateStar());
    EXPECT_EQ(pass->LEVEL(), 3);
    // Kept with the clear: a new launch still finds them.
    pass->AddClearStars(2);
    // A clear without stars must not wipe the two already waiting.
    pass->AddClearStars(0);
    player->LoadData();
    EXPECT_EQ(player->PrimiumTicketWaitingStar(), 2);
}

TEST_F(SeasonPassTest, SeasonStartsAndEndsOnTheClock) {
    const DateTime start{2026, 3, 1, 10, 0, 0};
    pass->CheckSeason(start);  // first launch: the season starts now
    EXPECT_EQ(player->PrimiumTicketRewardDate(), start);
    EXPECT_EQ(pass->RemainDay, 15);
    EXPECT_EQ(pass->LEVEL(), 1);

    // Gives each value that the reset is checked on something other than its starting value, so
    // the fresh values further down can only come from the reset.
    State(7, 3, 4);
    player->SetPrimiumTicketReceiveLevel_free(5);
    player->SetPrimiumTicketReceiveLevel_primium(2);
    player->SetIsBuyPrimiumTicket(true);
    struct Case {
        DateTime now;
        int remain;
        bool reset;
    };
    // RemainDay is 15 less the whole days passed: 14 days leave 1, and so does one second short of
    // 15 days. A clock 9 days and 1 hour before the start gives 15 + 9 = 24 and keeps the season
    // as it is.
    for (const Case& c : {Case{start.AddDays(14), 1, false}, Case{start.AddDays(15).AddSeconds(-1), 1, false},
                          Case{{2026, 2, 20, 9, 0, 0}, 24, false}}) {
        SCOPED_TRACE(c.now.ToText());
        pass->CheckSeason(c.now);
        EXPECT_EQ(pass->RemainDay, c.remain);
        EXPECT_EQ(pass->LEVEL(), 7);
        EXPECT_TRUE(pass->ISBUYPRIMIUMTICKET());
    }
    const DateTime later = start.AddDays(15);
    // Exactly 15 days end the season, one second after the second case above, which still kept it.
    // Progress, claims on both tracks, the purchase and the waiting stars all start afresh.
    pass->CheckSeason(later);
    EXPECT_EQ(pass->RemainDay, 15);
    EXPECT_EQ(player->PrimiumTicketRewardDate(), later);
    EXPECT_EQ(pass->LEVEL(), 1);
    EXPECT_EQ(pass->PRIMIUMTICKETSTAR(), 0);
    EXPECT_EQ(pass->RECEIVELEVEL_FREE(), 0);
    EXPECT_EQ(pass->RECEIVELEVEL_PRIMIUM(), 0);
    EXPECT_FALSE(pass->ISBUYPRIMIUMTICKET());
    EXPECT_EQ(pass->GETGAMECLEARSTARCOUNT(), 0);
}

TEST_F(SeasonPassTest, ClaimRulesAtTheEdges) {
    struct Case {
        int level, receive;
        bool premium, premiumOpen;
        int row;
        bool claimable;
    };
    // Rows count from 0, so row 2 is level 3. A row is claimable when it is the next on its track
    // and its level is completed: at level 5 with 2 claimed, row 2 is, row 3 is out of turn. With
    // 4 claimed, row 4 is still under way. Row 29 already opens on reaching level 30, whereas row
    // 28 does not open at level 29. Premium rows also need the track to be open.
    const Case cases[] = {
        {1, 0, false, false, 0, false},  {2, 0, false, false, 0, true},   {5, 2, false, false, 2, true},
        {5, 2, false, false, 3, false},  {5, 4, false, false, 4, false},  {30, 29, false, false, 29, true},
        {29, 28, false, false, 28, false}, {31, 29, false, false, 29, true}, {31, 30, false, false, 30, false},
        {5, 2, true, false, 2, false},   {5, 2, true, true, 2, true},     {30, 29, true, true, 29, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "L" << c.level << " R" << c.receive << (c.premium ? " premium" : " free")
                                        << " row " << c.row);
        State(c.level, 0);
        player->SetIsBuyPrimiumTicket(c.premiumOpen);
        // Only the track asked about is set. The other keeps what an earlier case left there,
        // which must not affect the answer.
        if (c.premium) player->SetPrimiumTicketReceiveLevel_primium(c.receive);
        else player->SetPrimiumTicketReceiveLevel_free(c.receive);
        EXPECT_EQ(pass->IsClaimable(c.premium, c.row), c.claimable);
    }
}

TEST_F(SeasonPassTest, NoticeCountsRowsWaitingButNotTheLastRowEarly) {
    struct Case {
        int level, free, premium;
        bool open, waiting;
    };
    // The notice is on when a completed level is unclaimed: at level 5 that holds with 2 free
    // claimed but not with 4. Missing premium claims count only while that track is open. At level
    // 30 with 29 claimed it stays off, although IsClaimable accepts the last row in that state.
    for (const Case& c : {Case{5, 2, 0, false, true}, Case{5, 4, 0, false, false}, Case{30, 29, 29, false, false},
                          Case{5, 4, 1, false, false}, Case{5, 4, 1, true, true}, Case{31, 30, 30, true, false}}) {
        SCOPED_TRACE(testing::Message() << "L" << c.level << " R" << c.free << "/" << c.premium);
        State(c.level, 0);
        player->SetPrimiumTicketReceiveLevel_free(c.free);
        player->SetPrimiumTicketReceiveLevel_primium(c.premium);
        player->SetIsBuyPrimiumTicket(c.open);
        EXPECT_EQ(pass->RewardsWaiting(), c.waiting);
    }
}

TEST_F(SeasonPassTest, GrantsPayByKind) {
    struct Case {
        const char* item;
        int count;
        const char* item1;
        int count1;
        int gold, hammer, cross, bomb, color;
    };
    // A pair pays its count to both items, so "Hammer+Cross" with 2 gives two of each, and "None"
    // pays the count in gold. A second reward is paid on top with its own count. Names are matched
    // exactly: "hammer" in lower case and the pair "Cross+Bomb" pay nothing.
    const Case cases[] = {
        {"Hammer+Cross", 2, "", 0, 0, 2, 2, 0, 0}, {"None", 300, "", 0, 300, 0, 0, 0, 0},
        {"Color", 3, "", 0, 0, 0, 0, 0, 3},        {"Bomb+Color", 1, "", 0, 0, 0, 0, 1, 1},
        {"None", 500, "Hammer+Bomb", 2, 500, 2, 0, 2, 0}, {"Cross+Bomb", 4, "", 0, 0, 0, 0, 0, 0},
        {"hammer", 4, "", 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // Grants add to what the player holds, so each case starts from zero.
        player->SetGold(0);
        player->SetItemHammer(0);
        player->SetItemCross(0);
        player->SetItemBomb(0);
        player->SetItemColor(0);
        Row(3, c.item, c.count, c.item1, c.count1);
        // Pays the row with no season set up: the check whether it may be claimed belongs to
        // GetItem, not to this call.
        pass->GetLevelItemValue(3);
        EXPECT_EQ(player->Gold(), c.gold);
        EXPECT_EQ(player->ItemHammer(), c.hammer);
        EXPECT_EQ(player->ItemCross(), c.cross);
        EXPECT_EQ(player->ItemBomb(), c.bomb);
        EXPECT_EQ(player->ItemColor(), c.color);
    }
}

TEST_F(SeasonPassTest, AClaimPaysOnceAndMovesItsTrackOn) {
    State(3, 0);
    // Row 0 is free level 1 and the row at MAXLEVEL is premium level 1. Both get known amounts,
    // while row 1 keeps the loaded reward.
    Row(0, "None", 120);
    Row(PrimiumTicketSystem::MAXLEVEL, "Hammer", 2);
    player->SetGold(10);
    std::vector<PrimiumTicketSystem::Paid> paid;
    // Returns the row it claimed and lists what was paid when given a vector; the calls below do
    // without one. The 10 gold become 10 + 120 = 130.
    EXPECT_EQ(pass->GetItem(false, &paid), 0);
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_TRUE(paid[0].gold);
    EXPECT_EQ(player->Gold(), 130);
    EXPECT_EQ(pass->RECEIVELEVEL_FREE(), 1);
    // Row 1 needs level 2 done (level 3 reached): claimable next; row 2 is not.
    EXPECT_EQ(pass->GetItem(false), 1);
    // Read after the second claim, so that the two refused calls can be seen to pay nothing.
    const int gold = player->Gold(), hammers = player->ItemHammer();
    EXPECT_EQ(pass->GetItem(false), -1);
    EXPECT_EQ(pass->GetItem(true), -1);  // the premium track is closed
    EXPECT_EQ(player->Gold(), gold);
    EXPECT_EQ(player->ItemHammer(), hammers);
    EXPECT_EQ(pass->RECEIVELEVEL_FREE(), 2);
    EXPECT_EQ(pass->RECEIVELEVEL_PRIMIUM(), 0);
    player->SetIsBuyPrimiumTicket(true);
    // The premium track starts at its own row 0, although the free track has moved on to 2. The
    // result is the row within the track, while the reward comes from the key MAXLEVEL + 0.
    EXPECT_EQ(pass->GetItem(true), 0);
    EXPECT_EQ(player->ItemHammer(), hammers + 2);
}

TEST_F(SeasonPassTest, TheShippedTableLoadsBothTracks) {
    EXPECT_TRUE(pass->IsOn());
    // Two tracks of 30 rows share one map.
    EXPECT_EQ(pass->itemValues.size(), 60u);
    const ItemValue* two = pass->Row(PrimiumTicketSystem::MAXLEVEL + 4);  // premium level 5: gold and a hammer
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->itemCount, 2);
    EXPECT_EQ(two->Item_1, "Hammer");
    ASSERT_NE(pass->Row(0), nullptr);
    EXPECT_EQ(pass->Row(0)->itemCount, 1);
    EXPECT_TRUE(pass->LoadTable());  // a second load adds nothing
    EXPECT_EQ(pass->itemValues.size(), 60u);
}

TEST_F(SeasonPassTest, ABrokenOrShortTableTurnsThePassOff) {
    TempAssetRoot assets;
    std::string rows;
    // Builds 29 valid rows, one short of the 30 that a track needs.
    for (int i = 0; i < 29; ++i) rows += std::string(i ? "," : "") + "{\"Item\": \"None\", \"Count\": 10}";
    struct Case {
        std::string text;  // empty: no asset
        const char* line;
    };
    // After the missing asset come broken JSON and a field of the wrong type, which are both
    // reported as unreadable. The last two parse well but are too short, and a premium list that
    // is absent counts as 0 rows.
    const Case cases[] = {
        {"", "is missing"},
        {"{\"ItemData\": [", "cannot be read"},
        {"{\"ItemData\": [{\"Item\": 5}]}", "cannot be read"},
        {"{\"ItemData\": [" + rows + "], \"ItemPrimiumData\": [" + rows + "]}", "29 free and 29 premium rows"},
        {"{\"ItemData\": [" + rows + "]}", "29 free and 0 premium rows"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // No case may read the table left by the one before. In the first round there may be no
        // file, and remove then just returns false.
        std::filesystem::remove(assets.dir() / "PrimiumTicketData.json");
        if (!c.text.empty()) assets.Write("PrimiumTicketData.json", c.text);
        // Capturing starts before the load, which writes the lines checked below.
        engine::LogCapture log;
        // Uses a new component, because the fixture's pass already holds a full table.
        auto* fresh = engine::GameObject::Create("Pass")->AddComponent<PrimiumTicketSystem>();
        EXPECT_FALSE(fresh->LoadTable());
        EXPECT_FALSE(fresh->IsOn());
        EXPECT_TRUE(log.Contains("Season pass is off")) << testing::PrintToString(log.Lines());
        EXPECT_TRUE(log.Contains(c.line)) << testing::PrintToString(log.Lines());
        EXPECT_FALSE(fresh->IsClaimable(false, 0));
    }
}

TEST(ItemValueList, SecondRewardAndNullAreReadAsTheTableSays) {
    auto list = ItemValueList::FromJson(nlohmann::json::parse(R"({
        "ItemData": [{"Level": 1, "Item": "None", "Item_1": null, "Count": 5},
                     {"Level": 2, "Item": "Bomb", "Item_1": "Cross", "Count": 1, "Count_1": 2, "itemCount": 2}],
        "ItemPrimiumData": []})"));
    ASSERT_TRUE(list) << list.error;
    const auto& rows = list.value->ItemData;
    ASSERT_EQ(rows.size(), 2u);
    // A JSON null is read as having no second reward and is not refused as a wrong type.
    EXPECT_FALSE(rows[0].hasItem_1);
    // The row names no itemCount, so this is the default.
    EXPECT_EQ(rows[0].itemCount, 1);
    EXPECT_TRUE(rows[1].hasItem_1);
    EXPECT_EQ(rows[1].itemCount, 2);  // raised to 3 when the table loads
    EXPECT_EQ(rows[1].Count_1, 2);
}
