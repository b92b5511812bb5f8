/*
 * Opens the rating prompt twice, closing it the first time and reviewing the second, so the mark
 * can only come from the review button.
 */
#include "_UI/Popup/RateUsPopup.h"

#include <gtest/gtest.h>

#include "game/_UI/Popup/LobbyFixture.h"

class RateUsPopupTest : public LobbyTest {};

TEST_F(RateUsPopupTest, OnlyTheReviewButtonOfTheRatingPromptMarksTheRating) {
    OpenListed<game::RateUsPopup>("Popup_Rate_Us");
    ASSERT_TRUE(Press("Popup_Rate_Us/Panel/CloseButton"));
    Seconds(0.5f);
    EXPECT_FALSE(player->IsRateUs());
    OpenListed<game::RateUsPopup>("Popup_Rate_Us");
    ASSERT_TRUE(Press("Popup_Rate_Us/Panel/Review"));
    EXPECT_TRUE(player->IsRateUs());
}
