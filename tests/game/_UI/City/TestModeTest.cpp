/*
 * Runs the test mode component in a bare scene with links set by hand, and checks what its first
 * frame does to the star chest and the edit button.
 */
#include "_UI/City/TestMode.h"

#include <gtest/gtest.h>

#include "_UI/City/StarChestStatus.h"
#include "engine/EngineFixture.h"
#include "engine/GameObject.h"

using namespace engine;
using namespace game;

namespace {
class TestModeTest : public EngineTest {};
}  // namespace

TEST_F(TestModeTest, StartTurnsOnTheChestTestModeAndShowsTheEditButton) {
    auto* chest = GameObject::Create("StarChest")->AddComponent<StarChestStatus>();
    GameObject* button = GameObject::Create("EditStage");
    button->SetActive(false);
    auto* mode = GameObject::Create("TestMode")->AddComponent<TestMode>();
    mode->starChest = chest;
    mode->editStageButton = button;
    // Adding the component changes nothing yet. The work waits for the first frame, which leaves
    // time to set the links.
    EXPECT_FALSE(chest->IsEditMode);
    rt().Step();
    EXPECT_TRUE(chest->IsEditMode);
    EXPECT_TRUE(button->activeSelf());
}

TEST_F(TestModeTest, UnsetOrVanishedLinksAreSkipped) {
    auto* chest = GameObject::Create("StarChest")->AddComponent<StarChestStatus>();
    GameObject::Create("TestMode")->AddComponent<TestMode>();
    GameObject* button = GameObject::Create("EditStage");
    auto* mode = GameObject::Create("TestMode2")->AddComponent<TestMode>();
    mode->editStageButton = button;
    // The first component has no links and this one points to a destroyed object. Both must get
    // through the next frame.
    GameObject::Destroy(button);
    rt().Step();
    EXPECT_FALSE(chest->IsEditMode);  // a scene links its chest or has no test mode for it
}
