/*
 * Checks the price of continuing a failed stage and the point at which no further continue is
 * offered, read from the popup flags and the recorded calls.
 */
#include "_GamePlay/RecordingStagePopups.h"

#include <gtest/gtest.h>

#include "engine/EngineFixture.h"
#include "engine/GameObject.h"

using namespace game;

TEST(RecordingStagePopups, ContinuePriceRisesWithEachContinue) {
    // From the third continue on the price stays at 1000, and a negative count is priced like the
    // first.
    const std::pair<int, int> table[] = {{0, 500}, {1, 700}, {2, 1000}, {3, 1000}, {-1, 500}};
    for (const auto& [continues, price] : table) EXPECT_EQ(RecordingStagePopups::ContinuePrice(continues), price);
}

class RecordingStagePopupsTest : public EngineTest {};

TEST_F(RecordingStagePopupsTest, ThreeContinuesTakenGoStraightToTheFailResult) {
    auto* popups = engine::GameObject::Create("PopupManager")->AddComponent<RecordingStagePopups>();
    popups->OnBuyToRemainMove(2);
    EXPECT_TRUE(popups->continueOfferOpen);
    EXPECT_FALSE(popups->PayContinue());  // no stage and no player data: nothing is charged
    popups->DeclineContinue();
    EXPECT_TRUE(popups->failResultOpen);

    // A new object starts with an empty call list, so the exact sequence can be compared: three
    // continues taken lead to the fail with no offer between.
    auto* fresh = engine::GameObject::Create("PopupManager")->AddComponent<RecordingStagePopups>();
    fresh->OnBuyToRemainMove(3);
    EXPECT_FALSE(fresh->continueOfferOpen);
    EXPECT_EQ(fresh->calls, (std::vector<std::string>{"OnBuyToRemainMove(3)", "OnMissionFail"}));
}
