/*
 * Checks when a timeline player fires events, what pose it leaves and how it reacts to switching,
 * disabling and bad requests. The fixture puts a player and a canvas group on one object and logs
 * each event with its frame number. The tests then compare that log with times counted in frames,
 * starting from "Intro", which begins by itself in frame 1.
 */
#include "engine/TimelinePlayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"

using engine::GameObject;
using engine::TimelineData;
using engine::TimelinePlayer;

namespace {

class TimelinePlayerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Frames of 1/64 s: "Intro" lasts 8 frames, "Loop" 4.
        data = TimelineData::FromJson(R"({"defaultAnimation": "Intro", "animations": [
            {"name": "Intro", "duration": 0.125, "events": [{"time": 0, "name": "Start"},
                                                            {"time": 0.0625, "name": "Half"},
                                                            {"time": 0.125, "name": "End"}],
             "pose": {"alpha": [[0, 0], [1, 1]]}},
            {"name": "Loop", "duration": 0.0625, "events": [{"time": 0.03125, "name": "Tick"}]}]})");
        ASSERT_NE(data, nullptr);
        GameObject* g = GameObject::Create("Banner");
        group = g->AddComponent<engine::ui::CanvasGroup>();
        player = g->AddComponent<TimelinePlayer>();
        // The data and the starting animation are set after AddComponent, before the first frame
        // runs, which is when the player begins to play them.
        player->data = data;
        player->startingAnimation = "Intro";
        player->AddEventListener([this](const TimelinePlayer::TrackEntry& entry, const TimelineData::Event& e) {
            heard.push_back(std::to_string(rt().frameCount()) + " " + entry.animation->name + ":" + e.data->name);
        });
    }
    std::shared_ptr<const TimelineData> data;
    engine::ui::CanvasGroup* group = nullptr;
    TimelinePlayer* player = nullptr;
    std::vector<std::string> heard;
};

}  // namespace

TEST_F(TimelinePlayerTest, EventsFireOncePerPlayAtTheirFramesAndAPlayOnceHoldsItsEnd) {
    // Four frames more than the 8 of "Intro", to show that nothing fires again after the end.
    rt().RunFrames(12);
    EXPECT_EQ(heard, (std::vector<std::string>{"1 Intro:Start", "4 Intro:Half", "8 Intro:End"}));
    EXPECT_FLOAT_EQ(player->Current()->time, 0.125f);
    EXPECT_FLOAT_EQ(group->alpha, 1) << "the pose of the end holds";
}

TEST_F(TimelinePlayerTest, ALoopingAnimationFiresAgainEveryPass) {
    rt().Step();
    ASSERT_TRUE(player->SetAnimation(0, "Loop", true));
    heard.clear();
    // These are frames 2 to 9. The tick lies 2 frames into the loop, so it comes in frame 3, and
    // one 4-frame pass later in frame 7.
    rt().RunFrames(8);
    EXPECT_EQ(heard, (std::vector<std::string>{"3 Loop:Tick", "7 Loop:Tick"}));
}

TEST_F(TimelinePlayerTest, AListenerThatChangesTheAnimationDropsTheRestOfTheOldOne) {
    player->AddEventListener([this](const TimelinePlayer::TrackEntry&, const TimelineData::Event& e) {
        if (e.data->name == "Half") player->SetAnimation(0, "Loop", false);
    });
    rt().RunFrames(12);
    // The switch happens in frame 4, so "Loop" has its first frame in 5 and ticks in 6. Played
    // once, it gives no second tick in frame 10.
    EXPECT_EQ(heard, (std::vector<std::string>{"1 Intro:Start", "4 Intro:Half", "6 Loop:Tick"}))
        << "the new animation starts on the next frame; Intro's end never comes";
}

TEST_F(TimelinePlayerTest, SwitchedOffItIsHiddenAndItsClockStops) {
    rt().Step();
    player->SetEnabled(false);
    // Checked before any frame runs: the alpha must drop within SetEnabled itself.
    EXPECT_FLOAT_EQ(group->alpha, 0);
    rt().RunFrames(20);
    EXPECT_EQ(heard.size(), 1u);
    player->SetEnabled(true);
    rt().RunFrames(7);
    // One frame was played before the stop and 20 were skipped. The 7 remaining frames of "Intro"
    // are 22 to 28.
    EXPECT_EQ(heard.back(), "28 Intro:End");
}

TEST_F(TimelinePlayerTest, AnUnknownAnimationOrTrackIsRefusedAndTheCurrentOneGoesOn) {
    rt().Step();
    EXPECT_FALSE(player->SetAnimation(0, "Nothing", false));
    // The name exists here, so the refusal is due to the track number.
    EXPECT_FALSE(player->SetAnimation(1, "Loop", false));
    rt().RunFrames(8);
    EXPECT_EQ(heard.back(), "8 Intro:End");
}
