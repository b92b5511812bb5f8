// The bonus-stage box on the world map: the stars toward it, and a full box played through
// the bonus stage to its result and back to the map, its gold paid once.

#include "_UI/City/BonusBoxStatus.h"

#include <gtest/gtest.h>

#include "_GamePlay/StageManager.h"
#include "_Small Function/PlayerData.h"
#include "_UI/Popup/LoadingImageManager.h"
#include "CityFixture.h"
#include "engine/SceneManager.h"

using namespace game;
using engine::ui::UiInspect;

namespace {

class BonusBoxStatusTest : public CityTest {
protected:
    // Best stars of three on stages 1..n.
    static void StoreStars(int n) {
        std::vector<std::pair<int, int>> stars;
        for (int s = 1; s <= n; ++s) stars.emplace_back(s, 3);
        StoreProgress(n, stars);
    }
    // On the map as after a stage (no intro over it).
    bool OnTheMap() {
        if (!BootToMap()) return false;
        LoadingImageManager::_isGameStart = false;
        engine::SceneManager::LoadScene("MainScene");
        rt().RunFrames(3);
        return SceneName() == "MainScene";
    }
};

}  // namespace

TEST(BonusBoxStatus, CountsThirtyStarsForEveryBoxOpened) {
    const int cases[][3] = {{0, 0, 0}, {29, 0, 29}, {95, 2, 35}, {50, 2, 0}, {60, 2, 0}};
    for (const auto& c : cases) EXPECT_EQ(BonusBoxStatus::Gathered(c[0], c[1]), c[2]) << c[0] << " " << c[1];
}

TEST_F(BonusBoxStatusTest, ABoxShortOfStarsOpensNothing) {
    StoreStars(3);
    ASSERT_TRUE(OnTheMap());
    EXPECT_EQ(UiInspect::TextOf("BonusBox/Status"), "9 / 30");
    EXPECT_FALSE(UiInspect::IsShown("BonusBox/Ready"));
    ASSERT_TRUE(UiInspect::Press("BonusBox/Button"));
    rt().RunFrames(120);
    EXPECT_EQ(SceneName(), "MainScene");
    EXPECT_EQ(PlayerData::GetInstance()->StarBoxOpenCount(), 0);
}

TEST_F(BonusBoxStatusTest, AFullBoxPlaysTheBonusStageToItsResultAndBack) {
    StoreStars(12);  // 36 stars
    ASSERT_TRUE(OnTheMap());
    EXPECT_EQ(UiInspect::TextOf("BonusBox/Status"), "36 / 30");
    EXPECT_TRUE(UiInspect::IsShown("BonusBox/Ready"));
    const int gold = PlayerData::GetInstance()->Gold();
    ASSERT_TRUE(UiInspect::Press("BonusBox/Button"));
    ASSERT_TRUE(rt().RunUntil([&] { return SceneName() == "BonusGameScene"; }, 600));
    EXPECT_TRUE(StageManager::IsFeverOn);
    EXPECT_EQ(PlayerData::GetInstance()->StarBoxOpenCount(), 1);

    // The clock runs once the mission guide is closed; let the time run out.
    StageManager* stage = nullptr;
    ASSERT_TRUE(rt().RunUntil([&] { return (stage = StageManager::GetInstance()) && stage->isBonusStageStart; }, 600));
    stage->bonusGold = 40;
    stage->bonusPreTime = 0.05f;
    stage->isBonusStageStop = false;
    ASSERT_TRUE(rt().RunUntil([] { return UiInspect::IsShown("Popup_BonusResult"); }, 600));
    rt().RunFrames(30);
    EXPECT_FALSE(StageManager::IsFeverOn);
    EXPECT_EQ(PlayerData::GetInstance()->Gold(), gold + 40) << "paid once";
    EXPECT_EQ(UiInspect::TextOf("Popup_BonusResult/Panel/GoldText"), "+40");
    EXPECT_EQ(UiInspect::TextOf("Popup_BonusResult/Panel/StarCount"), "6 / 30");

    ASSERT_TRUE(UiInspect::Press("Popup_BonusResult/Panel/Map"));
    ASSERT_TRUE(rt().RunUntil([&] { return SceneName() == "MainScene"; }, 600));
    rt().RunFrames(3);
    EXPECT_EQ(PlayerData::GetInstance()->Gold(), gold + 40);
    EXPECT_EQ(UiInspect::TextOf("BonusBox/Status"), "6 / 30");
}
