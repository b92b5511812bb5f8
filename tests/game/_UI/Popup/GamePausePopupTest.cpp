/*
 * Opens the pause popup through `door`, as the stage does, then leaves it by the back key, the
 * music switch or the leave buttons. The checks read the effects outside the popup: whether blocks
 * may be swapped, what the player data stores, and which scene change is under way.
 */
#include "_UI/Popup/GamePausePopup.h"

#include <gtest/gtest.h>

#include "game/_UI/Popup/InStageFixture.h"
#include "engine/ui/Toggle.h"

using engine::ui::UiInspect;

class GamePausePopupTest : public InStageTest {};

TEST_F(GamePausePopupTest, BackKeyActsOnlyAfterTheGuardAndFreesTheBoard) {
    ASSERT_NE(door->OnGamePause(), nullptr);
    rt().Step();
    EXPECT_FALSE(blocks->SwapsAllowed());
    Seconds(0.2f);
    manager->OnBackKey();
    rt().Step();
    EXPECT_EQ(OpenCount(), 1) << "closed within 0.3 s of opening";
    // At 1/64 s a frame the first key press came 14 frames after opening, about 0.22 s. These 10
    // frames and the step between bring the second to about 0.39 s, past the 0.3 s guard.
    Seconds(0.15f);
    manager->OnBackKey();
    Seconds(0.5f);  // the closing animation
    EXPECT_EQ(OpenCount(), 0);
    EXPECT_TRUE(blocks->SwapsAllowed());
}

TEST_F(GamePausePopupTest, MusicSwitchIsStoredAndShownOnTheNextOpening) {
    door->OnGamePause();
    rt().Step();
    auto* music = UiInspect::Find("Popup_GamePause/Panel/Music")->GetComponent<engine::ui::Toggle>();
    ASSERT_TRUE(music->isOn());
    ASSERT_TRUE(Press("Popup_GamePause/Panel/Music"));
    EXPECT_FALSE(player->IsPlayBGM());
    EXPECT_TRUE(player->IsPlaySFX());
    Seconds(0.4f);
    manager->OnBackKey();
    Seconds(0.5f);
    ASSERT_EQ(OpenCount(), 0);

    door->OnGamePause();
    rt().Step();
    music = UiInspect::Find("Popup_GamePause/Panel/Music")->GetComponent<engine::ui::Toggle>();
    EXPECT_FALSE(music->isOn());
    EXPECT_FALSE(player->IsPlayBGM()) << "showing the stored state writes nothing back";
}

TEST_F(GamePausePopupTest, OpeningClosesEveryOtherPopupAndIsRefusedDuringABoosterAnimation) {
    door->OnClickBuyItem(0);
    rt().Step();
    door->OnGamePause();
    Seconds(0.5f);
    ASSERT_EQ(OpenCount(), 1);
    EXPECT_NE(manager->TopPopup()->gameObject()->GetComponent<game::GamePausePopup>(), nullptr);

    // Waits out the guard and closes the popup, so that the null result below can come only from
    // `IsItemAnimation`, not from a popup still open.
    Seconds(0.4f);
    manager->OnBackKey();
    Seconds(0.5f);
    manager->IsItemAnimation = true;
    EXPECT_EQ(door->OnGamePause(), nullptr);
}

TEST_F(GamePausePopupTest, MapAndReplayLeaveThroughTheLoadingScreenOnce) {
    door->OnGamePause();
    rt().Step();
    ASSERT_TRUE(Press("Popup_GamePause/Panel/Map"));
    // The buttons can still be pressed after the first choice, so `Press` succeeds, but the counts
    // below show that only the first Map press started a scene change.
    ASSERT_TRUE(Press("Popup_GamePause/Panel/Map"));
    ASSERT_TRUE(Press("Popup_GamePause/Panel/Replay"));
    EXPECT_EQ(Leaving("MainScene"), 1);
    EXPECT_EQ(Leaving("GameScene"), 0) << "leave buttons act once per popup";
    EXPECT_TRUE(player->IsTutoBonusStageBox());
}
