/*
 * Runs the texture scroll of a bolt's line materials, and the removal of a bolt's surplus
 * children, on a live engine runtime. The materials are shared objects listed in LightningMat, so
 * their offsets outlive the component and are read both while it runs and after its object is
 * destroyed.
 */
#include "_GamePlay/LineRendererManager.h"

#include <gtest/gtest.h>

#include "engine/EngineFixture.h"
#include "engine/GameObject.h"

using namespace game;

namespace {

TEST(LineRendererManager, ScrollStepWrapsAtOne) {
    // A step adds 0.167, and a sum past one restarts at 0 instead of keeping the excess: 0.83
    // gives 0.997, while 0.835 would give 1.002 and so gives 0.
    const std::pair<float, float> cases[] = {{0, 0.167f}, {0.5f, 0.667f}, {0.835f, 0}, {0.9f, 0}, {0.83f, 0.997f}};
    for (const auto& [from, to] : cases) EXPECT_NEAR(LineRendererManager::NextOffset(from), to, 1e-5f) << from;
}

class LineRendererManagerTest : public EngineTest {};

TEST_F(LineRendererManagerTest, ScrollsWhileAliveAndLeavesTheSharedMaterialsClean) {
    auto a = std::make_shared<engine::Material>("a");
    auto b = std::make_shared<engine::Material>("b");
    a->SetTextureOffset("_MainTex", {0.25f, 0});
    engine::GameObject* bolt = engine::GameObject::Create("Bolt");
    for (int i = 0; i < 3; ++i) engine::GameObject::Create("Part" + std::to_string(i), bolt);
    auto* lines = bolt->AddComponent<LineRendererManager>();
    lines->LightningMat = {a, b, nullptr};
    rt().RunFrames(10);  // 10/64 s: two steps of 0.07 s
    // Two steps of 0.167 move y alone, and the null entry in the list stops neither material.
    EXPECT_NEAR(a->GetTextureOffset("_MainTex").y, 0.334f, 1e-4f);
    EXPECT_FLOAT_EQ(a->GetTextureOffset("_MainTex").x, 0.25f);
    EXPECT_NEAR(b->GetTextureOffset("_MainTex").y, 0.334f, 1e-4f);

    engine::GameObject::Destroy(bolt);
    rt().Step();
    // The whole offset goes back to zero, x included, although a started at x 0.25.
    EXPECT_EQ(a->GetTextureOffset("_MainTex"), (engine::Vec2{0, 0}));
    EXPECT_EQ(b->GetTextureOffset("_MainTex"), (engine::Vec2{0, 0}));
}

TEST_F(LineRendererManagerTest, DestroyChildKeepsOnlyTheFirstChild) {
    engine::GameObject* bolt = engine::GameObject::Create("Bolt");
    engine::GameObject* first = engine::GameObject::Create("First", bolt);
    engine::GameObject::Create("Second", bolt);
    engine::GameObject::Create("Third", bolt);
    bolt->AddComponent<LineRendererManager>()->DestroyChild();
    rt().Step();
    ASSERT_EQ(bolt->childCount(), 1);
    EXPECT_EQ(bolt->GetChild(0), first);
}

}  // namespace
