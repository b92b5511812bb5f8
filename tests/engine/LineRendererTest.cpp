/*
 * Runs LineRenderer::Evaluate over a table of colour and alpha keys. Each case gets a new
 * LineRenderer, so no keys carry over. Colour and alpha are separate lists with their own times,
 * and an empty list answers white or full alpha.
 */
#include "engine/LineRenderer.h"

#include <gtest/gtest.h>

using engine::Color;
using engine::LineRenderer;

TEST(LineRenderer, GradientBlendsItsKeysInTimeOrderWhateverOrderTheyAreGivenIn) {
    const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1}, green{0, 1, 0, 1};
    struct Case {
        const char* what;
        std::vector<engine::GradientColorKey> colours;
        std::vector<engine::GradientAlphaKey> alphas;
        float t;
        Color want;
    };
    // Keys are written value first, then time. In the backwards alpha case, alpha is 1 at time 0
    // and 0 at time 1, so t = 0.25 gives 0.75. In the last case t = 2 is held at 1, which picks
    // blue and alpha 0.5.
    const Case cases[] = {
        {"no keys: white", {}, {}, 0.3f, {1, 1, 1, 1}},
        {"half way", {{red, 0}, {blue, 1}}, {}, 0.5f, {0.5f, 0, 0.5f, 1}},
        {"keys given backwards", {{blue, 1}, {red, 0}}, {}, 0.25f, {0.75f, 0, 0.25f, 1}},
        {"held before the first key", {{green, 0.5f}, {red, 0.2f}}, {}, 0.1f, red},
        {"held past the last key", {{green, 0.5f}, {red, 0.2f}}, {}, 0.9f, green},
        {"two keys at one time: the later given wins past it", {{red, 0.5f}, {blue, 0.5f}}, {}, 0.6f, blue},
        {"alpha keys backwards", {}, {{0, 1}, {1, 0}}, 0.25f, {1, 1, 1, 0.75f}},
        {"t clamped", {{red, 0}, {blue, 1}}, {{1, 0}, {0.5f, 1}}, 2, {0, 0, 1, 0.5f}},
    };
    for (const Case& c : cases) {
        LineRenderer line;
        line.colorKeys = c.colours;
        line.alphaKeys = c.alphas;
        const Color got = line.Evaluate(c.t);
        EXPECT_FLOAT_EQ(got.r, c.want.r) << c.what;
        EXPECT_FLOAT_EQ(got.g, c.want.g) << c.what;
        EXPECT_FLOAT_EQ(got.b, c.want.b) << c.what;
        EXPECT_FLOAT_EQ(got.a, c.want.a) << c.what;
    }
}
