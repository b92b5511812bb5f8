/*
 * Runs the clear ceremony in place of the animated banner and checks when a touch may skip it and
 * what ends it. Opening it turns on the manager's stage-end lock. Touches are ignored until
 * kAnnounceSeconds have passed; then one touch turns the moves left into points and opens the
 * result. A result that comes without a touch also closes the ceremony and releases the lock.
 */
#include "_UI/Popup/CongratulationClearPopup.h"

#include <gtest/gtest.h>

#include "engine/Handle.h"
#include "game/_UI/Popup/StageEndFixture.h"

using engine::ui::UiInspect;
using game::CongratulationClearPopup;

class CongratulationClearPopupTest : public StageEndTest {
protected:
    // The ceremony as the scene's victory template, in place of the clear banner.
    void SetUp() override {
        StageEndTest::SetUp();
        // Comes after the base set-up, so that the ceremony is the one found under the popup name
        // Popup_CongratulationClear.
        CongratulationClearPopup::Register();
    }
    CongratulationClearPopup* OpenCeremony() {
        stage->IsSkipAble = true;
        stage->PreMoveCount = 4;
        stageEnd->OnCongratulationClear();
        rt().Step();
        return Open<CongratulationClearPopup>();
    }
    bool Touch() { return Press("Popup_CongratulationClear/SkipScreen"); }
};

TEST_F(CongratulationClearPopupTest, ATouchSkipsOnlyAfterTheCeremonyStartsAndOnlyOnce) {
    // A handle: the skip opens the result, which may close and free the ceremony.
    engine::Handle<CongratulationClearPopup> c = OpenCeremony();
    ASSERT_TRUE(c);
    EXPECT_TRUE(manager->IsStageClear) << "the stage-end lock is on from the start";
    const int score = stage->PreScore;

    ASSERT_TRUE(Touch());
    EXPECT_FALSE(c->isSkipButtonTouch) << "announcing: the touch does nothing";
    EXPECT_EQ(stage->PreMoveCount, 4);

    Seconds(CongratulationClearPopup::kAnnounceSeconds);
    ASSERT_TRUE(c->isSkipAble);
    ASSERT_TRUE(Touch());
    // The skip may already have freed the ceremony. The handle is then empty and there is no flag
    // left to read.
    if (c) {
        EXPECT_TRUE(c->isSkipButtonTouch);
    }
    EXPECT_EQ(stage->PreMoveCount, 0) << "the moves left became points";
    EXPECT_GT(stage->PreScore, score);
    EXPECT_EQ(stageEnd->clearResults, 1) << "the skip opens the result";

    const int after = stage->PreScore;
    // The outcome of this press is not asserted, since the button may be gone with the ceremony.
    // Either way the score and the number of results must stay as they are.
    Touch();
    EXPECT_EQ(stage->PreScore, after);
    EXPECT_EQ(stageEnd->clearResults, 1);
}

TEST_F(CongratulationClearPopupTest, TheBackKeyDoesNothingWhileItIsUp) {
    ASSERT_NE(OpenCeremony(), nullptr);
    Seconds(1.0f);
    manager->OnBackKey();
    Seconds(0.5f);
    EXPECT_NE(Open<CongratulationClearPopup>(), nullptr);
    // The key must not be passed on either, so the recorder has no such call.
    EXPECT_EQ(recorder->Count("OnBackKey"), 0);
    EXPECT_EQ(UiInspect::Find("Popup_GamePause"), nullptr) << "no pause over the ceremony";
}

TEST_F(CongratulationClearPopupTest, TheResultClosesTheCeremonyAndReleasesTheLock) {
    ASSERT_NE(OpenCeremony(), nullptr);
    Seconds(CongratulationClearPopup::kAnnounceSeconds);
    // No touch comes before this, so the result alone has to close the ceremony and release the
    // lock.
    stageEnd->OnMissionClear(2);
    Seconds(0.5f);
    EXPECT_EQ(Open<CongratulationClearPopup>(), nullptr);
    EXPECT_NE(UiInspect::Find("Popup_MissionClear"), nullptr);
    EXPECT_FALSE(manager->IsStageClear);
}
