/*
 * Drives the lava slide through a real animator with two states. The controller listens to the
 * Spread state: while it plays, the object moves from the neighbouring side to its own cell and is
 * drawn one order lower, and at the end the position, the order and the direction flag are put
 * back.
 */
#include "_ControllerEvent/LavaController.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/Animator.h"
#include "engine/EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"

using namespace game;

namespace {

class LavaControllerTest : public EngineTest {};

TEST_F(LavaControllerTest, SlidesFromTheCellItCameFromDuringOnePlay) {
    auto controller = std::make_shared<engine::AnimatorController>("Lava");
    controller->AddBool("UP").AddBool("DOWN").AddBool("LEFT").AddBool("RIGHT").AddTrigger("Spread");
    controller->AddState({"Idle", 1, true, {}});
    controller->AddState({"Spread", 0.5f, false, {}});
    controller->AddTransition({"Idle", "Spread", {{"Spread", engine::AnimatorController::ConditionMode::Trigger, 0}}, false});
    controller->AddTransition({"Spread", "Idle", {}, true});

    for (int round = 0; round < 2; ++round) {  // a second slide goes to its own cell
        SCOPED_TRACE(round);
        engine::GameObject* lava = engine::GameObject::Create("Lava");
        // The rest position differs per round, 3 and then 4, so a target remembered from the first
        // slide would show up in the second.
        lava->SetLocalPosition({2, 3.0f + static_cast<float>(round), 0});
        auto* sprite = lava->AddComponent<engine::SpriteRenderer>();
        sprite->sortingOrder = 10;
        auto* animator = lava->AddComponent<engine::Animator>(controller);
        auto* slide = lava->AddComponent<LavaController>();
        animator->AddStateListener(slide, "Spread");
        rt().Step();
        // The direction has to be set before the trigger, since the slide reads it when the state
        // is entered.
        animator->SetBool("UP", true);
        animator->SetTrigger("Spread");
        rt().Step();  // entered
        rt().Step();
        // One frame into an upward slide the object is still about 0.8 below its rest height.
        EXPECT_NEAR(lava->localPosition().y, 2.2f + static_cast<float>(round), 0.05f);
        EXPECT_EQ(sprite->sortingOrder, 9);
        // 40 frames at 64 a second are 0.625 s, longer than the 0.5 s state.
        rt().RunFrames(40);  // past the half second
        EXPECT_NEAR(lava->localPosition().y, 3.0f + static_cast<float>(round), 1e-4f);
        EXPECT_FLOAT_EQ(lava->localPosition().x, 2);
        EXPECT_EQ(sprite->sortingOrder, 10);
        EXPECT_FALSE(animator->GetBool("UP"));
    }
}

}  // namespace
