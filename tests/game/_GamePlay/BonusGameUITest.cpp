// The bonus stage's clock and display: the seconds shown, the alarm, the bar colour, the hold
// by the mission guide and the pause popup, the single end, and the gold per coin box.

#include <gtest/gtest.h>

#include "_GamePlay/BonusGameUI.h"
#include "_GamePlay/BoardDataSource.h"
#include "_UI/Popup/BonusPausePopup.h"
#include "game/_UI/Popup/InStageFixture.h"

namespace {

// Serves one and the same map for the numbers 1 to maps and null outside them: with maps at 3,
// numbers 0 and 4 give null. Ordinary stages and obstacle data are null throughout, so the stage
// can get its map from the bonus lookup alone.
class BonusMaps : public game::BoardDataSource {
public:
    game::StageMapData map;
    int maps = 3;
    const game::StageMapData* GetMapDataOrNULL(int) const override { return nullptr; }
    const game::StageMapData* GetBonusMapDataOrNull(int n) const override {
        return n >= 1 && n <= maps ? &map : nullptr;
    }
    const game::BlockProperty* GetObstacleDataOrNULL(game::EID) const override { return nullptr; }
};

class BonusStageTest : public InStageTest {
protected:
    void SetUp() override {
        InStageTest::SetUp();
        // 1/64 is exact in binary floating point, so adding up frame times brings no rounding
        // error into the second boundaries tested below.
        rt().SetFixedDelta(1.0f / 64);
        maps.map.moveCount = 99;
        maps.map.basicBlocks = {250000, 250001, 250002, 250003};
        maps.map.missions = {990586};
        // The data source, the display and the fever flag are in place before Init and GameStart,
        // which start the bonus stage from them.
        game::BoardDataSource::SetCurrent(&maps);
        bonus = engine::GameObject::Create("BonusGameUI")->AddComponent<game::BonusGameUI>();
        bonus->popupManager = manager;
        stage->bonusGameUI = bonus;
        game::StageManager::IsFeverOn = true;
        stage->Init();
        stage->GameStart();
        stage->isBonusStageStop = false;  // as when the mission guide has closed
    }
    void TearDown() override {
        // The current source points at a member of this fixture, so it is cleared before that
        // member is destroyed. The fever flag is static and would carry over into the next test.
        game::BoardDataSource::SetCurrent(nullptr);
        game::StageManager::IsFeverOn = false;
        InStageTest::TearDown();
    }

    BonusMaps maps;
    game::BonusGameUI* bonus = nullptr;
};

TEST_F(BonusStageTest, StartsOnARandomBonusMapWithTheClockFullAndHeld) {
    game::StageManager::IsFeverOn = true;
    // SetUp has already released the hold, so the stage is started a second time to see the state
    // GameStart itself leaves.
    stage->GameStart();
    EXPECT_GE(stage->BonusStageNumber, 1);
    EXPECT_LE(stage->BonusStageNumber, maps.maps);
    EXPECT_TRUE(stage->isBonusStageStop) << "held until the mission guide closes";
    EXPECT_TRUE(stage->isBonusStageStart);
    EXPECT_EQ(bonus->timeCountText, "60");
    EXPECT_EQ(stage->PreMoveCount, 99);
    Seconds(2);
    EXPECT_FLOAT_EQ(stage->bonusPreTime, 60) << "a held clock does not run";
}

TEST_F(BonusStageTest, CountsDownShowingWholeSecondsAndSoundsTheAlarmOnceAtNine) {
    Seconds(0.5f);
    // 59.5 s are left, and the display drops the fraction instead of rounding up to 60.
    EXPECT_EQ(bonus->timeCountText, "59");
    Seconds(50.25f);  // 50.75 s gone: 9.25 s left
    EXPECT_EQ(bonus->timeCountText, "9");
    EXPECT_TRUE(bonus->isActiveClock);
    Seconds(5);
    // About 4.25 s are left here. The lists still hold one entry each, so the alarm fired on
    // reaching nine and not again on later frames or seconds.
    EXPECT_EQ(bonus->clockTriggers, std::vector<std::string>{"TimeBomb"});
    EXPECT_EQ(bonus->clockImageTriggers, std::vector<std::string>{"StartRed"});
}

TEST_F(BonusStageTest, HalfTimeColoursTheBarHalfwayToRed) {
    Seconds(30);
    EXPECT_FLOAT_EQ(bonus->timeBarFill, 0.5f);
    // Half of 255 is 127.5, cut to 127 for green and blue, while red stays at 255.
    EXPECT_EQ(bonus->timeBarColor, (game::BonusGameUI::Rgba{255, 127, 127, 255}));
}

TEST(BonusGameUIColour, WhiteFullRedEmptyClampedOutside) {
    using Rgba = game::BonusGameUI::Rgba;
    const std::pair<float, Rgba> cases[] = {{1.0f, {255, 255, 255, 255}},
                                            {0.0f, {255, 0, 0, 255}},
                                            {1.5f, {255, 255, 255, 255}},
                                            {-0.5f, {255, 0, 0, 255}}};
    for (const auto& [f, colour] : cases) EXPECT_EQ(game::BonusGameUI::BarColor(f), colour) << f;
}

TEST_F(BonusStageTest, ThePausePopupHoldsTheClockUntilItCloses) {
    Seconds(1);
    const float before = stage->bonusPreTime;
    ASSERT_NE(door->OnBonusGamePause(), nullptr);
    Seconds(2);
    EXPECT_FLOAT_EQ(stage->bonusPreTime, before);
    manager->OnBackKey();
    // One frame passes after the back key before the clock is measured again.
    rt().Step();
    Seconds(1);
    EXPECT_LT(stage->bonusPreTime, before);
}

TEST_F(BonusStageTest, TimeUpEndsOnceAndPaysTheGoldOfEveryCoinBox) {
    for (int i = 0; i < 3; ++i) stage->CollectMission(game::EID::COIN_BOX, game::EColor::NONE, nullptr, 0);
    // Three boxes at 10 gold each make 30.
    EXPECT_EQ(stage->bonusGold, 30);
    EXPECT_EQ(stage->preMissions.front()->count, 99) << "a coin box lowers no mission";
    const int gold = player->Gold();
    // One second more than the full 60, so the clock surely reaches its end.
    Seconds(61);
    EXPECT_FALSE(stage->isBonusStageStart);
    EXPECT_FALSE(game::StageManager::IsFeverOn);
    EXPECT_EQ(bonus->goldCountText, "30");
    // No result template in this scene: the gold is paid at once, and only once.
    EXPECT_EQ(player->Gold(), gold + 30);
    // More time after the end shows that the finished stage does not pay again.
    Seconds(2);
    EXPECT_EQ(player->Gold(), gold + 30);
}

}  // namespace
