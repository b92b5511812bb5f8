/*
 * Checks the map's timed gold reward, which is ready again 600 seconds after the time stored in
 * the player data. Creation reads that time, frames run the countdown, and a watched advertisement
 * pays 50 gold, stores the current time and starts the wait again. Neither the usable nor the
 * waiting object shows until LoadManager allows reward buttons.
 */
#include "_UI/WorldMapReward.h"

#include <gtest/gtest.h>

#include "engine/AdMediation.h"
#include "engine/ui/UiFactory.h"
#include "game/_UI/Popup/DailyRewardsFixture.h"

using engine::DateTime;

class WorldMapRewardTest : public DailyRewardsTest {
protected:
    game::WorldMapReward* Make() {
        engine::Canvas* canvas = engine::ui::UiFactory::MakeCanvas("Lobby");
        auto* g = engine::ui::UiFactory::Node(canvas->gameObject(), "WorldMapReward")->gameObject();
        auto* r = g->AddComponent<game::WorldMapReward>();
        r->enableRewardButton = engine::ui::UiFactory::Node(g, "Usable")->gameObject();
        auto* waiting = engine::ui::UiFactory::Node(g, "Waiting")->gameObject();
        r->disableRewardButton = waiting;
        r->timeText = engine::ui::UiFactory::Label(waiting, "Time", "", {100, 50});
        rt().Step();
        return r;
    }
    DateTime Stored() const {
        return {player->WorldMapYear(), player->WorldMapMonth(), player->WorldMapDay(),
                player->WorldMapHour(), player->WorldMapMinute(), player->WorldMapSecond()};
    }
    bool Usable(game::WorldMapReward* r) const { return r->enableRewardButton->activeSelf(); }
    bool Waiting(game::WorldMapReward* r) const { return r->disableRewardButton->activeSelf(); }
    const DateTime now{2026, 3, 10, 13, 20, 5};
};

TEST_F(WorldMapRewardTest, FirstRunIsUsableOnceRewardButtonsAreAllowed) {
    game::WorldMapReward* r = Make();
    // With nothing stored, the time is set a full cool-down back, 13:10:05 here, so the first
    // reward needs no wait.
    EXPECT_EQ(Stored(), now.AddSeconds(-600));
    rt().RunFrames(2);
    EXPECT_FALSE(Usable(r));
    EXPECT_FALSE(Waiting(r));
    game::LoadManager::checkIsCanRewardBtn = true;
    rt().RunFrames(3);
    EXPECT_TRUE(Usable(r));
}

TEST_F(WorldMapRewardTest, WatchedAdvertisementPaysOncePerCoolDownAndCountsDown) {
    game::LoadManager::checkIsCanRewardBtn = true;
    StartAds();
    game::WorldMapReward* r = Make();
    rt().RunFrames(3);
    // Closing early must neither pay nor start the cool-down, which is why the button stays usable
    // for the second try.
    engine::AdMediation::CloseNextEarly(engine::AdFormat::Rewarded);
    r->ShowAd();
    Seconds(0.3f);
    EXPECT_EQ(player->Gold(), 0) << "closed early: nothing";
    EXPECT_TRUE(Usable(r));
    Seconds(1);
    r->ShowAd();
    Seconds(0.2f);
    EXPECT_EQ(player->Gold(), 50);
    // Still equal to now although more than a second of frames has passed: the fixture's clock
    // stands still while the countdown advances.
    EXPECT_EQ(Stored(), now);
    EXPECT_EQ(Events("WM_Coin_reward"), 1);
    EXPECT_TRUE(Waiting(r));
    EXPECT_EQ(r->timeText->text(), "9:59");
    EXPECT_FALSE(r->Rewarded()) << "a second report within the cool-down";
    EXPECT_EQ(Fresh()->Gold(), 50);
}

TEST_F(WorldMapRewardTest, CountdownIsRecomputedFromTheStoredTime) {
    game::LoadManager::checkIsCanRewardBtn = true;
    // Stored before Make, which reads it: 475 of the 600 seconds are used up, leaving 125, or
    // 2:05. The first frames take it just below that, and the fraction is dropped.
    game::WorldMapReward::StoreTime(*player, now.AddSeconds(-(600 - 125)));
    game::WorldMapReward* r = Make();
    rt().RunFrames(3);
    EXPECT_TRUE(Waiting(r));
    EXPECT_EQ(r->timeText->text(), "2:04") << "125 s left, a frame later";
    Seconds(126);
    EXPECT_TRUE(Usable(r));
}
