// The main PLAY button on a booted map: the next stage, counted, outside automatic mode; the
// first listed stage in automatic mode, and nothing when no stage is listed.

#include "_UI/City/MainStageButton.h"

#include <gtest/gtest.h>

#include "CityFixture.h"
#include "engine/Analytics.h"

using namespace game;
using engine::ui::UiInspect;

namespace {
class MainStageButtonTest : public CityTest {
protected:
    void TearDown() override {
        EditorAutoModeControll::Reset();
        CityTest::TearDown();
    }
};
}  // namespace

TEST_F(MainStageButtonTest, PlayStartsTheNextStageOrInAutomaticModeTheFirstListedOne) {
    struct Case {
        const char* name;
        bool autoMode;
        std::vector<int> listed;
        int starts;  // 0: stays on the map
        int counted;
    };
    StoreProgress(10);
    ASSERT_TRUE(BootToMap());
    for (const Case& c : {Case{"next stage", false, {}, 11, 1}, Case{"automatic, nothing listed", true, {}, 0, 0},
                          Case{"automatic, listed", true, {7, 3}, 7, 0}}) {
        SCOPED_TRACE(c.name);
        LoadingImageManager::_isGameStart = false;  // on the map as after a stage
        engine::SceneManager::LoadScene("MainScene");
        rt().RunFrames(3);
        engine::Analytics::Reset();
        StageManager::StageNumber = 0;
        EditorAutoModeControll::_isAutoMode = c.autoMode;
        EditorAutoModeControll::TestStageList = c.listed;  // as the stage buttons left it

        ASSERT_TRUE(UiInspect::Press("PlayButton"));
        const bool left = rt().RunUntil([&] { return SceneName() == "GameScene"; }, 30);
        EXPECT_EQ(left, c.starts != 0);
        if (c.starts) {
            EXPECT_EQ(StageManager::StageNumber, c.starts);
        }
        int counted = 0;
        for (const auto& e : engine::Analytics::Events()) counted += e.name == "Play_button";
        EXPECT_EQ(counted, c.counted);
    }
}
