// A world-map stage button pressed on a booted map: outside automatic mode it counts the press
// and opens the stage information; in automatic mode it chooses the stage for the listed run.

#include "_UI/City/StageButton.h"

#include <gtest/gtest.h>

#include "CityFixture.h"
#include "_UI/City/DynamicScrollList_Plumkit.h"
#include "engine/Analytics.h"

using namespace game;
using engine::ui::UiInspect;

namespace {
// Starts each test on the map with ten stages cleared, so stage 11 is the current one and the
// highest that can be pressed.
class StageButtonTest : public CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        StoreProgress(10);
        ASSERT_TRUE(BootToMap());
        LoadingImageManager::_isGameStart = false;  // back on the map as after a stage
        engine::SceneManager::LoadScene("MainScene");
        rt().RunFrames(3);
        // Comes last, so that events sent while booting and loading are not counted as presses.
        engine::Analytics::Reset();
    }
    void TearDown() override {
        // The mode and the stage list are static and would otherwise carry over into the next
        // test.
        EditorAutoModeControll::Reset();
        CityTest::TearDown();
    }
    // A failed ASSERT leaves only this helper, so the calling test still runs its own checks.
    void PressStage(int stage) {
        auto* map = engine::Runtime::Get().FindObjectOfType<DynamicScrollList_Plumkit>();
        ASSERT_NE(map, nullptr);
        // Brings the low stages back onto buttons before the lookup.
        map->ScrollTo(0);
        StageButton* b = map->ButtonOfStage(stage);
        ASSERT_NE(b, nullptr) << stage;
        ASSERT_TRUE(UiInspect::Press(b->gameObject()));
        rt().RunFrames(2);
    }
    static int Events(const std::string& name) {
        int n = 0;
        for (const auto& e : engine::Analytics::Events()) n += e.name == name;
        return n;
    }
};
}  // namespace

TEST_F(StageButtonTest, OutsideAutomaticModeAPressIsCountedAndOpensTheStageInformation) {
    PressStage(3);
    EXPECT_TRUE(UiInspect::IsShown("Popup_StageInfo"));
    EXPECT_EQ(Events("Stage_button"), 1);
    EXPECT_TRUE(EditorAutoModeControll::TestStageList.empty());
}

TEST_F(StageButtonTest, InAutomaticModePressesListAndUnlistStagesAndTheSwitchShowsTheList) {
    ASSERT_TRUE(UiInspect::Press("AutoTest/Auto"));
    rt().RunFrames(2);
    ASSERT_TRUE(EditorAutoModeControll::_isAutoMode);
    struct Step {
        int press;
        std::vector<int> listed;
        const char* shown;
    };
    // The presses run on from each other. A new stage joins at the end and a listed one is taken
    // out, so 3 leaves {3, 7, 11} as {7, 11} and returns as {7, 11, 3}.
    for (const Step& s : {Step{3, {3}, "Auto 3"}, Step{7, {3, 7}, "Auto 3, 7"}, Step{11, {3, 7, 11}, "Auto 3, 7, 11"},
                          Step{3, {7, 11}, "Auto 7, 11"}, Step{3, {7, 11, 3}, "Auto 7, 11, 3"},
                          Step{11, {7, 3}, "Auto 7, 3"}}) {
        SCOPED_TRACE(s.shown);
        PressStage(s.press);
        EXPECT_EQ(EditorAutoModeControll::TestStageList, s.listed);
        EXPECT_EQ(UiInspect::TextOf("AutoTest/AutoText"), s.shown);
    }
    // None of the six presses may open the popup or be counted.
    EXPECT_FALSE(UiInspect::IsShown("Popup_StageInfo"));
    EXPECT_EQ(Events("Stage_button"), 0);
    EXPECT_EQ(SceneName(), "MainScene");
}
