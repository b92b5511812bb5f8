/*
 * Follows the loading spinner from opening to its own timeout, and checks that closing it early
 * takes away the spinner alone.
 */
#include "_UI/Popup/LoadingPopup.h"

#include <gtest/gtest.h>

#include "_UI/Popup/TextLogPopup.h"

#include "game/_UI/Popup/LobbyFixture.h"

class LoadingPopupTest : public LobbyTest {};

TEST_F(LoadingPopupTest, TurnsByStepsIgnoresTheBackKeyAndGoesAfterAboutFiveSeconds) {
    manager->CallLoadingPop();
    rt().Step();
    auto* spinner = manager->TopPopup() ? dynamic_cast<game::LoadingPopup*>(manager->TopPopup()) : nullptr;
    ASSERT_NE(spinner, nullptr);
    // The popup is destroyed during the test, so its survival is read through a handle; the raw
    // pointer would dangle after the timeout.
    engine::Handle<game::LoadingPopup> h(spinner);
    Seconds(0.45f);
    // Seconds(0.45) runs 29 frames, about 0.453 s, which holds two full 0.2 s steps: 2 x 45 = 90
    // degrees.
    EXPECT_FLOAT_EQ(spinner->LoadingImage->localRotationZ(), 90.0f) << "45 degrees every 0.2 s";
    manager->OnBackKey();
    rt().Step();
    EXPECT_TRUE(h.get()) << "the back key does not close it";
    Seconds(4.0f);
    EXPECT_TRUE(h.get()) << "still waiting after 4.5 s";
    Seconds(1.0f);
    EXPECT_FALSE(h.get()) << "gone after about 5 s";
}

TEST_F(LoadingPopupTest, ClosingTheSpinnerLeavesAMessageOpenedOverIt) {
    manager->CallLoadingPop();
    manager->CallTextLog(game::TextLogSink::FailedSave);
    rt().Step();
    manager->CloseLoadingPop();
    rt().Step();
    EXPECT_EQ(Count<game::LoadingPopup>(), 0);
    EXPECT_EQ(Count<game::TextLogPopup>(), 1);
}
