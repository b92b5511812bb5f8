/*
 * Runs a TextFrame at chosen frame deltas and checks the rate it writes to a label, the colour of
 * each band and how often it refreshes. The label is assigned before the first frame runs.
 */
#include "_Module/TextFrame.h"

#include <gtest/gtest.h>

#include "engine/EngineFixture.h"
#include "engine/GameObject.h"

using namespace engine;
using namespace game;

class TextFrameTest : public EngineTest {};

TEST_F(TextFrameTest, ShowsTheFrameRateColouredByBand) {
    const Color red{1, 0, 0, 1}, yellow{1, 1, 0, 1}, blue{0, 0, 1, 1}, green{0, 1, 0, 1};
    struct Case {
        int fps;
        Color color;
    };
    // The cases sit on both sides of each boundary: 29 and 30, 39 and 40, 49 and 50.
    const Case cases[] = {{29, red}, {30, yellow}, {39, yellow}, {40, blue}, {49, blue}, {50, green}, {60, green}};
    GameObject* g = GameObject::Create("fps");
    auto* label = g->AddComponent<TextMesh>();
    auto* frame = g->AddComponent<TextFrame>();
    frame->_frameText = label;
    for (const Case& c : cases) {
        rt().SetFrameDelta(1.0f / static_cast<float>(c.fps));
        rt().RunFrames(c.fps / 5);  // a fifth of a second: at least one 0.1 s tick
        EXPECT_EQ(frame->_nowFrame, c.fps);
        EXPECT_EQ(label->text, std::to_string(c.fps));
        EXPECT_EQ(label->color, c.color) << c.fps;
    }
}

TEST_F(TextFrameTest, UpdatesOnlyEveryTenthOfASecondAndSurvivesAStoppedClock) {
    GameObject* g = GameObject::Create("fps");
    auto* label = g->AddComponent<TextMesh>();
    auto* frame = g->AddComponent<TextFrame>();
    frame->_frameText = label;
    rt().Step();
    EXPECT_EQ(label->text, "64");
    rt().SetFrameDelta(1.0f / 32);
    rt().Step();  // 1/32 s after the last tick: not yet
    EXPECT_EQ(label->text, "64");
    // Together with the step above this makes 4/32 = 0.125 s, past the 0.1 s tick.
    rt().RunFrames(3);
    EXPECT_EQ(label->text, "32");
    // With time stopped, ten more frames leave the last reading in place.
    rt().SetTimeScale(0);
    rt().RunFrames(10);
    EXPECT_EQ(label->text, "32");
}
