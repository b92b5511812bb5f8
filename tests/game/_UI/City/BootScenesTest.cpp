// The whole game headless: boot, the world map, a stage started from its button, played to
// its clear, and back to the map with its stars shown.

#include <gtest/gtest.h>

#include "_UI/Popup/StageEndPopups.h"
#include "_UI/City/DynamicScrollList_Plumkit.h"
#include "_UI/City/StageButton.h"
#include "CityFixture.h"

using namespace game;
using engine::ui::UiInspect;

TEST_F(CityTest, BootMapStageClearAndBackWithTheStars) {
    ASSERT_TRUE(BootToMap());
    rt().RunFrames(2);
    ASSERT_TRUE(UiInspect::Press("IntroPlay"));
    rt().RunFrames(64);
    ASSERT_FALSE(UiInspect::IsShown("Intro"));
    // The first arrival's login calendar pays and closes by itself; the limited offer, next in
    // the start-up queue, is closed.
    ASSERT_TRUE(rt().RunUntil([] { return !UiInspect::IsShown("Popup_WeeklyBonus"); }, 8 * 64));
    rt().RunFrames(20);
    ASSERT_TRUE(UiInspect::Press("Popup_LimitedShop/Panel/CloseButton"));
    rt().RunFrames(64);
    ASSERT_FALSE(UiInspect::IsShown("Popup_LimitedShop"));

    auto* map = rt().FindObjectOfType<DynamicScrollList_Plumkit>();
    ASSERT_NE(map, nullptr);
    StageButton* one = map->ButtonOfStage(1);
    ASSERT_NE(one, nullptr);
    ASSERT_TRUE(UiInspect::Press(one->gameObject()));
    rt().RunFrames(20);
    ASSERT_TRUE(UiInspect::Press("Popup_StageInfo/Panel/StartButton"));
    ASSERT_TRUE(rt().RunUntil([&] { return SceneName() == "GameScene"; }, 60));

    EditorAutoModeControll::_isAutoMode = true;  // the automatic player takes the moves
    StageEndPopups* popups = nullptr;
    ASSERT_TRUE(rt().RunUntil(
        [&] {
            if (!popups) popups = rt().FindObjectOfType<StageEndPopups>();
            return popups && popups->clearResults > 0;
        },
        60 * 64));
    EditorAutoModeControll::_isAutoMode = false;
    const int stars = popups->lastClearStars;
    ASSERT_GE(stars, 1);

    // Leaving the clear for the map through the result's way out and the loading screen.
    rt().RunFrames(2);
    ASSERT_TRUE(UiInspect::Press("Popup_MissionClear/Panel/Map"));
    ASSERT_TRUE(rt().RunUntil([&] { return SceneName() == "MainScene"; }, 60));
    rt().RunFrames(3);
    EXPECT_FALSE(UiInspect::IsShown("Intro"));
    map = rt().FindObjectOfType<DynamicScrollList_Plumkit>();
    ASSERT_NE(map, nullptr);
    map->ScrollTo(0);
    one = map->ButtonOfStage(1);
    ASSERT_NE(one, nullptr);
    ASSERT_TRUE(one->_childStars && one->_childStars->gameObject()->activeSelf());
    EXPECT_EQ(one->_childStars->sprite->id(), "map:stars:" + std::to_string(stars));
    EXPECT_EQ(map->_stageButton_Tint->parent(), map->ButtonOfStage(2)->gameObject());
    EXPECT_EQ(UiInspect::TextOf("PlayButton/Label"), "PLAY 2");
    EXPECT_EQ(PlayerData::GetInstance()->GetLevelStartCount(1), stars);
}
