/*
 * Runs one shine over a sprite's material, reading the shader values that ShiningItem writes:
 * _TimeController sweeps from 0 to 1, holds, and then _Width drops to 0. A second run is cut off
 * by destroying the item.
 */
#include "_GamePlay/ShiningItem.h"

#include <gtest/gtest.h>

#include "engine/EngineFixture.h"
#include "engine/GameObject.h"

using namespace game;

namespace {

class ShiningItemTest : public EngineTest {};

TEST_F(ShiningItemTest, SweepsOnceHoldsASecondThenClearsTheBand) {
    auto material = std::make_shared<engine::Material>("Shine");
    engine::GameObject* item = engine::GameObject::Create("Item");
    item->AddComponent<engine::SpriteRenderer>()->material = material;
    auto* shine = item->AddComponent<ShiningItem>();
    shine->StartShine();
    EXPECT_FLOAT_EQ(material->GetFloat("_Width"), 0.2f);
    rt().RunFrames(32);
    EXPECT_NEAR(material->GetFloat("_TimeController"), 0.5f, 0.02f);
    rt().RunFrames(34);
    EXPECT_FLOAT_EQ(material->GetFloat("_TimeController"), 1);
    EXPECT_TRUE(shine->isShining);
    // That makes 126 frames since the start, still within the hold; the next ten pass its end.
    rt().RunFrames(60);  // most of the second's hold
    EXPECT_FLOAT_EQ(material->GetFloat("_Width"), 0.2f);
    rt().RunFrames(10);
    EXPECT_FLOAT_EQ(material->GetFloat("_Width"), 0);
    EXPECT_FALSE(shine->isShining);

    shine->StartShine();
    rt().RunFrames(10);
    // The test's own shared pointer keeps the material alive, so the reset done on destruction can
    // be read.
    engine::GameObject::Destroy(item);
    rt().Step();
    EXPECT_FLOAT_EQ(material->GetFloat("_TimeController"), 0);
    EXPECT_FLOAT_EQ(material->GetFloat("_Width"), 0);
}

}  // namespace
