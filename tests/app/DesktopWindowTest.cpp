/*
 * Checks the window size computed for a range of screen areas and for aspects that make no sense.
 */
#include "app/DesktopWindow.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(DesktopWindow, FitsThePhoneShapeIntoTheUsableArea) {
    struct Case {
        int usableW, usableH;
    };
    const Case cases[] = {{1280, 1024}, {1920, 1080}, {1920, 1050}, {3840, 2160}, {800, 600},
                          {1024, 768},  {400, 1200},  {320, 240}};
    const float aspect = 9.0f / 16.0f;
    for (const Case& c : cases) {
        const auto s = app::DesktopWindow::FitToArea(c.usableW, c.usableH, aspect);
        const std::string what = std::to_string(c.usableW) + "x" + std::to_string(c.usableH);
        EXPECT_GT(s.width, 0) << what;
        // Width and height are whole pixels, so the ratio can only come close to 0.5625.
        EXPECT_NEAR(static_cast<float>(s.width) / static_cast<float>(s.height), aspect, 0.01f) << what;
        // Areas lower than 480, here 320x240, are held only to a positive width and the right
        // shape.
        if (c.usableH >= 480) {
            // Room for the title bar above it, and most of the height used.
            EXPECT_LE(s.height + 40, c.usableH) << what;
            EXPECT_LE(s.width, c.usableW) << what;
            // Applies where height is the limit: 1920x1080 needs more than 639.5 of width, so the
            // height must lie between 972 and 1040. At 400x1200 the width limits instead.
            if (c.usableW > c.usableH * aspect + 32) {
                EXPECT_GE(s.height, c.usableH * 0.9f) << what;
            }
        }
    }
}

TEST(DesktopWindow, ANonsenseAspectStillGivesAWindow) {
    // NAN compares false with everything, so a plain test for zero or less would let it through.
    for (float aspect : {0.0f, -1.0f, NAN}) {
        const auto s = app::DesktopWindow::FitToArea(1280, 1024, aspect);
        EXPECT_GT(s.width, 0);
        EXPECT_GT(s.height, 0);
        EXPECT_LE(s.width, 1280);
    }
}
