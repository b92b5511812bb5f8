/*
 * Checks the score text that pops up over a cell: its colour for each piece colour, then its rise,
 * fade and removal after a set lifetime. ColorOf is checked without a scene. The fixture puts a
 * TextMesh and a ScoreMovement on one object, and Setting must run before the steps, as it gives
 * the text its value, place, colour and life.
 */
#include "_GamePlay/ScoreMovement.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/TextMesh.h"

using namespace game;

namespace {

TEST(ScoreMovement, SevenColours) {
    const struct {
        EColor color;
        int r, g, b;
    } cases[] = {
        {EColor::RED, 241, 162, 159},  {EColor::YELLOW, 255, 254, 140}, {EColor::GREEN, 234, 254, 143},
        {EColor::BLUE, 96, 204, 231},  {EColor::PURPLE, 189, 70, 246},  {EColor::ORANGE, 232, 109, 46},
        {EColor::NONE, 254, 238, 192}, {static_cast<EColor>(42), 254, 238, 192},
    };
    for (const auto& c : cases) {
        // Channels are stored as 0 to 1, so they are scaled back to 255. A value outside the enum,
        // such as 42, gets the colour of NONE.
        const engine::Color got = ScoreMovement::ColorOf(c.color);
        EXPECT_NEAR(got.r * 255, c.r, 1e-3f);
        EXPECT_NEAR(got.g * 255, c.g, 1e-3f);
        EXPECT_NEAR(got.b * 255, c.b, 1e-3f);
        EXPECT_EQ(got.a, 1);
    }
}

class ScoreMovementTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        rt().SetFixedDelta(0.02f);  // 50 steps a second
        rt().SetFrameDelta(0.02f);
        engine::GameObject* g = engine::GameObject::Create("ScoreText");
        text = g->AddComponent<engine::TextMesh>();
        score = g->AddComponent<ScoreMovement>();
    }
    engine::TextMesh* text = nullptr;
    ScoreMovement* score = nullptr;
};

TEST_F(ScoreMovementTest, RisesFadesOnTheFixedStepAndGoes) {
    score->Setting({0, 0}, EDirection::NONE, 150, EColor::BLUE, 0.1f);
    EXPECT_EQ(text->text, "150");
    const float y0 = score->gameObject()->position().y;
    EXPECT_FLOAT_EQ(y0, 0.1f);  // 10 display units above the cell
    rt().Step();
    // Each step the alpha loses 6 % of what is left, and the text rises 0.02.
    EXPECT_NEAR(text->color.a, 0.94f, 1e-5f);
    EXPECT_NEAR(score->gameObject()->position().y - y0, 0.02f, 1e-5f);
    rt().Step();
    EXPECT_NEAR(text->color.a, 0.94f * 0.94f, 1e-5f);
    // The handle turns false once the object is destroyed, where a plain pointer would dangle.
    engine::Handle<engine::GameObject> alive(score->gameObject());
    rt().RunFrames(3);  // 0.1 s in all
    // Two steps and three frames of 0.02 s make the 0.1 s life; one more lets the removal take
    // effect.
    rt().Step();
    EXPECT_FALSE(alive);
}

}  // namespace
