/*
 * Checks the automatic play switch on the map: a click flips the shared mode flag and shows or
 * hides the label at once, while the label's wording follows the stage list on the next frame.
 * Flag and list are static in EditorAutoModeControll, so the fixture resets them before and after
 * each test.
 */
#include "_UI/TemporaryScript.h"

#include <gtest/gtest.h>

#include "_GamePlay/_GameBlock/_Editor/EditorAutoModeControll.h"
#include "engine/EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace {

using game::EditorAutoModeControll;

class TemporaryScriptTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        EditorAutoModeControll::Reset();
        // Filled before Build, so that the test can see the stale entry removed when the map
        // starts.
        EditorAutoModeControll::TestStageList = {3};  // left over from an earlier run
        auto* canvas = engine::ui::UiFactory::MakeCanvas("Map");
        auto* node = engine::ui::UiFactory::Node(canvas->gameObject(), "AutoTest");
        script = game::TemporaryScript::Build(node->gameObject());
        rt().Step();
    }
    void TearDown() override {
        EditorAutoModeControll::Reset();
        EngineTest::TearDown();
    }
    engine::ui::Text& Text() { return *script->text; }
    game::TemporaryScript* script = nullptr;
};

}  // namespace

TEST_F(TemporaryScriptTest, TheSwitchShowsTheListedStagesWhileAutomaticPlayIsOn) {
    EXPECT_TRUE(EditorAutoModeControll::TestStageList.empty()) << "the map starts with no listed stage";
    EXPECT_FALSE(Text().gameObject()->activeSelf());
    script->OnClickAuto();
    EXPECT_TRUE(EditorAutoModeControll::_isAutoMode);
    EXPECT_TRUE(Text().gameObject()->activeSelf());
    // The text is rebuilt during a frame, so each change to the list needs a Step before it can be
    // read. An empty list leaves the prefix with its trailing space.
    rt().Step();
    EXPECT_EQ(Text().text(), "Auto ");
    EditorAutoModeControll::TestStageList = {5, 9};
    rt().Step();
    EXPECT_EQ(Text().text(), "Auto 5, 9");
    EditorAutoModeControll::TestStageList.clear();
    rt().Step();
    EXPECT_EQ(Text().text(), "Auto ");
    script->OnClickAuto();
    EXPECT_FALSE(EditorAutoModeControll::_isAutoMode);
    EXPECT_FALSE(Text().gameObject()->activeSelf());
}
