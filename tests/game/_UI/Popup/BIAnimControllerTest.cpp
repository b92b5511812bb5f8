/*
 * Plays the stage-clear banner in a running scene and follows it through the animation it is on,
 * the moves and score of the stage, and its backdrop. A test opens the banner through the
 * stage-end door with four moves left and steps frames until the animation it needs is playing.
 * While the announcement runs a touch has no effect; during the closing animation the first touch
 * turns the moves into points and opens the result. Left alone, the banner is driven by events on
 * its timeline, so one test also feeds an event to the handler by hand.
 */
#include "_UI/Popup/BIAnimController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "_ControllerEvent/StageClearDelegate.h"
#include "engine/ui/Image.h"
#include "game/_UI/Popup/StageEndFixture.h"

using engine::ui::UiInspect;
using game::BIAnimController;

class BIAnimControllerTest : public StageEndTest {
protected:
    // The stage is prepared before the banner opens: four moves left give the skip a known worth,
    // and IsSkipAble starts true so that a test can see the skip turn it off.
    BIAnimController* OpenBanner() {
        stage->IsSkipAble = true;
        stage->PreMoveCount = 4;
        stageEnd->OnCongratulationClear();
        return Open<BIAnimController>();
    }
    // Empty both without an animation component and without a current track entry, so it can be
    // polled before the timeline has begun.
    static std::string Playing(BIAnimController* b) {
        const auto* entry = b->biAnimation ? b->biAnimation->Current() : nullptr;
        return entry ? entry->animation->name : "";
    }
    // Steps until the banner plays `animation`; false when it never does.
    bool RunUntilPlaying(BIAnimController* b, const std::string& animation) {
        return rt().RunUntil([&] { return Playing(b) == animation; }, 200);
    }
    bool Touch() { return Press("Popup_CongratulationClear"); }
};

TEST_F(BIAnimControllerTest, ATouchDoesNothingWhileItAnnouncesAndSkipsOnceWhileItCloses) {
    BIAnimController* b = OpenBanner();
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(RunUntilPlaying(b, b->startAnimationName));
    EXPECT_TRUE(manager->IsStageClear) << "the stage-end lock is on from its start";
    // Taken before any touch, so that the later check counts just what the skip adds: 4 moves at
    // kSkipScorePerMove each.
    const int score = stage->PreScore;
    ASSERT_TRUE(Touch());
    EXPECT_FALSE(b->isSkipButtonTouch) << "announcing: the touch does nothing";
    EXPECT_EQ(stage->PreMoveCount, 4);

    ASSERT_TRUE(RunUntilPlaying(b, b->endAnimationName));
    EXPECT_TRUE(UiInspect::IsShown("Popup_CongratulationClear/Skeleton/Ribbon/SkipHint"));
    // Two touches before the banner is gone: only the first skips.
    UiInspect::Press("Popup_CongratulationClear");
    b->TouchSkipScreen();
    rt().Step();
    EXPECT_EQ(stage->PreMoveCount, 0) << "the moves left became points";
    EXPECT_EQ(stage->PreScore, score + 4 * game::StageManager::kSkipScorePerMove);
    EXPECT_EQ(stageEnd->clearResults, 1) << "the skip opens the result";
    EXPECT_EQ(Open<BIAnimController>(), nullptr) << "the skip closes the banner";
    EXPECT_FALSE(stage->IsSkipAble);
}

TEST_F(BIAnimControllerTest, ItsEventsAnnounceCloseThenStartTheBombingUnderAClearBackdrop) {
    BIAnimController* b = OpenBanner();
    ASSERT_NE(b, nullptr);
    std::vector<std::string> seen;
    engine::ui::Image* backdrop = b->gameObject()->GetComponent<engine::ui::Image>();
    for (int i = 0; i < 200 && !gameUI->skipTextShown; ++i) {
        rt().Step();
        // Only changes are recorded, so an animation that lasts many frames appears once in the
        // list.
        if (seen.empty() || seen.back() != Playing(b)) seen.push_back(Playing(b));
        // The flag is read again after the step, because the frame that raises it is also the one
        // that clears the backdrop.
        if (!gameUI->skipTextShown) {
            EXPECT_GT(backdrop->color.a, 0);
        }
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"", "Announce", "Close"}))
        << "one frame with the graphic off, then the timeline (its set-up passes within its first frame)";
    ASSERT_TRUE(gameUI->skipTextShown) << "the second-end event started the bombing";
    EXPECT_EQ(backdrop->color.a, 0);
    Seconds(2.0f);
    ASSERT_NE(Open<BIAnimController>(), nullptr) << "it stays until skipped or the result opens";
    EXPECT_TRUE(b->isSkipAble);

    // The result is the other way out besides a skip. It has to take down the banner, the skip
    // text and the stage-end lock within one step.
    stageEnd->OnMissionClear(2);
    rt().Step();
    EXPECT_EQ(Open<BIAnimController>(), nullptr);
    EXPECT_FALSE(gameUI->skipTextShown);
    EXPECT_FALSE(manager->IsStageClear);
    EXPECT_LE(manager->notchCount, 1) << "at most the result's own: the banner gave its back";
}

TEST_F(BIAnimControllerTest, TheBackKeyDoesNothingWhileItIsUp) {
    ASSERT_NE(OpenBanner(), nullptr);
    Seconds(1.0f);
    manager->OnBackKey();
    // Time for a close or a pause popup to appear, had the key started one.
    Seconds(0.5f);
    EXPECT_NE(Open<BIAnimController>(), nullptr);
    EXPECT_EQ(UiInspect::Find("Popup_GamePause"), nullptr) << "no pause over the banner";
}

TEST_F(BIAnimControllerTest, AnEventOfAnotherNameIsIgnoredAndAMissingNameNeverMatches) {
    BIAnimController* b = OpenBanner();
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(RunUntilPlaying(b, b->startAnimationName));
    game::StageClearDelegate* delegate = gameUI->stageClearDelegate.get();
    const engine::TimelineData::EventData other{"Sparkle"};
    // The event only points at its data, so the local above has to outlive the call to the
    // handler.
    engine::TimelineData::Event e;
    e.data = &other;
    delegate->HandleAnimationStateEvent(*b->biAnimation->Current(), e);
    EXPECT_EQ(Playing(b), b->startAnimationName);
    EXPECT_FALSE(b->isSkipAble);

    delegate->firstEventName = "NoSuchEvent";
    // The name is looked up in this call, so firstEventName has to be changed before it. A failed
    // lookup leaves the event data null, and null matches no event.
    delegate->SetAnimationEvent(b->biAnimation.get(), b);
    EXPECT_EQ(delegate->firstEndEventData, nullptr);
    Seconds(2.0f);
    EXPECT_FALSE(b->isSkipAble) << "without its first-end event the banner never closes";
}
