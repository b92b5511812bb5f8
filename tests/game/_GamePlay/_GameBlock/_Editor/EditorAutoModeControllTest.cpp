/*
 * Runs one table of cases against StepListedRun, whose inputs and results lie partly in static
 * state: the stage list, the try counter and the current stage number. Each case resets that
 * state, sets all three values, takes a single step, then checks the returned move and what the
 * step left behind.
 */
#include "_GamePlay/_GameBlock/_Editor/EditorAutoModeControll.h"

#include <gtest/gtest.h>

#include "_GamePlay/StageManager.h"

namespace {

using game::EditorAutoModeControll;
using game::StageManager;

// One result of the current stage in the listed stages' run: where it goes next.
TEST(EditorAutoModeControll, TheListedRunReplaysEachStageThenMovesThroughTheList) {
    struct Case {
        const char* name;
        std::vector<int> list;
        int stage;
        // Tries counted before the step: 3 comes back as 4 on the same stage, while 9 ends the
        // stage and comes back as 0.
        int nowCount;
        // what follows
        bool moves;
        std::string scene;
        // Compared, like the scene, only when a move is returned, so the first case's values go
        // unchecked.
        int picture;
        int stageAfter;
        int nowCountAfter;
        std::vector<int> listAfter;
    };
    const Case cases[] = {
        {"no list: no run", {}, 5, 0, false, "", 0, 5, 0, {}},
        {"tries left: the same stage", {5, 9}, 5, 3, true, "GameScene", 0, 5, 4, {5, 9}},
        {"tries done: the next entry", {5, 9}, 5, 9, true, "GameScene", 0, 9, 0, {5, 9}},
        {"one entry: the next stage number", {5}, 5, 9, true, "GameScene", 0, 6, 0, {5}},
        {"last entry: back to the map", {5, 9}, 9, 9, true, "MainScene", 100, 9, 0, {}},
        {"a stage not listed: back to the map", {5, 9}, 7, 9, true, "MainScene", 100, 7, 0, {}},
    };
    for (const Case& c : cases) {
        EditorAutoModeControll::Reset();
        EditorAutoModeControll::TestStageList = c.list;
        EditorAutoModeControll::NowCount = c.nowCount;
        StageManager::StageNumber = c.stage;
        const auto next = EditorAutoModeControll::StepListedRun();
        ASSERT_EQ(next.has_value(), c.moves) << c.name;
        if (next) {
            EXPECT_EQ(next->scene, c.scene) << c.name;
            EXPECT_EQ(next->picture, c.picture) << c.name;
        }
        EXPECT_EQ(StageManager::StageNumber, c.stageAfter) << c.name;
        EXPECT_EQ(EditorAutoModeControll::NowCount, c.nowCountAfter) << c.name;
        EXPECT_EQ(EditorAutoModeControll::TestStageList, c.listAfter) << c.name;
    }
    // The statics outlive this test, so they are put back for whatever runs next in the process.
    EditorAutoModeControll::Reset();
    StageManager::StageNumber = 0;
}

}  // namespace
