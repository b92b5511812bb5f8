#include "_UI/StageButtons.h"

#include <gtest/gtest.h>

#include "game/_GamePlay/StageSceneFixture.h"

#include "_GamePlay/ProcessWide.h"
#include "_GamePlay/StageSession.h"
#include "_GamePlay/_GameBlock/_Editor/EditorAutoModeControll.h"
#include "_GamePlay/_Manager/LogicManager.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "engine/TempDir.h"
#include "engine/ui/UiInspect.h"

namespace {

using StageButtonsTest = StageSceneTest;

}  // namespace

// The button beside the missions shows the mission guide again, while the board waits for the
// player as a swap would; while the board is busy it does nothing.
TEST_F(StageButtonsTest, TheGuideButtonShowsTheMissionsWhileTheBoardWaits) {
    game::StageSession::Begin(1, 1, false);
    engine::Runtime::Get().Step();
    const game::LogicManager* logic = game::LogicManager::GetInstance();
    ASSERT_NE(logic, nullptr);
    ASSERT_FALSE(logic->IsState("WAITUSERINPUT"));
    ASSERT_TRUE(engine::ui::UiInspect::Press("MissionGuide"));
    engine::Runtime::Get().Step();
    EXPECT_EQ(engine::ui::UiInspect::Find("Popup_MissionGuid"), nullptr) << "opened while the board is busy";

    ASSERT_TRUE(engine::Runtime::Get().RunUntil([logic] { return logic->IsState("WAITUSERINPUT"); }, 3000));
    ASSERT_TRUE(engine::ui::UiInspect::Press("MissionGuide"));
    engine::Runtime::Get().Step();
    EXPECT_NE(engine::ui::UiInspect::Find("Popup_MissionGuid"), nullptr);
}
